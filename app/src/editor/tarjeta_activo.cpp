#include "editor/tarjeta_activo.h"

#include "editor/lienzo_panel.h"
#include "modelo_activos.h"
#include "tema/pixmap_en_cache.h"
#include "tema/renderizador_svg.h"

#include <QPainter>

namespace {

constexpr qreal kRadio = 10;
constexpr float kTinteEncima = 0.10f;

QRect losa(const QRect &celda, int altoNombre)
{
    return celda.adjusted(0, 0, 0, -(altoNombre + TarjetaActivo::kHuecoNombre));
}

} // namespace

QRect TarjetaActivo::cajaArte(const QRect &celda, int altoNombre)
{
    return losa(celda, altoNombre).adjusted(kMargenArte, kMargenArte, -kMargenArte, -kMargenArte);
}

TarjetaActivo::Pieza TarjetaActivo::piezaDe(const QModelIndex &indice)
{
    return {indice.data(ModeloActivos::RolRuta).toString(), indice.data(ModeloActivos::RolCabeza).toString(),
            indice.data(Qt::DisplayRole).toString().split(u'\n')};
}

int TarjetaActivo::altoNombre(const Pieza &pieza) const
{
    return int(pieza.lineas.size()) * QFontMetrics(letra_).height();
}

void TarjetaActivo::dibujarArte(RenderizadorSvg &svg, QPainter &painter, const QRectF &caja, const QString &ruta,
                                const QString &cabeza)
{
    svg.dibujar(painter, caja, ruta, ModoSvg::ajustar);
    // The head's art has the body's frame: fitted in the same box, it sits on the neck.
    if (!cabeza.isEmpty())
        svg.dibujar(painter, caja, cabeza, ModoSvg::ajustar);
}

// A plain card is drawn once into the application's pixmap cache and then
// copied: a keystroke lists mostly the pieces already on screen, and a copy
// costs a hundredth of the tile, the art and the ellipsised name. A marked
// card (under the pointer, keyboard focus, dragged) is drawn as it is.
void TarjetaActivo::paint(QPainter *painter, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const
{
    const Pieza pieza = piezaDe(indice);
    if (indice == arrastrada_) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setOpacity(kOpacidadArrastre);
        dibujarArte(svg_, *painter, cajaArte(opcion.rect, altoNombre(pieza)), pieza.ruta, pieza.cabeza);
        painter->restore();
        return;
    }
    const bool marcada = (opcion.state & QStyle::State_MouseOver) || conAnillo(opcion.state);
    if (marcada || !svg_.cacheActiva() || painter->transform().type() > QTransform::TxTranslate) {
        dibujarLosa(*painter, opcion.rect, opcion.palette, opcion.state, pieza);
        dibujarNombre(*painter, opcion.rect, opcion.palette, pieza.lineas);
        return;
    }
    const qreal razon = painter->device()->devicePixelRatioF();
    const QSize tamano = opcion.rect.size();
    const QString clave =
        prefijoClave(tamano, razon) + QString::number(pieza.lineas.size()) + u'|' + pieza.ruta + u'|' + pieza.cabeza;
    painter->drawPixmap(opcion.rect.topLeft(), pixmapEnCache(clave, tamano, razon, [&](QPainter &p) {
                            dibujarLosa(p, QRect(QPoint(0, 0), tamano), opcion.palette, {}, pieza);
                        }));
    // The name is drawn where it shows: text smoothed onto a transparent
    // pixmap comes out heavier than on a surface (Windows corrects the gamma
    // of text only over opaque pixels).
    dibujarNombre(*painter, opcion.rect, opcion.palette, pieza.lineas);
}

// What a plain card's look depends on besides its piece; the same for every
// card of a paint, so it is formatted again only when something in it changes.
const QString &TarjetaActivo::prefijoClave(QSize tamano, qreal razon) const
{
    Prefijo &p = prefijo_;
    const quint64 sello = svg_.sello();
    // The font sets the height of the name lines, and so where the art goes.
    if (p.texto.isEmpty() || tamano != p.tamano || razon != p.razon || sello != p.sello) {
        p = {QStringLiteral("tarjeta|%1|%2x%3@%4|%5|")
                 .arg(sello)
                 .arg(tamano.width())
                 .arg(tamano.height())
                 .arg(razon)
                 .arg(letra_.key()),
             tamano, razon, sello};
    }
    return p.texto;
}

bool TarjetaActivo::conAnillo(QStyle::State estado)
{
    // The ring follows the keyboard; a click needs no mark.
    const QStyle::State foco = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    return (estado & foco) == foco;
}

void TarjetaActivo::dibujarLosa(QPainter &painter, const QRect &celda, const QPalette &pal, QStyle::State estado,
                                const Pieza &pieza) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int alto = altoNombre(pieza);
    const QRectF caja = QRectF(losa(celda, alto)).adjusted(0.5, 0.5, -0.5, -0.5);
    // The art is shown on the paper the panels draw it on, in either theme:
    // a dark tile would swallow its dark outlines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(LienzoPanel::colorPapel());
    painter.drawRoundedRect(caja, kRadio, kRadio);
    if (estado & QStyle::State_MouseOver) {
        QColor encima = pal.color(QPalette::Highlight);
        encima.setAlphaF(kTinteEncima);
        painter.setBrush(encima);
        painter.drawRoundedRect(caja, kRadio, kRadio);
    }
    if (conAnillo(estado)) {
        painter.setPen(QPen(pal.color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(caja.adjusted(1, 1, -1, -1), kRadio - 1, kRadio - 1);
    }
    dibujarArte(svg_, painter, cajaArte(celda, alto), pieza.ruta, pieza.cabeza);
    painter.restore();
}

void TarjetaActivo::dibujarNombre(QPainter &painter, const QRect &celda, const QPalette &pal,
                                  const QStringList &lineas) const
{
    const QFontMetrics medidas(letra_);
    painter.save();
    painter.setFont(letra_);
    painter.setPen(pal.color(QPalette::WindowText));
    QRect linea(celda.left(), celda.bottom() + 1 - int(lineas.size()) * medidas.height(), celda.width(),
                medidas.height());
    for (const QString &texto : lineas) {
        painter.drawText(linea, Qt::AlignCenter | Qt::TextSingleLine,
                         medidas.elidedText(texto, Qt::ElideRight, linea.width()));
        linea.translate(0, medidas.height());
    }
    painter.restore();
}
