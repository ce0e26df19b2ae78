#include "editor/rejilla_activos.h"

#include "editor/tarjeta_activo.h"
#include "modelo_activos.h"
#include "tema/fuente.h"
#include "tema/renderizador_svg.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include <cmath>

RejillaActivos::RejillaActivos(RenderizadorSvg &svg, QWidget *parent)
    : QListView(parent)
    , svg_(svg)
    , tarjeta_(new TarjetaActivo(svg, this))
{
    tarjeta_->setLetra(fuentePx(this, TarjetaActivo::kLetraNombre, QFont::Medium));
    setItemDelegate(tarjeta_);
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setSpacing(kHueco / 2);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAutoFillBackground(false);
    connect(this, &QListView::clicked, this, &RejillaActivos::elegida);
}

void RejillaActivos::medir()
{
    // Every item carries half a gap on each side, so neighbours stand a whole
    // gap apart and the outer edges keep half of one. The list lays a wrapping
    // row out in the room left beside a scroll bar, shown or not, as the style
    // measures it; it starts a new row when an item would reach that edge, so
    // one pixel stays free. Cards keep their size when the bar comes and goes.
    const int util = maximumViewportSize().width()
        - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar()) - 1;
    const int ancho = (util - kColumnas * kHueco) / kColumnas;
    const QSize celda(std::max(ancho, 1), std::max(int(std::lround(ancho / kRazon)), 1));
    if (celda == celda_)
        return;
    celda_ = celda;
    tarjeta_->setCelda(celda_);
    scheduleDelayedItemsLayout();
}

void RejillaActivos::resizeEvent(QResizeEvent *evento)
{
    medir();
    QListView::resizeEvent(evento);
}

void RejillaActivos::keyPressEvent(QKeyEvent *evento)
{
    const int tecla = evento->key();
    if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) && currentIndex().isValid()) {
        emit elegida(currentIndex());
        evento->accept();
        return;
    }
    QListView::keyPressEvent(evento);
}

QPixmap RejillaActivos::imagenArrastre(const QString &ruta, const QString &cabeza) const
{
    const qreal razon = devicePixelRatioF();
    const QSize lado(kLadoArrastre, kLadoArrastre);
    QPixmap imagen(lado * razon);
    imagen.setDevicePixelRatio(razon);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(kOpacidadArrastre);
    TarjetaActivo::dibujarArte(svg_, p, QRectF(QPointF(0, 0), lado), ruta, cabeza);
    p.end();
    return imagen;
}

QDrag *RejillaActivos::nuevoArrastre(const QModelIndex &indice)
{
    QMimeData *datos = indice.isValid() ? model()->mimeData({indice}) : nullptr;
    if (!datos)
        return nullptr;
    auto *arrastre = new QDrag(this);
    arrastre->setMimeData(datos);
    arrastre->setPixmap(imagenArrastre(indice.data(ModeloActivos::RolRuta).toString(),
                                       indice.data(ModeloActivos::RolCabeza).toString()));
    // The canvas centres a dropped piece on the pointer, so the picture hangs
    // from the pointer by its centre: the piece lands where it was seen.
    arrastre->setHotSpot(QPoint(kLadoArrastre / 2, kLadoArrastre / 2));
    return arrastre;
}

void RejillaActivos::startDrag(Qt::DropActions acciones)
{
    const QPersistentModelIndex indice(currentIndex());
    QDrag *arrastre = nuevoArrastre(indice);
    if (!arrastre)
        return;
    tarjeta_->setArrastrada(indice);
    viewport()->update(visualRect(indice));
    const QPointer<RejillaActivos> vivo(this);
    arrastre->exec(acciones & Qt::CopyAction ? Qt::CopyAction : acciones);
    // The drop may have ended the page, and this grid with it.
    if (!vivo)
        return;
    tarjeta_->setArrastrada({});
    viewport()->update();
}
