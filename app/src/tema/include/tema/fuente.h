#pragma once

#include <QFont>
#include <QWidget>

#include <cmath>

// The widget's font at a size in logical pixels, which may be fractional.
inline QFont fuentePx(const QWidget *w, double px, int peso, double espaciado = 0)
{
    QFont f = w->font();
    if (px == std::floor(px))
        f.setPixelSize(int(px));
    else
        f.setPointSizeF(px * 72.0 / w->logicalDpiY());
    f.setWeight(QFont::Weight(peso));
    if (espaciado != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, espaciado);
    return f;
}
