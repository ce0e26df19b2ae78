#pragma once

#include "datos/activo.h"
#include "datos/cabezas.h"
#include "dominio/guion.h"

#include <QPointF>
#include <QStringList>

#include <functional>
#include <optional>

// The editing operations as values: each takes the storyboard as it is and
// returns the one it becomes. Only the path from the root to what changed is
// rebuilt, so every other panel and layer keeps its pointer, which is what the
// views compare to redraw and what keeps the undo stacks small. Selection,
// history and saving stay with the caller.
namespace ediciones {

using CambioCapa = std::function<CapaPtr(const Capa &)>;

// The storyboard after an edit and the layer it made, for the caller to select.
struct ConCapaNueva
{
    GuionPtr guion{};
    // None when the edit made no layer (a scene becomes the background).
    std::optional<QString> capaId{};
};

// What a new balloon says until the user writes in it.
QString textoBocadilloNuevo();

CapaPtr capaEn(const Panel &panel, const std::optional<QString> &id);
// 0 for a panel without layers, so its first layer gets z 1.
double topeZ(const Panel &panel);

// The character a layer's art belongs to, read from its path; empty when none.
QString grupoDe(const Capa &capa);
// The group's expression names, sorted by code unit whatever the stored order.
QStringList expresionesDe(const Capa &capa, const CabezasPorGrupo &cabezas);

// The layer `id` of panel `panel` replaced by cambio(layer). Null when the
// panel has no such layer, or when the change leaves a number the store
// cannot hold: either way there is nothing to record.
GuionPtr cambiarCapa(const Guion &guion, std::size_t panel, const QString &id, const CambioCapa &cambio);
GuionPtr cambiarPanel(const Guion &guion, std::size_t panel, const Panel::Cambios &cambios);
// The panel shown that many seconds when played, kept within the limits;
// null when that is already its duration.
GuionPtr cambiarDuracion(const Guion &guion, std::size_t panel, double segundos);

// Where art added without a drop point goes: `deseado` when no layer of the
// panel stands there, else the first free step of a small diagonal cascade
// that wraps inside the panel. It depends on the layers alone, so undo and
// redo need nothing besides the storyboard.
QPointF lugarLibre(const Panel &panel, QPointF deseado);

// Where new art goes on a panel, and the shape that panel is drawn at.
struct Colocacion
{
    // The drop point, as fractions of the panel; none for the kind's place.
    std::optional<double> fx{};
    std::optional<double> fy{};
    // Width over height of the panel on screen, which the box of a character
    // or an object takes into account to show its art undistorted.
    double formaPanel = 1;
    // Asked for as the background (alFondo).
    bool fondo = false;
};

// Whether the art becomes the panel's background rather than a layer: a
// scene always; a picture the user imported when asked to, or when it is the
// first thing the panel gets (no background, no layer): a photo dropped on an
// empty panel is nearly always its setting.
bool alFondo(const Activo &activo, const Panel &panel, bool pedido);

// Art for the background (alFondo) becomes it; any other art a new layer above the
// others, placed at the drop point or, without one, at its kind's place or the
// free spot nearest after it (lugarLibre).
ConCapaNueva anadirActivo(const Guion &guion, std::size_t panel, const Activo &activo, const CabezasPorGrupo &cabezas,
                          Colocacion donde = {});
GuionPtr eliminarCapa(const Guion &guion, std::size_t panel, const QString &id);
// The copy is offset from the original and on top; null guion without that layer.
ConCapaNueva duplicarCapa(const Guion &guion, std::size_t panel, const QString &id);
// Null when the panel has no such layer.
GuionPtr ordenarZ(const Guion &guion, std::size_t panel, const QString &id, bool alFrente);

CapaPtr moverCapa(const Capa &capa, double dx, double dy);
// Keeps the layer's proportions.
CapaPtr escalarCapa(const Capa &capa, double factor);

// The tail aimed as asked; a point is kept inside the panel.
CapaPtr conCola(const Capa &capa, const ColaBocadillo &cola);
// The layers of a panel a tail can point at by name: its characters, in list order.
std::vector<CapaPtr> destinosCola(const Panel &panel);
// What one more press of the tail key aims at: the art's tail, then each
// character of the panel, then no tail, then round again. A tail aimed at a
// point or at a layer that is gone starts over at the first character.
ColaBocadillo siguienteCola(const Panel &panel, const ColaBocadillo &actual);
// The character the tail follows; null when it follows none that the panel holds.
CapaPtr capaDeCola(const Panel &panel, const Capa &bocadillo);
// Where the tail's tip is, as fractions of the panel: the point, or the head
// of the character it follows. None when the balloon draws its art's tail or
// none, or when what it points at is not on the panel.
std::optional<QPointF> puntaCola(const Panel &panel, const Capa &bocadillo);

// Throws std::invalid_argument for a side the store could not read back.
GuionPtr cambiarDistribucion(const Guion &guion, int filas, int columnas);
// A stored version in place of the storyboard, under the storyboard's own id.
GuionPtr restaurar(const Guion &actual, const Guion &version);
// Every edit acts on a selected panel, so a board without any gets one.
GuionPtr conPaneles(GuionPtr guion);

} // namespace ediciones
