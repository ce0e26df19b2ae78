#pragma once

#include <QObject>

// Lets the wheel scroll the column past a control that would otherwise take
// it as a change of value (a slider, a drop-down); once the control has the
// focus, the wheel is its own again.
class FiltroRueda : public QObject
{
    Q_OBJECT

public:
    explicit FiltroRueda(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Installs a filter owned by the control itself.
    static void instalar(QWidget *control);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
};
