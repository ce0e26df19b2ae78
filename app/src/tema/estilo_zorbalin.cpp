/*
 * Passes style questions on to Qt's Fusion style, but answers the tooltip wake-up delay itself
 * with the value last set.
 */
#include "estilo_zorbalin.h"

#include <QStyleFactory>

EstiloZorbalin::EstiloZorbalin()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

int EstiloZorbalin::styleHint(StyleHint hint, const QStyleOption *opcion, const QWidget *widget,
                              QStyleHintReturn *retorno) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return retardoAyudaMs_;
    return QProxyStyle::styleHint(hint, opcion, widget, retorno);
}
