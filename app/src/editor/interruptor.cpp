/*
 * Paints a labelled switch on top of a checkable button. The button base holds the checked state
 * and handles clicks and keys, so no copy is kept here: every paint reads it back and picks the
 * knob's side, size and colours from it.
 */
#include "interruptor.h"

#include "tema/fuente.h"

#include <QPainter>

namespace {

constexpr int kAlto = 32;
constexpr double kAnchoPista = 36;
constexpr double kAltoPista = 20;
constexpr double kBorde = 2;

} // namespace

Interruptor::Interruptor(const QString &texto, QWidget *parent)
    : QAbstractButton(parent)
{
    setText(texto);
    setAccessibleName(texto);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(fuentePx(this, 13, QFont::Normal));
}

QSize Interruptor::sizeHint() const
{
    // A label 80 wide asks for 132: the text, a gap of 12, the track's 36 and 4 spare.
    return {fontMetrics().horizontalAdvance(text()) + 12 + int(kAnchoPista) + 4, kAlto};
}

void Interruptor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette &paleta = palette();
    p.setPen(paleta.color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());

    const QRectF pista(width() - kAnchoPista - kBorde, (height() - kAltoPista) / 2, kAnchoPista, kAltoPista);
    const double radio = kAltoPista / 2;
    const bool activo = isChecked();
    if (hasFocus()) {
        p.setPen(QPen(paleta.color(QPalette::Highlight), kBorde));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(pista.adjusted(-kBorde, -kBorde, kBorde, kBorde), radio + kBorde, radio + kBorde);
    }
    p.setPen(activo ? Qt::NoPen : QPen(paleta.color(QPalette::Mid), kBorde));
    p.setBrush(activo ? paleta.color(QPalette::Highlight) : QColor(Qt::transparent));
    // A stroke is centred on its path, so the inset of half the pen width keeps the outline within
    // the track.
    p.drawRoundedRect(pista.adjusted(1, 1, -1, -1), radio - 1, radio - 1);

    const double diametro = activo ? kAltoPista - 6 : kAltoPista - 10;
    // With the track from x 162 to 198, the knob is centred at 188 when on and 172 when off.
    const double centroX = activo ? pista.right() - radio : pista.left() + radio;
    p.setPen(Qt::NoPen);
    p.setBrush(paleta.color(activo ? QPalette::HighlightedText : QPalette::Mid));
    p.drawEllipse(QPointF(centroX, pista.center().y()), diametro / 2, diametro / 2);
}
