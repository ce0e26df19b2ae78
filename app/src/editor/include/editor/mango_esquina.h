#pragma once

#include <QColor>
#include <QGraphicsObject>

#include <functional>

// The corner handle of the selected layer. It carries the layer's transform,
// so it turns and mirrors with the layer, and it reports its movement along
// the layer's own axes: pulling away from the centre always means growing,
// whatever the layer's rotation or mirroring. It is an item of its own above
// every layer, so the layers on top never hide it nor take its presses.
class MangoEsquina : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr double kZ = 1e9;
    static constexpr double kDiametro = 16;
    static constexpr double kAnillo = 2;

    MangoEsquina(std::function<void()> alEmpezar, std::function<void(double dx, double dy)> alArrastrar);

    // Puts the handle on a point of a layer's box, given the layer's transform to the scene.
    void colocar(QPointF enCapa, const QTransform &capaAEscena);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *opcion, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *evento) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *evento) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *evento) override;

private:
    std::function<void()> alEmpezar_;
    std::function<void(double, double)> alArrastrar_;
    QPointF ultimaEscena_;
    bool arrastrando_ = false;
};
