/*
 * Tells Qt's accessibility layer which role a widget has: cards are recognised by class name, the
 * grid by object name. For the rest the factory returns null, which leaves them to Qt's other
 * factories.
 */
#include "roles_accesibles.h"

#include "inicio/lista_guiones.h"
#include "inicio/tarjeta_guion.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *fabrica(const QString &clase, QObject *objeto)
{
    if (!objeto || !objeto->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(objeto);
    if (clase == QLatin1String(TarjetaGuion::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::ListItem);
    if (objeto->objectName() == QLatin1String(ListaGuiones::kNombreRejilla))
        return new QAccessibleWidget(widget, QAccessible::List);
    return nullptr;
}

} // namespace

void instalarRolesInicio()
{
    // The static initialiser runs once, so later calls install no second factory.
    static const bool instalada = (QAccessible::installFactory(&fabrica), true);
    Q_UNUSED(instalada);
}
