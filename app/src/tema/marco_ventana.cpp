/*
 * Fits window rectangles to a screen's work area: the size is cut first, then the position is
 * moved. Dialogs reuse the same cut for their size alone.
 */
#include "tema/marco_ventana.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QRect marcoVentana(QPoint origen, QSize exterior, const QRect &trabajo)
{
    const QSize tamano = exterior.boundedTo(trabajo.size());
    // The cut size keeps the upper bound from falling below the lower: 800 wide in 1000 from 0, an
    // origin of 500 becomes 200.
    const int x = std::clamp(origen.x(), trabajo.left(), trabajo.x() + trabajo.width() - tamano.width());
    const int y = std::clamp(origen.y(), trabajo.top(), trabajo.y() + trabajo.height() - tamano.height());
    return {QPoint(x, y), tamano};
}

void encajarEnPantalla(QWidget &dialogo)
{
    const QWidget *ventana = dialogo.parentWidget() ? dialogo.parentWidget()->window() : &dialogo;
    // Before it is shown a dialog has no frame yet; its window's is the one it will get.
    const QWindow *nativa = dialogo.windowHandle() ? dialogo.windowHandle() : ventana->windowHandle();
    const QMargins marco = nativa ? nativa->frameMargins() : QMargins();
    const QRect trabajo = ventana->screen()->availableGeometry();
    const QSize exterior = marcoVentana(trabajo.topLeft(), dialogo.sizeHint().grownBy(marco), trabajo).size();
    // The cut was made with the frame included, but resize takes the size without it.
    dialogo.resize(exterior.shrunkBy(marco));
}
