#include "editor/tarjeta_activo.h"

#include "modelo_activos.h"
#include "tema/pixmap_en_cache.h"
#include "tema/renderizador_svg.h"

#include <QPainter>

namespace {

constexpr qreal kRadio = 10;
constexpr float kTinte = 0.55f;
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

// A plain card is drawn once into the application's pixmap cache and then
// copied: a keystroke lists mostly the pieces already on screen, and a copy
// costs a hundredth of the tile, the art and the ellipsised name. A marked
// card (under the pointer, keyboard focus, dragged) is drawn as it is.
void TarjetaActivo::paint(QPainter *painter, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const
{
    const QString ruta = indice.data(ModeloActivos::RolRuta).toString();
    if (indice == arrastrada_) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setOpacity(kOpacidadArrastre);
        svg_.dibujar(*painter, cajaArte(opcion.rect, QFontMetrics(letra_).height()), ruta, ModoSvg::ajustar);
        painter->restore();
        return;
    }
    const QString nombre = indice.data(Qt::DisplayRole).toString();
    const bool marcada = (opcion.state & QStyle::State_MouseOver) || conAnillo(opcion.state);
    if (marcada || !svg_.cacheActiva() || painter->transform().type() > QTransform::TxTranslate) {
        dibujar(*painter, opcion.rect, opcion.palette, opcion.state, ruta, nombre);
        return;
    }
    const QPalette &pal = opcion.palette;
    const qreal razon = painter->device()->devicePixelRatioF();
    const QSize tamano = opcion.rect.size();
    const QString clave = prefijoClave(tamano, razon, pal) + ruta;
    painter->drawPixmap(opcion.rect.topLeft(), pixmapEnCache(clave, tamano, razon, [&](QPainter &p) {
                            dibujarLosa(p, QRect(QPoint(0, 0), tamano), pal, {}, ruta);
                        }));
    // The name is drawn where it shows: text smoothed onto a transparent
    // pixmap comes out heavier than on a surface (Windows corrects the gamma
    // of text only over opaque pixels).
    dibujarNombre(*painter, opcion.rect, pal, nombre);
}

// What a plain card's look depends on besides its piece; the same for every
// card of a paint, so it is formatted again only when something in it changes.
const QString &TarjetaActivo::prefijoClave(QSize tamano, qreal razon, const QPalette &pal) const
{
    const QRgb tinte = pal.color(QPalette::AlternateBase).rgba();
    Prefijo &p = prefijo_;
    const quint64 sello = svg_.sello();
    // The font sets the height of the name line, and so where the art goes.
    if (p.texto.isEmpty() || tamano != p.tamano || razon != p.razon || tinte != p.tinte || sello != p.sello) {
        p = {QStringLiteral("tarjeta|%1|%2x%3@%4|%5|%6|")
                 .arg(sello)
                 .arg(tamano.width())
                 .arg(tamano.height())
                 .arg(razon)
                 .arg(tinte)
                 .arg(letra_.key()),
             tamano, razon, tinte, sello};
    }
    return p.texto;
}

bool TarjetaActivo::conAnillo(QStyle::State estado)
{
    // The ring follows the keyboard; a click needs no mark.
    const QStyle::State foco = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    return (estado & foco) == foco;
}

void TarjetaActivo::dibujar(QPainter &painter, const QRect &celda, const QPalette &pal, QStyle::State estado,
                            const QString &ruta, const QString &nombre) const
{
    dibujarLosa(painter, celda, pal, estado, ruta);
    dibujarNombre(painter, celda, pal, nombre);
}

void TarjetaActivo::dibujarLosa(QPainter &painter, const QRect &celda, const QPalette &pal, QStyle::State estado,
                                const QString &ruta) const
{
    const QFontMetrics medidas(letra_);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Tints laid over whatever surface is behind, so both themes read alike.
    const QRectF caja = QRectF(losa(celda, medidas.height())).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    QColor tinte = pal.color(QPalette::AlternateBase);
    tinte.setAlphaF(kTinte);
    painter.setBrush(tinte);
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
    svg_.dibujar(painter, cajaArte(celda, medidas.height()), ruta, ModoSvg::ajustar);
    painter.restore();
}

void TarjetaActivo::dibujarNombre(QPainter &painter, const QRect &celda, const QPalette &pal,
                                  const QString &nombre) const
{
    const QFontMetrics medidas(letra_);
    const QRect linea(celda.left(), celda.bottom() + 1 - medidas.height(), celda.width(), medidas.height());
    painter.save();
    painter.setFont(letra_);
    painter.setPen(pal.color(QPalette::WindowText));
    painter.drawText(linea, Qt::AlignCenter | Qt::TextSingleLine,
                     medidas.elidedText(nombre, Qt::ElideRight, linea.width()));
    painter.restore();
}
