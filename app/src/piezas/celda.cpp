#include "piezas/celda.h"

#include "tema/aplicar_tema.h"
#include "tema/iconos.h"
#include "tema/pixmap_en_cache.h"
#include "tema/renderizador_svg.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double kRadio = 4;
constexpr int kIcono = 13;
} // namespace

// The theme is kept rather than told from the palette on every paint: a
// scrolling grid paints many cells a frame.
Celda::Celda(RenderizadorSvg &svg, QWidget *parent)
    : QWidget(parent)
    , svg_(svg)
    , tema_(temaDePaleta(palette()))
{
}

void Celda::setRuta(const QString &ruta)
{
    if (ruta == ruta_)
        return;
    ruta_ = ruta;
    update();
}

void Celda::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange && seguirPaleta(tema_, palette()))
        update();
    QWidget::changeEvent(evento);
}

// The look of a cell depends only on its art, size and colours, and a grid
// shows the same scenes over and over: each look is drawn once and then
// copied, so scrolling paints no paths, clips or art.
void Celda::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const qreal razon = devicePixelRatioF();
    const Colores &c = tema_.colores;
    const QString clave = QStringLiteral("celda|%1|%2x%3@%4|%5|%6|%7")
                              .arg(ruta_)
                              .arg(width())
                              .arg(height())
                              .arg(razon)
                              .arg(c.superficie.rgba())
                              .arg(c.sobreSuperficieVariante.rgba())
                              .arg(c.contornoVariante.rgba());
    p.drawPixmap(0, 0, pixmapEnCache(clave, size(), razon, [this](QPainter &lienzo) { dibujar(lienzo); }));
}

void Celda::dibujar(QPainter &p) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF caja = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath forma;
    forma.addRoundedRect(caja, kRadio, kRadio);
    p.fillPath(forma, tema_.colores.superficie);
    if (ruta_.isEmpty()) {
        p.setOpacity(0.35);
        icono(QStringLiteral("image"), tema_.colores.sobreSuperficieVariante, kIcono)
            .paint(&p, QRect((width() - kIcono) / 2, (height() - kIcono) / 2, kIcono, kIcono));
        p.setOpacity(1);
    } else {
        p.save();
        p.setClipPath(forma);
        svg_.dibujar(p, QRectF(rect()), ruta_, ModoSvg::cubrir);
        p.restore();
    }
    p.setPen(QPen(tema_.colores.contornoVariante, 1));
    p.drawPath(forma);
}
