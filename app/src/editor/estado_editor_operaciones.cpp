/*
 * Carries out the editing operations on the script: adding, changing, ordering and removing
 * layers, and setting backgrounds, texts and the grid. Nothing is altered in place: an operation
 * copies the layer or panel it changes and builds a new script around the copy. Changes to an
 * existing layer go through _capa, which works on the selected panel and either hands the new
 * script to _mutar or, for calls that pass false, stores it directly and marks it dirty.
 * Operations that also move the selection do so after _mutar and then emit cambiado, so listeners
 * read the script and the selection in step.
 */
#include "editor/estado_editor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Limits for x and y when a layer is moved by a step or duplicated; setPosicion does not apply
// them.
constexpr double kMargenMin = 0.02;
constexpr double kMargenMax = 0.98;
// Width limits for escalarCapa alone; setTamano stores the size it is given.
constexpr double kAnchoMin = 0.04;
constexpr double kAnchoMax = 1.6;
constexpr double kDesplazamientoCopia = 0.06;

// Starting values for a new layer. The defaults are those of an object, which is what moldeDe
// returns for any type it does not name.
struct Molde
{
    TipoCapa tipo = TipoCapa::objeto;
    const char *prefijo = "obj";
    double ancho = 0.22;
    double y = 0.62;
};

Molde moldeDe(const QString &tipoActivo)
{
    if (tipoActivo == QLatin1String("personaje"))
        return {TipoCapa::personaje, "per", 0.26, 0.62};
    if (tipoActivo == QLatin1String("texto"))
        return {TipoCapa::bocadillo, "txt", 0.62, 0.24};
    return {};
}

double enMargen(double v)
{
    return std::clamp(v, kMargenMin, kMargenMax);
}

PanelPtr conCapas(const Panel &panel, std::vector<CapaPtr> capas)
{
    return panel.copia({.capas = std::move(capas)});
}

} // namespace

// Replaces one layer of the selected panel with what cambio returns for it. An unknown id, or a
// result that is not finite, returns before the script is touched. With historial false the script
// is swapped without _mutar, as the moving, scaling and live typing operations ask.
void EstadoEditor::_capa(const QString &id, const CambioCapa &cambio, bool historial)
{
    const std::size_t indice = std::size_t(panelSeleccionado_);
    const Panel &panel = *panelActivo();
    if (!capaEn(panel, id))
        return;
    // This copies pointers, not layers: the new panel shares its unchanged layers with the old
    // one.
    std::vector<CapaPtr> capas = panel.capas;
    for (CapaPtr &capa : capas) {
        if (capa->id != id)
            continue;
        capa = cambio(*capa);
        // A number the store cannot hold leaves the layer as it was.
        if (!capa->finita())
            return;
    }
    GuionPtr nuevo = guion_->conPanel(indice, conCapas(panel, std::move(capas)));
    if (historial) {
        _mutar([&](const Guion &) { return nuevo; });
        return;
    }
    guion_ = std::move(nuevo);
    _marcarSucio();
}

void EstadoEditor::anadirActivo(const Activo &activo, ColocacionActivo donde)
{
    if (activo.tipo == QLatin1String("escena")) {
        ponerFondo(activo, donde.panel);
        return;
    }
    // An explicit target panel wins over the selected one, and becomes the selected one once the
    // layer is in.
    const int indice = donde.panel.value_or(panelSeleccionado_);
    const Panel &destino = *guion_->paneles.at(std::size_t(indice));
    const Molde molde = moldeDe(activo.tipo);

    auto capa = std::make_shared<Capa>();
    capa->id = Capa::nuevoId(QString::fromLatin1(molde.prefijo));
    capa->tipo = molde.tipo;
    capa->ruta = activo.ruta;
    capa->activoId = activo.id;
    if (molde.tipo == TipoCapa::personaje)
        capa->rutaCabeza = cabeza(mapaCabezas_, activo.grupo.value_or(QString()), QStringLiteral("neutral"));
    // A drop point may lie anywhere from 0 to 1, edges included. Without one, the layer goes to
    // the middle across and to its mould's height.
    capa->x = std::clamp(donde.fx.value_or(0.5), 0.0, 1.0);
    capa->y = std::clamp(donde.fy.value_or(molde.y), 0.0, 1.0);
    capa->ancho = molde.ancho;
    capa->alto = molde.ancho * Capa::proporcion(activo.alto, activo.ancho);
    // One above the highest layer puts the new one in front; on an empty panel that is 0 + 1 = 1.
    capa->z = topeZ(destino) + 1;
    if (molde.tipo == TipoCapa::bocadillo)
        capa->texto = QStringLiteral("Escribe aquí");
    capa->nombre = activo.nombre;

    std::vector<CapaPtr> capas = destino.capas;
    capas.push_back(capa);
    _mutar([&](const Guion &g) { return g.conPanel(std::size_t(indice), conCapas(destino, std::move(capas))); });
    // The selection moves only once the script holds the new layer, and before the signal, so that
    // a listener looking the id up can find it.
    panelSeleccionado_ = indice;
    capaSeleccionadaId_ = capa->id;
    emit cambiado();
}

