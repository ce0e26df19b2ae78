#include "engine_window.h"

#include "guardia_cierre.h"
#include "zorbalin_app.h"

#include <QLayout>

EngineWindow::EngineWindow(BaseDatos &baseDatos, RenderizadorSvg &svg, EstadoAlmacen estadoAlmacen)
    : baseDatos_(baseDatos)
    , svg_(svg)
    , estadoAlmacen_(std::move(estadoAlmacen))
{
}

bool EngineWindow::onCreate()
{
    auto *raiz = new ZorbalinApp(baseDatos_, svg_, this);
    raiz->setEstadoAlmacen(estadoAlmacen_);
    setChildContent(raiz);
    guardia_ = new GuardiaCierre(this, *raiz);
    // Lay out and polish everything before the window appears, so its first
    // frame is the finished home page and not an empty surface.
    ensurePolished();
    raiz->adjustSize();
    layout()->activate();
    return true;
}
