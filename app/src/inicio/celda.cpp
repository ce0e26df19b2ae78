/*
 * Paints a rounded box holding the drawing at a path, or a faint image icon while the path is
 * empty. The setters store their value and ask for a repaint. Painting then works from that stored
 * state.
 */
#include "inicio/celda.h"

#include "tema/iconos.h"
#include "tema/renderizador_svg.h"

#include <QPainter>
#include <QPainterPath>

namespace {
constexpr double kRadio = 4;
constexpr int kIcono = 13;
}

Celda::Celda(const Tema &tema, QWidget *parent)
    : QWidget(parent)
    , tema_(tema)
{
}

void Celda::setRuta(const QString &ruta)
{
    if (ruta == ruta_)
        return;
    ruta_ = ruta;
    update();
}

void Celda::setTema(const Tema &tema)
{
    tema_ = tema;
    update();
}

void Celda::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, the one-pixel outline falls on whole pixels and is not cut off
    // at the edge.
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
        // The clip keeps the drawing within the rounded corners; restore lifts it before the
        // outline is drawn.
        p.setClipPath(forma);
        RenderizadorSvg::instancia().dibujar(p, QRectF(rect()), ruta_, ModoSvg::cubrir);
        p.restore();
    }
    p.setPen(QPen(tema_.colores.contornoVariante, 1));
    p.drawPath(forma);
}
