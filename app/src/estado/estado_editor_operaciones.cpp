/*
 * Turns the user's actions into document changes: ediciones computes the new document, and this
 * code decides whether it becomes an undo step and what is selected afterwards. Most layer edits
 * go through _capa(). Continuous ones, such as moving, scaling or typing, pass false and leave no
 * step, so the step has to be recorded before the gesture, with capturaHistorial() or
 * empezarEdicionTexto(). Either way the document becomes dirty and the save timer starts.
 */
#include "estado/estado_editor.h"

void EstadoEditor::_capa(const QString &id, const CambioCapa &cambio, bool historial)
{
    GuionPtr nuevo = ediciones::cambiarCapa(*guion_, indiceActivo(), id, cambio);
    // The layer is not in the active panel or the change gave a number that is not finite: no
    // step, no save and no signal.
    if (!nuevo)
        return;
    if (historial) {
        _mutar(std::move(nuevo));
        return;
    }
    guion_ = std::move(nuevo);
    _marcarSucio();
}

// Adds library art to the given panel, or to the selected one. formaPanel_ goes along so that the
// art keeps its proportions on screen.
void EstadoEditor::anadirActivo(const Activo &activo, ColocacionActivo donde)
{
    const int indice = donde.panel.value_or(panelSeleccionado_);
    auto [nuevo, capaId] =
        ediciones::anadirActivo(*guion_, std::size_t(indice), activo, mapaCabezas_,
                                {.fx = donde.fx, .fy = donde.fy, .formaPanel = formaPanel_, .fondo = donde.fondo});
    _mutar(std::move(nuevo));
    // A scene only becomes the background: the selection stays.
    if (!capaId)
        return;
    // The new layer may be in another panel than the selected one, and its id is looked up in the
    // active panel, so panel and layer change together. The signal below announces this selection,
    // as the one from _mutar() came before it.
    panelSeleccionado_ = indice;
    capaSeleccionadaId_ = std::move(capaId);
    emit cambiado();
}

void EstadoEditor::setFondo(const Activo &activo, std::optional<int> panel)
{
    _mutar(ediciones::cambiarPanel(*guion_, std::size_t(panel.value_or(panelSeleccionado_)),
                                   {.fondoRuta = activo.ruta, .fondoActivoId = activo.id}));
}

void EstadoEditor::quitarFondo()
{
    _mutar(ediciones::cambiarPanel(*guion_, indiceActivo(), {.fondoRuta = QString()}));
    emit cambiado();
}

void EstadoEditor::eliminarCapa(const QString &id)
{
    _mutar(ediciones::eliminarCapa(*guion_, indiceActivo(), id));
    // Drops the selection just when it was on the deleted layer; another selected layer stays
    // selected.
    if (capaSeleccionadaId_ == id)
        capaSeleccionadaId_.reset();
    emit cambiado();
}

void EstadoEditor::duplicarCapa(const QString &id)
{
    // Duplicates nothing but the selected layer, and the copy then takes over the selection, so
    // repeated calls each start from the latest copy.
    if (capaSeleccionadaId_ != id)
        return;
    auto [nuevo, copiaId] = ediciones::duplicarCapa(*guion_, indiceActivo(), id);
    if (!nuevo)
        return;
    _mutar(std::move(nuevo));
    capaSeleccionadaId_ = std::move(copiaId);
    emit cambiado();
}

void EstadoEditor::ordenarZ(const QString &id, bool alFrente)
{
    // A missing layer gives null and leaves no step in the history.
    if (GuionPtr nuevo = ediciones::ordenarZ(*guion_, indiceActivo(), id, alFrente))
        _mutar(std::move(nuevo));
}

void EstadoEditor::moverCapa(const QString &id, double dx, double dy)
{
    _capa(
        id, [=](const Capa &c) { return ediciones::moverCapa(c, dx, dy); }, false);
}

void EstadoEditor::escalarCapa(const QString &id, double factor)
{
    _capa(
        id, [factor](const Capa &c) { return ediciones::escalarCapa(c, factor); }, false);
}

void EstadoEditor::setPosicion(const QString &id, PosicionCapa posicion)
{
    _capa(
        id, [posicion](const Capa &c) { return c.copia({.x = posicion.x, .y = posicion.y}); }, false);
}

// Takes both sides as given, without the width limits or the fixed proportions of escalarCapa().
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

void EstadoEditor::setCola(const QString &id, const ColaBocadillo &cola)
{
    // The reference to `cola` is good because _capa() runs the change before it returns.
    _capa(id, [&cola](const Capa &c) { return ediciones::conCola(c, cola); });
}

// Whatever the tail was before, it becomes one that ends at a point, and conCola() keeps that
// point inside the panel.
void EstadoEditor::moverCola(const QString &id, double x, double y)
{
    _capa(
        id, [=](const Capa &c) { return ediciones::conCola(c, ColaBocadillo::haciaPunto(x, y)); }, false);
}

void EstadoEditor::siguienteCola(const QString &id)
{
    // This refers into the current document, which _capa() replaces after the change has been
    // computed, so it is still valid inside the lambda.
    const Panel &panel = *panelActivo();
    _capa(id, [&panel](const Capa &c) { return ediciones::conCola(c, ediciones::siguienteCola(panel, c.cola)); });
}

void EstadoEditor::setTextoVivo(const QString &id, const QString &texto)
{
    // The text is bounded once, while the lambda is built, and the layer gets the bounded text.
    _capa(
        id, [texto = Capa::textoAcotado(texto)](const Capa &c) { return c.copia({.texto = texto}); }, false);
}

void EstadoEditor::setExpresion(const QString &id, const QString &expresion)
{
    const CapaPtr seleccionada = capaSeleccionada();
    if (!seleccionada)
        return;
    // The head is looked up in the group of the selected layer. An expression without a head there
    // changes nothing and leaves no step.
    const std::optional<QString> ruta = cabeza(mapaCabezas_, grupoDe(*seleccionada), expresion);
    if (!ruta)
        return;
    _capa(id, [&ruta](const Capa &c) { return c.copia({.rutaCabeza = ruta}); });
}

void EstadoEditor::cambiarTitulo(const QString &titulo)
{
    _mutar(guion_->copia({.titulo = titulo}));
}

void EstadoEditor::cambiarSinopsis(const QString &sinopsis)
{
    _mutar(guion_->copia({.sinopsis = sinopsis}));
}

void EstadoEditor::cambiarNota(int indice, const QString &nota)
{
    _mutar(ediciones::cambiarPanel(*guion_, std::size_t(indice), {.nota = nota}));
}

void EstadoEditor::cambiarDuracion(int indice, double segundos)
{
    // Null means that the bounded duration is the one the panel already has, so no step is
    // recorded.
    if (GuionPtr nuevo = ediciones::cambiarDuracion(*guion_, std::size_t(indice), segundos))
        _mutar(std::move(nuevo));
}

void EstadoEditor::cambiarDistribucion(int filas, int columnas)
{
    // Throws on a side outside the allowed range, before any member is touched, so the board and
    // the selection stay as they were.
    GuionPtr nuevo = ediciones::cambiarDistribucion(*guion_, filas, columnas);
    // The selection fits the smaller board before the change is announced:
    // whoever hears of it reads the selected panel.
    panelSeleccionado_ = std::min(panelSeleccionado_, int(nuevo->paneles.size()) - 1);
    capaSeleccionadaId_.reset();
    _mutar(std::move(nuevo));
    emit cambiado();
}
