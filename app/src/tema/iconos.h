#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

// An icon of the Material Icons font by its ligature name ("add",
// "dark_mode", "auto_stories"…), drawn in one colour. tamano is the icon's
// logical size; the glyph is drawn afresh for every size and pixel ratio, so
// it stays crisp. The font comes from "fonts/MaterialIcons-Regular.ttf" below
// the resources root; when it cannot be loaded the icon is null, rather than
// the name spelled out in letters.
QIcon icono(const QString &nombre, const QColor &color, int tamano);

// The family of the loaded icon font, or an empty text when it is not there.
QString familiaIconos();
