#pragma once

#include "recursos/recursos.h"

#include <QColor>
#include <QIcon>
#include <QString>

// An icon of the Material Icons font by its ligature name ("add",
// "dark_mode", "auto_stories"…), drawn in one colour. tamano is the icon's
// logical size; the glyph is drawn afresh for every size and pixel ratio, so
// it stays crisp. Until cargarIconos has loaded the font the icon is null,
// rather than the name spelled out in letters.
QIcon icono(const QString &nombre, const QColor &color, int tamano);

// Loads "fonts/MaterialIcons-Regular.ttf" of the resources into the
// application's fonts, once per run; whether the icon font is there.
bool cargarIconos(const Recursos &recursos);
// The family of the loaded icon font, or an empty text when it is not there.
QString familiaIconos();
