#pragma once

#include <QAccessibleWidget>

class Deslizador;
class QSlider;

// What a screen reader hears of a Deslizador's slider: the measure itself
// (degrees, percent, points) with the text shown beside it, instead of the
// fine internal steps the slider counts in.
class AccesibleDeslizador : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    AccesibleDeslizador(QSlider *slider, Deslizador &deslizador);

    // Makes every Deslizador's slider answer through this class.
    static void instalar();

    QString text(QAccessible::Text tipo) const override;
    void *interface_cast(QAccessible::InterfaceType tipo) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &valor) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    Deslizador &deslizador_;
};
