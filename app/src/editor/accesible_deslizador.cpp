#include "accesible_deslizador.h"

#include "editor/deslizador.h"

#include <QSlider>

namespace {

QAccessibleInterface *fabrica(const QString &, QObject *objeto)
{
    auto *slider = qobject_cast<QSlider *>(objeto);
    auto *deslizador = slider ? qobject_cast<Deslizador *>(slider->parentWidget()) : nullptr;
    if (!deslizador || deslizador->slider() != slider)
        return nullptr;
    return new AccesibleDeslizador(slider, *deslizador);
}

} // namespace

AccesibleDeslizador::AccesibleDeslizador(QSlider *slider, Deslizador &deslizador)
    : QAccessibleWidget(slider, QAccessible::Slider)
    , deslizador_(deslizador)
{
}

void AccesibleDeslizador::instalar()
{
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    Q_UNUSED(instalada);
}

QString AccesibleDeslizador::text(QAccessible::Text tipo) const
{
    if (tipo == QAccessible::Value)
        return deslizador_.textoValor();
    return QAccessibleWidget::text(tipo);
}

void *AccesibleDeslizador::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(tipo);
}

// Numbers go out and come in in the units the value text shows, so what is
// heard, what is set and what is read beside the slider agree.
QVariant AccesibleDeslizador::currentValue() const
{
    return deslizador_.medida() * deslizador_.escala();
}

void AccesibleDeslizador::setCurrentValue(const QVariant &valor)
{
    deslizador_.elegir(valor.toDouble() / deslizador_.escala());
}

QVariant AccesibleDeslizador::maximumValue() const
{
    return deslizador_.maximo() * deslizador_.escala();
}

QVariant AccesibleDeslizador::minimumValue() const
{
    return deslizador_.minimo() * deslizador_.escala();
}

QVariant AccesibleDeslizador::minimumStepSize() const
{
    // The slider's own key step: a hundredth of the range.
    return (deslizador_.maximo() - deslizador_.minimo()) * deslizador_.escala() / 100;
}
