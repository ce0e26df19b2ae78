#pragma once

#include "editor/mango_esquina.h"

#include <QGraphicsObject>

// The outline of the selected layer's box. Like the corner handle it is an
// item of its own above every layer, carrying the layer's transform, so the
// selection shows whole over the layers on top and along the edges that stay
// inside the panel when a corner lies outside. It is only a mark: it has no
// shape, so the pointer finds the layers and the panel through it.
class ContornoSeleccion : public QGraphicsObject
{
public:
    // Just below the handle, which stays the one thing to grab at the corner.
    static constexpr double kZ = MangoEsquina::kZ - 1;
    static constexpr double kGrosor = 1.5;

    ContornoSeleccion();

    // Outlines a layer's box, given the layer's transform to the scene.
    void colocar(const QRectF &caja, const QTransform &capaAEscena);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *opcion, QWidget *widget) override;

private:
    QRectF caja_;
};