void EstadoEditor::ponerFondo(const Activo &activo, std::optional<int> panel)
{
    const std::size_t indice = std::size_t(panel.value_or(panelSeleccionado_));
    _mutar([&](const Guion &g) {
        return g.conPanel(indice, g.paneles.at(indice)->copia({.fondoRuta = activo.ruta, .fondoActivoId = activo.id}));
    });
}

void EstadoEditor::quitarFondo()
{
    _mutar([&](const Guion &g) {
        return g.conPanel(std::size_t(panelSeleccionado_), panelActivo()->copia({.fondoRuta = QString()}));
    });
    emit cambiado();
}

void EstadoEditor::eliminarCapa(const QString &id)
{
    std::vector<CapaPtr> capas = panelActivo()->capas;
    std::erase_if(capas, [&](const CapaPtr &c) { return c->id == id; });
    _mutar([&](const Guion &g) {
        return g.conPanel(std::size_t(panelSeleccionado_), conCapas(*panelActivo(), std::move(capas)));
    });
    // The selection must not keep the id of a layer that is gone; any other selection stays.
    if (capaSeleccionadaId_ == id)
        capaSeleccionadaId_.reset();
    emit cambiado();
}

// Works only on the selected layer: any other id does nothing. The copy gets its own id, goes in
// front of the rest and becomes the selection.
void EstadoEditor::duplicarCapa(const QString &id)
{
    const CapaPtr original = capaSeleccionada();
    if (!original || original->id != id)
        return;
    const Panel &panel = *panelActivo();
    // The shift keeps the copy from hiding the original exactly, within the margins: x = 0.95
    // gives 1.01, which is held at 0.98.
    CapaPtr copia = original->copia({
        .id = Capa::nuevoId(QStringLiteral("cap")),
        .x = enMargen(original->x + kDesplazamientoCopia),
        .y = enMargen(original->y + kDesplazamientoCopia),
        .z = topeZ(panel) + 1,
    });
    std::vector<CapaPtr> capas = panel.capas;
    capas.push_back(copia);
    _mutar(
        [&](const Guion &g) { return g.conPanel(std::size_t(panelSeleccionado_), conCapas(panel, std::move(capas))); });
    capaSeleccionadaId_ = copia->id;
    emit cambiado();
}

// An empty panel counts as 0, since ranges::max needs at least one element.
double EstadoEditor::topeZ(const Panel &panel)
{
    if (panel.capas.empty())
        return 0;
    return std::ranges::max(panel.capas, {}, &Capa::z)->z;
}

void EstadoEditor::ordenarZ(const QString &id, bool alFrente)
{
    const Panel &panel = *panelActivo();
    if (!capaEn(panel, id))
        return;
    // With layers at z 1, 2 and 5, the front is 6 and the back is 0; the other layers keep their
    // values. capaEn has already found a layer, so the minimum has something to look at.
    const double z = alFrente ? topeZ(panel) + 1 : std::ranges::min(panel.capas, {}, &Capa::z)->z - 1;
    _capa(id, [z](const Capa &c) { return c.copia({.z = z}); });
}

// Each axis is clamped by itself, so a layer held at one edge can still slide along it.
void EstadoEditor::moverCapa(const QString &id, double dx, double dy)
{
    _capa(
        id, [=](const Capa &c) { return c.copia({.x = enMargen(c.x + dx), .y = enMargen(c.y + dy)}); }, false);
}

void EstadoEditor::escalarCapa(const QString &id, double factor)
{
    _capa(
        id,
        [factor](const Capa &c) {
            // The height is worked out from the clamped width, so the two agree at the limits too:
            // a width of 1.0 doubled stops at 1.6, and the height is the one for 1.6.
            const double ancho = std::clamp(factor * c.ancho, kAnchoMin, kAnchoMax);
            return c.copia({.ancho = ancho, .alto = c.altoConAncho(ancho)});
        },
        false);
}

