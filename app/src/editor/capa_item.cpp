#include "editor/capa_item.h"

#include "editor/contorno_seleccion.h"
#include "editor/editor_texto.h"
#include "editor/mango_esquina.h"
#include "estado/estado_editor.h"
#include "tema/renderizador_svg.h"
#include "texto_capa.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>

#include <cmath>

CapaItem::CapaItem(EstadoEditor &editor, RenderizadorSvg &svg, int indicePanel, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , editor_(editor)
    , svg_(svg)
    , indicePanel_(indicePanel)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

namespace {

// Drawn art keeps its proportions in any box, so that neither another panel
// shape nor a box stored by an older build distorts it; balloons and text
// boxes are frames for their text and fill their box.
ModoSvg modoArte(TipoCapa tipo)
{
    return tipo == TipoCapa::personaje || tipo == TipoCapa::objeto ? ModoSvg::ajustar : ModoSvg::estirar;
}

} // namespace

CapaItem::~CapaItem()
{
    delete mango_.data();
    delete contorno_.data();
}

MangoEsquina *CapaItem::mango() const
{
    return mango_.data();
}

ContornoSeleccion *CapaItem::contorno() const
{
    return contorno_.data();
}

QRectF CapaItem::caja() const
{
    // Whole pixels: an upright layer's art is then copied, not resampled, on every frame.
    const double w = std::round(vista_.capa->ancho * vista_.panel.width());
    const double h = std::round(vista_.capa->alto * vista_.panel.height());
    return {std::round(-w / 2), std::round(-h / 2), w, h};
}

double CapaItem::tamLetra() const
{
    return vista_.capa->tamTexto * TextoCapa::factorLetra(vista_.panel.width());
}

bool CapaItem::actualizar(const Vista &vista)
{
    if (vista == vista_)
        return false;
    prepareGeometryChange();
    vista_ = vista;
    colocar();
    const QRectF area = TextoCapa::areaTexto(caja());
    if (!vista_.editando && !vista_.capa->texto.isEmpty()) {
        texto_.setPlainText(vista_.capa->texto);
        TextoCapa::formatear(texto_, tamLetra(), area.width());
    }
    ponerAyudas(vista_.seleccionada);
    const bool editorSalio = ponerEditor(vista_.editando);
    if (editorTexto_)
        editorTexto_->ajustar(tamLetra(), QColor::fromRgba(vista_.capa->colorTexto), area);
    update();
    return editorSalio;
}

void CapaItem::colocar()
{
    const Capa &c = *vista_.capa;
    setPos(std::round(c.x * vista_.panel.width()), std::round(c.y * vista_.panel.height()));
    // Mirror first, then turn; both about the box centre, which is the origin.
    setTransform(QTransform().rotate(c.rotacion).scale(c.voltear ? -1 : 1, 1));
}

void CapaItem::ponerAyudas(bool visible)
{
    if (visible && !mango_ && scene()) {
        contorno_ = new ContornoSeleccion;
        scene()->addItem(contorno_);
        mango_ = new MangoEsquina([this] { editor_.capturaHistorial(); },
                                  [this](double dx, double dy) { escalarDesdeMango(dx, dy); });
        scene()->addItem(mango_);
    } else if (!visible) {
        delete mango_.data();
        delete contorno_.data();
    }
    if (contorno_)
        contorno_->colocar(caja(), sceneTransform());
    if (mango_)
        mango_->colocar(caja().bottomRight(), sceneTransform());
}

bool CapaItem::ponerEditor(bool visible)
{
    if (visible && !editorTexto_) {
        editorTexto_ = new EditorTexto(vista_.capa->id, vista_.capa->texto, editor_, this);
        if (QGraphicsScene *escena = scene(); escena && !escena->views().isEmpty())
            escena->views().constFirst()->setFocus(Qt::OtherFocusReason);
        editorTexto_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!visible && editorTexto_) {
        delete editorTexto_;
        editorTexto_ = nullptr;
        return true;
    }
    return false;
}

void CapaItem::escalarDesdeMango(double dx, double dy)
{
    const double w = vista_.capa->ancho * vista_.panel.width();
    const double d = w > 1 ? w : 1;
    editor_.escalarCapa(vista_.capa->id, 1 + (dx + dy) / d);
}

QRectF CapaItem::boundingRect() const
{
    return vista_.capa ? caja() : QRectF();
}

void CapaItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget)
{
    const Capa &c = *vista_.capa;
    const QRectF box = caja();
    // The canvas's viewport is the panel: art beyond it is never seen, whatever size the layer says.
    const QRectF visible = widget ? QRectF(widget->rect()) : QRectF();
    // A head shares its body's drawing area, so fitted the same way it lines up with it.
    svg_.dibujar(*painter, box, c.ruta, modoArte(c.tipo), visible);
    if (c.rutaCabeza && !c.rutaCabeza->isEmpty())
        svg_.dibujar(*painter, box, *c.rutaCabeza, modoArte(c.tipo), visible);
    if (vista_.editando || c.texto.isEmpty())
        return;
    const QRectF area = TextoCapa::areaTexto(box);
    painter->save();
    painter->translate(area.left(), area.top() + (area.height() - texto_.size().height()) / 2);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette.setColor(QPalette::Text, QColor::fromRgba(c.colorTexto));
    texto_.documentLayout()->draw(painter, contexto);
    painter->restore();
}

void CapaItem::mousePressEvent(QGraphicsSceneMouseEvent *evento)
{
    arrastrando_ = false;
    tapAnulado_ = false;
    ultimaEscena_ = evento->scenePos();
    evento->accept();
}

void CapaItem::mouseMoveEvent(QGraphicsSceneMouseEvent *evento)
{
    if (!arrastrando_) {
        const QPointF recorrido = evento->scenePos() - evento->buttonDownScenePos(Qt::LeftButton);
        if (tapAnulado_ || recorrido.manhattanLength() < QApplication::startDragDistance())
            return;
        arrastrando_ = true;
        editor_.seleccionarPanel(indicePanel_);
        editor_.seleccionarCapa(vista_.capa->id);
        editor_.capturaHistorial();
    }
    // Canvas axes, whatever the layer's own turn: the layer follows the pointer.
    const QPointF paso = evento->scenePos() - ultimaEscena_;
    ultimaEscena_ = evento->scenePos();
    editor_.moverCapa(vista_.capa->id, paso.x() / vista_.panel.width(), paso.y() / vista_.panel.height());
}

void CapaItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    if (!arrastrando_ && !tapAnulado_) {
        editor_.seleccionarPanel(indicePanel_);
        editor_.seleccionarCapa(vista_.capa->id);
    }
    arrastrando_ = false;
}

void CapaItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *evento)
{
    const TipoCapa tipo = vista_.capa->tipo;
    if (tipo != TipoCapa::bocadillo && tipo != TipoCapa::texto) {
        mousePressEvent(evento);
        return;
    }
    arrastrando_ = false;
    tapAnulado_ = true;
    editor_.seleccionarPanel(indicePanel_);
    editor_.empezarEdicionTexto(vista_.capa->id);
}
