#pragma once

#include <QWidget>

class QDoubleSpinBox;

// "Duración": how long a panel stays on screen when the storyboard is
// played, a small stepper in halves of a second. It reports only what the
// user sets, once per step or confirmed entry, so each is one undo step.
class CampoDuracion : public QWidget
{
    Q_OBJECT

public:
    explicit CampoDuracion(QWidget *parent = nullptr);

    // Shows a value without reporting it.
    void setSegundos(double segundos);
    QDoubleSpinBox *selector() const { return selector_; }

signals:
    void cambiada(double segundos);

private:
    QDoubleSpinBox *selector_;
};
