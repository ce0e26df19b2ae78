#include "editor/barra_deslizador.h"

#include <QStyleOptionSlider>

namespace {

// Room for the thumb's outline and shadow, which some styles draw just outside its rectangle.
constexpr int kHolgura = 3;

} // namespace

BarraDeslizador::BarraDeslizador(QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
{
}

QRect BarraDeslizador::pulgar() const
{
    QStyleOptionSlider opcion;
    initStyleOption(&opcion);
    return style()->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderHandle, this);
}

void BarraDeslizador::sliderChange(SliderChange cambio)
{
    const QRect ahora = pulgar();
    if (cambio == SliderValueChange && !pintado_.isEmpty()) {
        const QRect tira = pintado_.united(ahora);
        update(tira.left() - kHolgura, 0, tira.width() + 2 * kHolgura, height());
    } else {
        QSlider::sliderChange(cambio);
    }
    pintado_ = ahora;
}

void BarraDeslizador::resizeEvent(QResizeEvent *evento)
{
    pintado_ = {};
    QSlider::resizeEvent(evento);
}

void BarraDeslizador::changeEvent(QEvent *evento)
{
    // A new style or font may move the thumb without a change of value.
    pintado_ = {};
    QSlider::changeEvent(evento);
}
