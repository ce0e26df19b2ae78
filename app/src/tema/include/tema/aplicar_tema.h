#pragma once

#include <QPalette>

class QApplication;
class Recursos;
struct Tema;

// The palette made from the theme's colour roles.
QPalette paletaDe(const Tema &tema);

// The theme whose palette this is, told by its brightness: what a widget that
// draws with the theme's roles takes after a palette change.
Tema temaDePaleta(const QPalette &paleta);

// Sets tema to the theme of this palette; whether that changed it. An animated
// change of theme sends a new palette every frame, and a widget that keeps the
// theme redoes its work only on the frame where the theme changes.
bool seguirPaleta(Tema &tema, const QPalette &paleta);

// Puts the theme in force for the whole application: Fusion style with the
// theme's tooltip delay, the font ("Segoe UI", or a close system sans-serif
// where it is missing), the palette and the one style sheet. Cheap when the
// theme did not change; a changed theme repolishes every widget, which is fast
// enough for the frames of a 200 ms change on a page of normal size.
void aplicarTema(QApplication &app, const Tema &tema);

// The application palette as it was before the first aplicarTema: what the
// platform offers, for telling whether the system is dark.
QPalette paletaSistema();

// The font work the first screen needs, done ahead: the system's font list,
// the theme's font and the icon font loaded. Start-up does it while the store
// is busy on its own thread, so the two costs overlap.
void prepararLetras(const Tema &tema, const Recursos &recursos);
