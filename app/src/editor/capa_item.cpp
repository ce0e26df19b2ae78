#include "editor/capa_item.h"

#include "editor/contorno_seleccion.h"
#include "editor/editor_texto.h"
#include "editor/mango_esquina.h"
#include "editor/textos_ajustados.h"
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
    delete mangoCola_.data();
    delete contorno_.data();
}

MangoEsquina *CapaItem::mango() const
{
    return mango_.data();
}

MangoEsquina *CapaItem::mangoCola() const
{
    return mangoCola_.data();
}

ContornoSeleccion *CapaItem::contorno() const
{
    return contorno_.data();
}

QRectF CapaItem::caja() const
{
    return AjusteTexto::cajaCrecida(cajaElegida(), ajuste().altoCaja, pos().y(), vista_.panel.height());
}

QRectF CapaItem::cajaElegida() const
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
    if (!vista_.capa || vista_.capa->ruta != vista.capa->ruta)
        forma_ = FormaBocadillo::de(vista.capa->ruta);
    vista_ = vista;
    colocar();
    setAyudas(vista_.seleccionada);
    const bool editorSalio = setEditor(vista_.editando);
    if (editorTexto_)
        editorTexto_->ajustar(ajuste().tamLetra, QColor::fromRgba(vista_.capa->colorTexto),
                              TextoCapa::areaTexto(caja()));
    update();
    return editorSalio;
}

const AjusteTexto::Resultado &CapaItem::ajuste() const
{
    const Capa &c = *vista_.capa;
    // Balloons and text boxes are frames for their text and may grow; a
    // character or an object keeps its box whatever it says.
    const bool marco = c.tipo == TipoCapa::bocadillo || c.tipo == TipoCapa::texto;
    const AjusteTexto::Peticion peticion{.texto = c.texto,
                                         .tamLetra = tamLetra(),
                                         .caja = cajaElegida().size(),
                                         .altoMaximo = marco ? vista_.panel.height() : 0,
                                         .recortar = !vista_.editando};
    // A move or a turn asks the same: the text is not laid out again.
    if (ajustado_ && peticion == peticion_)
        return ajustado_->resultado;
    const bool casiIgual = ajustado_ && peticion.caja == peticion_.caja && peticion.tamLetra == peticion_.tamLetra;
    ajustado_ = TextosAjustados::de(peticion, casiIgual ? std::optional(ajustado_->resultado.tamLetra) : std::nullopt);
    peticion_ = peticion;
    return ajustado_->resultado;
}

std::optional<QPointF> CapaItem::puntaLocal() const
{
    if (!vista_.punta || vista_.capa->cola.tipo == ColaBocadillo::Tipo::ninguna)
        return std::nullopt;
    return mapFromScene(QPointF(vista_.punta->x() * vista_.panel.width(), vista_.punta->y() * vista_.panel.height()));
}

QPainterPath CapaItem::cola() const
{
    const std::optional<QPointF> punta = puntaLocal();
    return punta ? forma_.cola(caja(), *punta) : QPainterPath();
}

QPointF CapaItem::lugarMangoCola() const
{
    if (const std::optional<QPointF> punta = puntaLocal())
        return *punta;
    const QRectF box = caja();
    const std::optional<QPointF> delDibujo = forma_.puntaDibujo(box);
    // Without a tail to hold, the handle waits below the balloon for one to be pulled out.
    if (!delDibujo || vista_.capa->cola.tipo != ColaBocadillo::Tipo::dibujo)
        return {box.center().x(), box.bottom() + MangoEsquina::kDiametro};
    return *delDibujo;
}

void CapaItem::moverCola(double dx, double dy)
{
    const QPointF punta = sceneTransform().map(lugarMangoCola()) + QPointF(dx, dy);
    editor_.moverCola(vista_.capa->id, punta.x() / vista_.panel.width(), punta.y() / vista_.panel.height());
}

void CapaItem::colocar()
{
    const Capa &c = *vista_.capa;
    setPos(std::round(c.x * vista_.panel.width()), std::round(c.y * vista_.panel.height()));
    // Mirror first, then turn; both about the box centre, which is the origin.
    setTransform(QTransform().rotate(c.rotacion).scale(c.voltear ? -1 : 1, 1));
}

void CapaItem::setAyudas(bool visible)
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
    const bool conCola = visible && vista_.capa->tipo == TipoCapa::bocadillo;
    if (conCola && !mangoCola_ && scene()) {
        // Scene axes: the tip follows the pointer whatever the balloon's turn.
        mangoCola_ = new MangoEsquina([this] { editor_.capturaHistorial(); },
                                      [this](double dx, double dy) { moverCola(dx, dy); });
        mangoCola_->setCursor(Qt::SizeAllCursor);
        mangoCola_->setToolTip(QObject::tr("Arrastra para apuntar la cola"));
        scene()->addItem(mangoCola_);
    } else if (!conCola) {
        delete mangoCola_.data();
    }
    if (contorno_)
        contorno_->colocar(caja(), sceneTransform());
    if (mango_)
        mango_->colocar(caja().bottomRight(), sceneTransform());
    if (mangoCola_)
        mangoCola_->colocar(sceneTransform().map(lugarMangoCola()), QTransform());
}

bool CapaItem::setEditor(bool visible)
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
    if (!vista_.capa)
        return {};
    const QPainterPath trazo = cola();
    // Room for the tail's ink around its outline.
    const double tinta = std::max(caja().width(), caja().height()) * 0.03;
    return trazo.isEmpty() ? caja() : caja().united(trazo.boundingRect().adjusted(-tinta, -tinta, tinta, tinta));
}

QPainterPath CapaItem::shape() const
{
    QPainterPath forma;
    if (!vista_.capa)
        return forma;
    forma.addRect(caja());
    return forma.united(cola());
}

void CapaItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget)
{
    const Capa &c = *vista_.capa;
    const QRectF box = caja();
    // The canvas's viewport is the panel: art beyond it is never seen, whatever size the layer says.
    const QRectF visible = widget ? QRectF(widget->rect()) : QRectF();
    const std::optional<QPointF> punta = puntaLocal();
    // A balloon whose tail the canvas draws, or that has none, shows its art without its own.
    const bool sinColaPropia = punta || c.cola.tipo == ColaBocadillo::Tipo::ninguna;
    // A head shares its body's drawing area, so fitted the same way it lines up with it.
    svg_.dibujar(*painter, box, sinColaPropia ? forma_.rutaSinCola() : c.ruta, modoArte(c.tipo), visible);
    if (punta)
        forma_.dibujarCola(*painter, box, *punta);
    if (c.rutaCabeza && !c.rutaCabeza->isEmpty())
        svg_.dibujar(*painter, box, *c.rutaCabeza, modoArte(c.tipo), visible);
    if (vista_.editando || c.texto.isEmpty())
        return;
    const QRectF area = TextoCapa::areaTexto(box);
    painter->save();
    const QTextDocument &texto = ajustado_->documento;
    painter->translate(area.left(), area.top() + (area.height() - texto.size().height()) / 2);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette.setColor(QPalette::Text, QColor::fromRgba(c.colorTexto));
    texto.documentLayout()->draw(painter, contexto);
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
