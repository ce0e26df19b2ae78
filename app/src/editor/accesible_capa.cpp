/*
 * Answers accessibility queries about one canvas layer, holding just a guarded pointer to the
 * canvas and the layer's id. The name, rectangle and state check isValid first, because the canvas
 * or the layer may be gone when a query arrives, and then look the item up by id.
 */
#include "accesible_capa.h"

#include "editor/capa_item.h"
#include "editor/lienzo_panel.h"
#include "estado/descripcion_capa.h"
#include "estado/estado_editor.h"

AccesibleCapa::AccesibleCapa(LienzoPanel *lienzo, QString id)
    : lienzo_(lienzo)
    , id_(std::move(id))
{
}

bool AccesibleCapa::isValid() const
{
    // The guarded pointer turns null once the canvas is destroyed; a living canvas can still have
    // lost this layer.
    return lienzo_ && lienzo_->capaItem(id_);
}

QWindow *AccesibleCapa::window() const
{
    QAccessibleInterface *padre = parent();
    return padre ? padre->window() : nullptr;
}

QAccessibleInterface *AccesibleCapa::parent() const
{
    return lienzo_ ? QAccessible::queryAccessibleInterface(lienzo_.data()) : nullptr;
}

QString AccesibleCapa::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    const CapaItem *item = lienzo_->capaItem(id_);
    const EstadoEditor &editor = lienzo_->editor();
    const PanelPtr &panel = editor.guion()->paneles.at(std::size_t(lienzo_->indice()));
    return descripcionCapa(*item->vista().capa, *panel, editor.mapaCabezas());
}

QRect AccesibleCapa::rect() const
{
    if (!isValid())
        return {};
    const CapaItem *item = lienzo_->capaItem(id_);
    const QRect enVista = lienzo_->mapFromScene(item->sceneBoundingRect()).boundingRect();
    // Clipped to what the viewport shows: a layer spanning x from -20 to 100 is reported from 0,
    // 100 wide.
    const QRect visible = enVista.intersected(lienzo_->viewport()->rect());
    return QRect(lienzo_->viewport()->mapToGlobal(visible.topLeft()), visible.size());
}

QAccessible::State AccesibleCapa::state() const
{
    QAccessible::State estado;
    if (!isValid()) {
        estado.invalid = true;
        return estado;
    }
    const EstadoEditor &editor = lienzo_->editor();
    // The id counts only together with the panel, so a canvas of another panel never claims the
    // selection.
    const bool seleccionada = editor.panelSeleccionado() == lienzo_->indice() && editor.capaSeleccionadaId() == id_;
    estado.selectable = true;
    estado.focusable = true;
    estado.selected = seleccionada;
    estado.focused = seleccionada && lienzo_->hasFocus();
    return estado;
}
