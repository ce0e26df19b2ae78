#include "editor/deslizador.h"

#include "accesible_deslizador.h"
#include "barra_deslizador.h"
#include "filtro_rueda.h"
#include "tema/fuente.h"
#include "texto_valor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QSlider>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace {

// Fine enough that the slider reads as continuous on any screen.
constexpr int kPasos = 10000;
constexpr int kAnchoValor = 46;

} // namespace

Deslizador::Deslizador(const QString &nombre, Opciones opciones, QWidget *parent)
    : QWidget(parent)
    , opciones_(std::move(opciones))
    , slider_(new BarraDeslizador(this))
    , valor_(new TextoValor(this))
{
    // Before the slider's first change: an interface made for it then would be
    // the toolkit's own, kept for its lifetime, speaking in internal steps.
    AccesibleDeslizador::instalar();
    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(8);
    slider_->setRange(0, kPasos);
    slider_->setSingleStep(kPasos / 100);
    slider_->setPageStep(kPasos / 10);
    slider_->setFocusPolicy(Qt::StrongFocus);
    slider_->setAccessibleName(nombre);
    valor_->setFont(fuentePx(this, 11.5, QFont::Normal));
    // A fixed box: a new value text then repaints the box alone instead of
    // laying out the whole column again on every step of a drag.
    valor_->setFixedSize(kAnchoValor, valor_->fontMetrics().height());
    // Both paint the column's colour behind themselves: a widget that covers
    // its own box repaints alone, without the column and its other controls
    // being painted behind it on every step of a drag.
    valor_->setAutoFillBackground(true);
    slider_->setAutoFillBackground(true);
    fila->addWidget(slider_, 1);
    fila->addWidget(valor_);
    slider_->installEventFilter(this);
    FiltroRueda::instalar(slider_);
    connect(slider_, &QSlider::sliderPressed, this, &Deslizador::empezar);
    connect(slider_, &QSlider::valueChanged, this, &Deslizador::alMover);
}

QString Deslizador::textoDe(double medida, const QString &sufijo)
{
    // std::round rounds halves away from zero; "-0" would read oddly.
    const double entero = std::round(medida);
    return QString::number(entero == 0 ? 0.0 : entero, 'f', 0) + sufijo;
}

QString Deslizador::textoValor() const
{
    return valor_->text();
}

QPoint Deslizador::centroPulgar() const
{
    QStyleOptionSlider opcion;
    opcion.initFrom(slider_);
    opcion.orientation = slider_->orientation();
    opcion.minimum = slider_->minimum();
    opcion.maximum = slider_->maximum();
    opcion.sliderPosition = slider_->sliderPosition();
    opcion.subControls = QStyle::SC_All;
    return slider_->style()->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderHandle, slider_).center();
}

double Deslizador::medida() const
{
    return valorDe(slider_->value());
}

void Deslizador::elegir(double medida)
{
    slider_->setValue(posicionDe(medida));
}

void Deslizador::setMedida(double medida)
{
    // Every slider is told on every notification, and most have not moved.
    if (medida == mostrada_ && (slider_->isSliderDown() || slider_->value() == posicionDe(medida)))
        return;
    mostrada_ = medida;
    const QString texto = textoDe(medida * opciones_.escala, opciones_.sufijo);
    if (valor_->text() != texto)
        valor_->setText(texto);
    if (slider_->isSliderDown())
        return;
    poniendo_ = true;
    slider_->setValue(posicionDe(medida));
    poniendo_ = false;
}

bool Deslizador::eventFilter(QObject *objeto, QEvent *evento)
{
    // A press may move the value before the slider counts as held (a click
    // on the groove), so the gesture is framed by the button itself.
    if (objeto == slider_ && evento->type() == QEvent::MouseButtonPress) {
        pulsado_ = true;
        empezado_ = false;
    } else if (objeto == slider_ && evento->type() == QEvent::MouseButtonRelease) {
        pulsado_ = false;
        empezado_ = false;
    }
    return QWidget::eventFilter(objeto, evento);
}

void Deslizador::empezar()
{
    if (empezado_)
        return;
    opciones_.alEmpezar();
    empezado_ = true;
}

void Deslizador::alMover(int posicion)
{
    if (poniendo_)
        return;
    empezar();
    opciones_.alCambiar(valorDe(posicion));
    // Keys and the wheel move the value without a press: each step is its own gesture.
    if (!pulsado_ && !slider_->isSliderDown())
        empezado_ = false;
}

double Deslizador::valorDe(int posicion) const
{
    // lerp gives both ends exactly, so 0 and 1 are reachable.
    return std::lerp(opciones_.minimo, opciones_.maximo, double(posicion) / kPasos);
}

int Deslizador::posicionDe(double medida) const
{
    const double t = (std::clamp(medida, opciones_.minimo, opciones_.maximo) - opciones_.minimo)
        / (opciones_.maximo - opciones_.minimo);
    return std::isfinite(t) ? int(std::lround(t * kPasos)) : 0;
}
