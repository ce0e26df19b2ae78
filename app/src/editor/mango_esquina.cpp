/*
 * A round handle that turns a mouse drag into steps along the layer's own axes. A press records
 * the starting point, movement past the drag threshold calls alEmpezar_ once, and from then on
 * alArrastrar_ receives the steps. It changes nothing itself; the owner resizes the layer and
 * places the handle again.
 */
#include "editor/mango_esquina.h"

#include "editor/lienzo_panel.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

MangoEsquina::MangoEsquina(std::function<void()> alEmpezar, std::function<void(double, double)> alArrastrar)
    : alEmpezar_(std::move(alEmpezar))
    , alArrastrar_(std::move(alArrastrar))
{
    setCursor(Qt::SizeFDiagCursor);
    setAcceptedMouseButtons(Qt::LeftButton);
    setZValue(kZ);
}

void MangoEsquina::colocar(QPointF enCapa, const QTransform &capaAEscena)
{
    // The left factor applies first: the handle's origin moves to enCapa, then into the scene.
    // With (50, 30) and a layer shifted by (200, 100), it lands at (250, 130).
    setTransform(QTransform::fromTranslate(enCapa.x(), enCapa.y()) * capaAEscena);
}

QRectF MangoEsquina::boundingRect() const
{
    return {-kDiametro / 2, -kDiametro / 2, kDiametro, kDiametro};
}

QPainterPath MangoEsquina::shape() const
{
    QPainterPath forma;
    forma.addEllipse(boundingRect());
    return forma;
}

void MangoEsquina::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(LienzoPanel::kColorSeleccion, kAnillo));
    painter->setBrush(Qt::white);
    // Radius 7 plus half the 2-pixel ring reaches 8, exactly the bounding rectangle.
    const double medio = (kDiametro - kAnillo) / 2;
    painter->drawEllipse(QPointF(0, 0), medio, medio);
}

void MangoEsquina::mousePressEvent(QGraphicsSceneMouseEvent *evento)
{
    // Accepting here keeps the press from starting a drag of the layer below.
    arrastrando_ = false;
    ultimaEscena_ = evento->scenePos();
    evento->accept();
}

void MangoEsquina::mouseMoveEvent(QGraphicsSceneMouseEvent *evento)
{
    if (!arrastrando_) {
        // ultimaEscena_ stays at the press until the threshold is passed, so the first step
        // includes the whole distance travelled.
        const QPointF recorrido = evento->scenePos() - evento->buttonDownScenePos(Qt::LeftButton);
        if (recorrido.manhattanLength() < QApplication::startDragDistance())
            return;
        arrastrando_ = true;
        alEmpezar_();
    }
    // Both ends through today's transform: the layer may have grown since the
    // last movement, but only its turn and mirror matter for a difference.
    const QPointF paso = mapFromScene(evento->scenePos()) - mapFromScene(ultimaEscena_);
    ultimaEscena_ = evento->scenePos();
    alArrastrar_(paso.x(), paso.y());
}

void MangoEsquina::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    arrastrando_ = false;
}
