#include "editor/tarjeta_activo.h"

#include "modelo_activos.h"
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

void TarjetaActivo::paint(QPainter *painter, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const
{
    const QFontMetrics medidas(letra_);
    const QString ruta = indice.data(ModeloActivos::RolRuta).toString();
    const QRect arte = cajaArte(opcion.rect, medidas.height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (indice == arrastrada_) {
        painter->setOpacity(kOpacidadArrastre);
        svg_.dibujar(*painter, arte, ruta, ModoSvg::ajustar);
        painter->restore();
        return;
    }

    // Tints laid over whatever surface is behind, so both themes read alike.
    const QPalette &pal = opcion.palette;
    const QRectF caja = QRectF(losa(opcion.rect, medidas.height())).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(Qt::NoPen);
    QColor tinte = pal.color(QPalette::AlternateBase);
    tinte.setAlphaF(kTinte);
    painter->setBrush(tinte);
    painter->drawRoundedRect(caja, kRadio, kRadio);
    if (opcion.state & QStyle::State_MouseOver) {
        QColor encima = pal.color(QPalette::Highlight);
        encima.setAlphaF(kTinteEncima);
        painter->setBrush(encima);
        painter->drawRoundedRect(caja, kRadio, kRadio);
    }
    // The ring follows the keyboard; a click needs no mark.
    const QStyle::State foco = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    if ((opcion.state & foco) == foco) {
        painter->setPen(QPen(pal.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(caja.adjusted(1, 1, -1, -1), kRadio - 1, kRadio - 1);
    }
    svg_.dibujar(*painter, arte, ruta, ModoSvg::ajustar);

    const QRect linea(opcion.rect.left(), opcion.rect.bottom() + 1 - medidas.height(), opcion.rect.width(),
                      medidas.height());
    painter->setFont(letra_);
    painter->setPen(pal.color(QPalette::WindowText));
    const QString nombre = indice.data(Qt::DisplayRole).toString();
    painter->drawText(linea, Qt::AlignCenter | Qt::TextSingleLine,
                      medidas.elidedText(nombre, Qt::ElideRight, linea.width()));
    painter->restore();
}