void EstadoEditor::setPosicion(const QString &id, PosicionCapa posicion)
{
    _capa(
        id, [posicion](const Capa &c) { return c.copia({.x = posicion.x, .y = posicion.y}); }, false);
}

void EstadoEditor::setTamano(const QString &id, double alto, double ancho)
{
    _capa(
        id, [=](const Capa &c) { return c.copia({.ancho = ancho, .alto = alto}); }, false);
}

void EstadoEditor::setRotacion(const QString &id, double grados)
{
    _capa(
        id, [grados](const Capa &c) { return c.copia({.rotacion = grados}); }, false);
}

void EstadoEditor::setVoltear(const QString &id, bool voltear)
{
    _capa(id, [voltear](const Capa &c) { return c.copia({.voltear = voltear}); });
}

void EstadoEditor::setTamTexto(const QString &id, double tam)
{
    _capa(
        id, [tam](const Capa &c) { return c.copia({.tamTexto = tam}); }, false);
}

void EstadoEditor::setColorTexto(const QString &id, quint32 color)
{
    _capa(id, [color](const Capa &c) { return c.copia({.colorTexto = color}); });
}

// EditorTexto calls this on every change of its text, so it takes the path without _mutar.
void EstadoEditor::setTextoVivo(const QString &id, const QString &texto)
{
    _capa(
        id, [&texto](const Capa &c) { return c.copia({.texto = texto}); }, false);
}

QString EstadoEditor::grupoDe(const Capa &capa)
{
    const QStringList partes = capa.ruta.split(QLatin1Char('/'));
    const qsizetype personajes = partes.indexOf(QStringLiteral("personajes"));
    // Two parts must follow "personajes", a folder and something inside it, so a file name is not
    // taken for the group: "personajes/ana/feliz.svg" gives "ana".
    if (personajes >= 0 && partes.size() - personajes - 1 >= 2)
        return partes[personajes + 1];
    // Otherwise the group is the folder holding the file: "a/b/c.svg" gives "b", while a path of
    // one or two parts gives an empty group.
    if (partes.size() >= 3)
        return partes[partes.size() - 2];
    return {};
}

QStringList EstadoEditor::expresionesDe(const Capa &capa) const
{
    const QString grupo = grupoDe(capa);
    QStringList nombres;
    const auto it = std::ranges::find(mapaCabezas_, grupo, &CabezasPorGrupo::value_type::first);
    if (it != mapaCabezas_.end()) {
        for (const auto &[expresion, ruta] : it->second)
            nombres.append(expresion);
    }
    // Sorted by name, so the list does not depend on the order of the map. A group without heads
    // gives an empty list.
    std::ranges::sort(nombres);
    return nombres;
}

void EstadoEditor::setExpresion(const QString &id, const QString &expresion)
{
    const CapaPtr seleccionada = capaSeleccionada();
    if (!seleccionada)
        return;
    // An expression the group has no head for leaves the layer as it was.
    const std::optional<QString> ruta = cabeza(mapaCabezas_, grupoDe(*seleccionada), expresion);
    if (!ruta)
        return;
    _capa(id, [&ruta](const Capa &c) { return c.copia({.rutaCabeza = ruta}); });
}

void EstadoEditor::cambiarTitulo(const QString &titulo)
{
    _mutar([&](const Guion &g) { return g.copia({.titulo = titulo}); });
}

void EstadoEditor::cambiarSinopsis(const QString &sinopsis)
{
    _mutar([&](const Guion &g) { return g.copia({.sinopsis = sinopsis}); });
}

void EstadoEditor::cambiarNota(int indice, const QString &nota)
{
    _mutar([&](const Guion &g) {
        return g.conPanel(std::size_t(indice), g.paneles.at(std::size_t(indice))->copia({.nota = nota}));
    });
}

void EstadoEditor::cambiarDistribucion(int filas, int columnas)
{
    // A board without panels leaves nothing to select, and one beyond the
    // largest side could not be read back from the store.
    const auto valido = [](int lado) { return lado >= 1 && lado <= Guion::kMaximoLado; };
    // Checked before _mutar, so a rejected size throws with the script and the selection
    // unchanged.
    if (!valido(filas) || !valido(columnas))
        throw std::invalid_argument(
            QStringLiteral("Distribución no válida: %1 x %2").arg(filas).arg(columnas).toStdString());
    _mutar([&](const Guion &g) { return g.conDistribucion(filas, columnas); });
    // The new grid may have fewer panels than the selected index needs, so the index is brought
    // into range before listeners hear of the change.
    limitarPanelSeleccionado();
    capaSeleccionadaId_.reset();
    emit cambiado();
}
