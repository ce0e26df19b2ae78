/*
 * Paints the slider by placing ready-made pixmaps, and remakes them only when they no longer
 * match. Palette, style and size changes empty the set; the next paint finds it stale and rebuilds
 * it before drawing. Value and focus changes just alter where the pieces go and which handle is
 * used.
 */
#include "barra_deslizador.h"

#include "tema/aplicar_tema.h"
#include "tema/tema.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionSlider>

#include <functional>

namespace {

// As the style sheet draws them.
constexpr qreal kGrosorSurco = 4;
constexpr qreal kAnilloFoco = 2;

// Makes a transparent pixmap in device pixels and lets the caller draw in logical ones: a 16 by 16
// piece at ratio 2 has 32 by 32 pixels, yet is drawn on as 16 by 16.
QPixmap pieza(QSizeF tamano, qreal razon, const std::function<void(QPainter &)> &dibujar)
{
    QPixmap pixmap((tamano * razon).toSize());
    pixmap.setDevicePixelRatio(razon);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    dibujar(p);
    return pixmap;
}

} // namespace

BarraDeslizador::BarraDeslizador(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
}

void BarraDeslizador::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange || evento->type() == QEvent::StyleChange)
        piezas_ = {};
    QSlider::changeEvent(evento);
}

void BarraDeslizador::resizeEvent(QResizeEvent *evento)
{
    // The groove's width is part of the pieces, but paintEvent compares just the ratio and the
    // handle's size, so a resize has to empty them here.
    piezas_ = {};
    QSlider::resizeEvent(evento);
}

void BarraDeslizador::dibujarPiezas(const QStyleOptionSlider &opcion, qreal razon, QSizeF asa)
{
    const QPalette &pal = palette();
    const QRectF caja = style()->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderGroove, this);
    // Centred on the style's groove: a box 20 high starting at y 0 gives a band from 8 to 12.
    const QRectF surco(caja.left(), caja.center().y() - kGrosorSurco / 2, caja.width(), kGrosorSurco);
    const qreal radio = kGrosorSurco / 2;
    const auto barra = [&](const QColor &color) {
        return pieza(surco.size(), razon, [&](QPainter &p) {
            p.setBrush(color);
            p.drawRoundedRect(QRectF(QPointF(0, 0), surco.size()), radio, radio);
        });
    };
    const auto circulo = [&](bool conFoco) {
        return pieza(asa, razon, [&](QPainter &p) {
            // The focus ring is the handle's outer band in the inverse colour.
            QRectF caja(QPointF(0, 0), asa);
            if (conFoco) {
                p.setBrush(temaDePaleta(pal).colores.primarioInverso);
                p.drawEllipse(caja);
                // Shrinking by the ring on each side leaves an 18 pixel handle a 14 pixel centre.
                caja.adjust(kAnilloFoco, kAnilloFoco, -kAnilloFoco, -kAnilloFoco);
            }
            p.setBrush(pal.color(QPalette::Highlight));
            p.drawEllipse(caja);
        });
    };
    piezas_ = {
        razon,          surco,        barra(pal.color(QPalette::Midlight)), barra(pal.color(QPalette::Highlight)),
        circulo(false), circulo(true)};
}

void BarraDeslizador::paintEvent(QPaintEvent *)
{
    QStyleOptionSlider opcion;
    initStyleOption(&opcion);
    const QRectF asa = style()->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderHandle, this);
    const qreal razon = devicePixelRatioF();
    // An emptied set has ratio 0, which no real screen has, so it is rebuilt here.
    if (piezas_.razon != razon || piezas_.asa.deviceIndependentSize() != asa.size())
        dibujarPiezas(opcion, razon, asa.size());

    QPainter p(this);
    const QRectF &surco = piezas_.surco;
    p.drawPixmap(surco.topLeft(), piezas_.vacio);
    // The primary part ends under the handle's centre, so its cut is hidden.
    const qreal largo = asa.center().x() - surco.left();
    // The target is in logical pixels and the source in the pixmap's own: at ratio 2, a filled
    // length of 30 takes 60 by 8 source pixels for a 30 by 4 target.
    p.drawPixmap(QRectF(surco.topLeft(), QSizeF(largo, surco.height())), piezas_.relleno,
                 QRectF(0, 0, largo * razon, surco.height() * razon));
    p.drawPixmap(asa.topLeft(), hasFocus() ? piezas_.asaConFoco : piezas_.asa);
}
