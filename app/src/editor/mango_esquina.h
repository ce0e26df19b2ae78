#pragma once

#include <QColor>
#include <QGraphicsItem>

#include <functional>

// The corner handle of the selected layer. It lives in the layer's
// coordinates, so it turns and mirrors with the layer, and it reports its
// movement along the layer's own axes: pulling away from the centre always
// means growing, whatever the layer's rotation or mirroring.
class MangoEsquina : public QGraphicsItem
{
public:
    static constexpr double kDiametro = 16;
    static constexpr double kAnillo = 2;

    MangoEsquina(std::function<void()> alEmpezar, std::function<void(double dx, double dy)> alArrastrar,
                 QGraphicsItem *parent);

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
