#include "filtro_rueda.h"

#include <QEvent>
#include <QWidget>

void FiltroRueda::instalar(QWidget *control)
{
    control->installEventFilter(new FiltroRueda(control));
}

bool FiltroRueda::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *control = qobject_cast<QWidget *>(objeto);
    if (evento->type() != QEvent::Wheel || !control || control->hasFocus())
        return false;
    // Ignored and withheld: the application hands it on to the scrolling parent.
    evento->ignore();
    return true;
}
