/*
 * Draws a selection outline that never takes the mouse: it accepts no buttons and its shape is
 * empty. colocar keeps the box in local units and leaves the placing to the transform.
 */
#include "editor/contorno_seleccion.h"

#include "editor/lienzo_panel.h"

#include <QPainter>

ContornoSeleccion::ContornoSeleccion()
{
    setAcceptedMouseButtons(Qt::NoButton);
    setZValue(kZ);
}

void ContornoSeleccion::colocar(const QRectF &caja, const QTransform &capaAEscena)
{
    if (caja != caja_) {
        // Must come before caja_ changes, while the scene can still read the old bounds.
        prepareGeometryChange();
        caja_ = caja;
    }
    setTransform(capaAEscena);
    update();
}

QRectF ContornoSeleccion::boundingRect() const
{
    // The pen is cosmetic: room for it at any turn, in the box's own units.
    return caja_.adjusted(-kGrosor, -kGrosor, kGrosor, kGrosor);
}

QPainterPath ContornoSeleccion::shape() const
{
    return {};
}

void ContornoSeleccion::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPen trazo(LienzoPanel::kColorSeleccion, kGrosor);
    trazo.setCosmetic(true);
    painter->setPen(trazo);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(caja_);
}
