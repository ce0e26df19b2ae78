/*
 * Fits a window frame inside a work area, shrinking it and then moving it.
 */
#include "marco_ventana.h"

#include <algorithm>

QRect marcoVentana(QPoint origen, QSize exterior, const QRect &trabajo)
{
    // Shrinking first keeps each upper clamp bound from falling below its lower one.
    const QSize tamano = exterior.boundedTo(trabajo.size());
    const int x = std::clamp(origen.x(), trabajo.left(), trabajo.x() + trabajo.width() - tamano.width());
    const int y = std::clamp(origen.y(), trabajo.top(), trabajo.y() + trabajo.height() - tamano.height());
    return {QPoint(x, y), tamano};
}
