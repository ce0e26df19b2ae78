/*
 * Exposes a canvas's layers as accessible children, making each child on demand and remembering it
 * by layer id. Lookups by index or by screen point end in hijo, which first drops the children
 * whose layers are gone and then finds or creates the one asked for. Selection changes take the
 * same route before an event is sent, so the event names the child that later queries return.
 */
#include "accesible_lienzo.h"

#include "accesible_capa.h"
#include "editor/capa_item.h"
#include "editor/lienzo_panel.h"

#include <QGraphicsItem>

#include <algorithm>

AccesibleLienzo::AccesibleLienzo(LienzoPanel *lienzo)
    : QAccessibleWidget(lienzo, QAccessible::Canvas)
{
}

AccesibleLienzo::~AccesibleLienzo()
{
    // Registered interfaces belong to Qt's accessibility cache, so they are released by id, not
    // with delete.
    for (const auto &[id, hijo] : hijos_)
        QAccessible::deleteAccessibleInterface(hijo);
}

QAccessibleInterface *AccesibleLienzo::fabrica(const QString &clase, QObject *objeto)
{
    // The class name check is what makes the cast below valid; null lets Qt try other factories.
    if (clase != QLatin1String(LienzoPanel::staticMetaObject.className()) || !objeto || !objeto->isWidgetType())
        return nullptr;
    return new AccesibleLienzo(static_cast<LienzoPanel *>(objeto));
}

void AccesibleLienzo::anunciarSeleccion(LienzoPanel *lienzo, const QString &id)
{
    if (!QAccessible::isActive())
        return;
    // The cast relies on fabrica being the factory that answers for this canvas.
    auto *yo = static_cast<AccesibleLienzo *>(QAccessible::queryAccessibleInterface(lienzo));
    QAccessibleInterface *capa = yo ? yo->hijo(id) : nullptr;
    if (!capa)
        return;
    QAccessibleEvent seleccion(capa, QAccessible::Selection);
    QAccessible::updateAccessibility(&seleccion);
    // Focus is announced only when the canvas has it, matching the focused state the layer
    // reports.
    if (lienzo->hasFocus()) {
        QAccessibleEvent foco(capa, QAccessible::Focus);
        QAccessible::updateAccessibility(&foco);
    }
}

LienzoPanel *AccesibleLienzo::lienzo() const
{
    return static_cast<LienzoPanel *>(widget());
}

void AccesibleLienzo::podar() const
{
    for (auto it = hijos_.begin(); it != hijos_.end();) {
        if (lienzo()->capaItem(it->first)) {
            ++it;
            continue;
        }
        QAccessible::deleteAccessibleInterface(it->second);
        it = hijos_.erase(it);
    }
}

QAccessibleInterface *AccesibleLienzo::hijo(const QString &id) const
{
    if (!lienzo()->capaItem(id))
        return nullptr;
    podar();
    auto it = hijos_.find(id);
    // Registering hands the new interface to Qt, so the map keeps just its id.
    if (it == hijos_.end())
        it = hijos_.emplace(id, QAccessible::registerAccessibleInterface(new AccesibleCapa(lienzo(), id))).first;
    return QAccessible::accessibleInterface(it->second);
}

int AccesibleLienzo::childCount() const
{
    return int(lienzo()->idsApilados().size());
}

QAccessibleInterface *AccesibleLienzo::child(int indice) const
{
    const QStringList ids = lienzo()->idsApilados();
    return indice >= 0 && indice < ids.size() ? hijo(ids[indice]) : nullptr;
}

int AccesibleLienzo::indexOfChild(const QAccessibleInterface *hijo) const
{
    const auto *capa = dynamic_cast<const AccesibleCapa *>(hijo);
    return capa ? int(lienzo()->idsApilados().indexOf(capa->id())) : -1;
}

QAccessibleInterface *AccesibleLienzo::childAt(int x, int y) const
{
    const QPoint punto = lienzo()->viewport()->mapFromGlobal(QPoint(x, y));
    // Qt lists the items topmost first, so the first layer found is the one seen at that point;
    // items that are not layers are passed over.
    for (QGraphicsItem *item : lienzo()->items(punto)) {
        if (auto *capa = dynamic_cast<CapaItem *>(item))
            return hijo(capa->vista().capa->id);
    }
    return nullptr;
}

QAccessible::State AccesibleLienzo::state() const
{
    QAccessible::State estado = QAccessibleWidget::state();
    estado.focusable = true;
    return estado;
}
