#pragma once

#include <QRect>

// Where a new main window goes: at its origin with its outer size, both in
// logical units, where the screen's work area holds it; otherwise cut to the
// work area and moved so that all of it lies inside, title bar included.
QRect marcoVentana(QPoint origen, QSize exterior, const QRect &trabajo);

class QWidget;

// Sizes a dialog or sheet before it opens: its designed size (its size hint)
// where the available area of its window's screen holds it, window frame
// included; otherwise cut to that area. The toolkit then places it inside.
void encajarEnPantalla(QWidget &dialogo);
