/*
 * Turns key presses on one panel's canvas into changes to the editor state. pulsar looks the key
 * up in the action table, then either moves between layers, moves between cells or acts on the
 * selected layer through conCapa. The result says whether the key was used. Live changes go
 * through racha_, which groups repeats of a key on a layer until soltar reports its release;
 * leaving the panel or entering another cell goes through salidas_.
 */
#include "editor/teclado_lienzo.h"

#include "editor/lienzo_panel.h"
#include "estado/estado_editor.h"
#include "tema/tabla_acciones.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

// Where a run is kept apart: Shift+R and R, a step and a long step, differ.
int claveRacha(const QKeyEvent &tecla)
{
    // Shift is the one modifier kept, so Ctrl held or not gives the same key.
    return tecla.key() | int(tecla.modifiers() & Qt::ShiftModifier);
}

// The way an arrow points, y downwards as on the board.
QPoint sentido(int tecla)
{
    switch (tecla) {
    case Qt::Key_Left: return {-1, 0};
    case Qt::Key_Right: return {1, 0};
    case Qt::Key_Up: return {0, -1};
    case Qt::Key_Down: return {0, 1};
    default: return {};
    }
}

// Adds a turn and brings the result back within -180..180, both ends included: 175 plus 10 is 185,
// which becomes -175, while exactly 180 stays 180.
double girar(double grados, double paso)
{
    double nuevo = grados + paso;
    // Kept to the inspector's range, so its slider shows the same turn.
    while (nuevo > 180)
        nuevo -= 360;
    while (nuevo < -180)
        nuevo += 360;
    return nuevo;
}

} // namespace

TecladoLienzo::TecladoLienzo(EstadoEditor &editor, int indice, Salidas salidas)
    : editor_(editor)
    , indice_(indice)
    , salidas_(std::move(salidas))
    , racha_(editor)
{
}

bool TecladoLienzo::pulsar(const QKeyEvent &tecla)
{
    const std::optional<Accion> accion = TablaAcciones::accionDe(Ambito::lienzo, tecla);
    if (!accion)
        return false;
    switch (*accion) {
    case Accion::capaSiguiente: return tabular(true);
    case Accion::capaAnterior: return tabular(false);
    case Accion::casillaVecina: return moverseEnTablero(sentido(tecla.key()));
    default: return conCapa(*accion, tecla);
    }
}

void TecladoLienzo::soltar(const QKeyEvent &tecla)
{
    racha_.soltar(claveRacha(tecla));
}

bool TecladoLienzo::conCapa(Accion accion, const QKeyEvent &tecla)
{
    // The selected layer counts when this panel is the selected one; otherwise the key would
    // change a layer of another panel.
    const CapaPtr capa = editor_.panelSeleccionado() == indice_ ? editor_.capaSeleccionada() : nullptr;
    if (!capa)
        return false;
    const QString &id = capa->id;
    // Keys that change the selected layer live; a run of one of them is one step.
    const auto vivo = [&](auto cambio) {
        // The key and the layer are given before the change and hecho comes after it, so racha_
        // encloses each live change.
        racha_.pulsar(claveRacha(tecla), id);
        cambio();
        racha_.hecho();
        return true;
    };
    const auto desplazar = [&](double paso) {
        const QPoint hacia = sentido(tecla.key());
        return vivo([&] { editor_.moverCapa(id, hacia.x() * paso, hacia.y() * paso); });
    };
    switch (accion) {
    case Accion::mover: return desplazar(kPaso);
    case Accion::moverLargo: return desplazar(kPasoLargo);
    case Accion::agrandar: return vivo([&] { editor_.escalarCapa(id, kFactorEscala); });
    // The inverse factor, so that one step down undoes one step up; subtracting the same share
    // would not: 1.1 times 0.9 is 0.99.
    case Accion::reducir: return vivo([&] { editor_.escalarCapa(id, 1 / kFactorEscala); });
    case Accion::girarDerecha: return vivo([&] { editor_.setRotacion(id, girar(capa->rotacion, kGiro)); });
    case Accion::girarIzquierda: return vivo([&] { editor_.setRotacion(id, girar(capa->rotacion, -kGiro)); });
    case Accion::voltear: editor_.setVoltear(id, !capa->voltear); return true;
    case Accion::cambiarCola:
        // Left unused for other kinds of layer, so the caller can pass the key on.
        if (capa->tipo != TipoCapa::bocadillo)
            return false;
        editor_.siguienteCola(id);
        return true;
    case Accion::alFrente:
    case Accion::alFondo: editor_.ordenarZ(id, accion == Accion::alFrente); return true;
    case Accion::duplicar: editor_.duplicarCapa(id); return true;
    case Accion::eliminar: editor_.eliminarCapa(id); return true;
    case Accion::escribir:
        if (capa->tipo != TipoCapa::bocadillo && capa->tipo != TipoCapa::texto)
            return false;
        editor_.empezarEdicionTexto(id);
        return true;
    case Accion::quitarSeleccion: editor_.seleccionarCapa(std::nullopt); return true;
    default: return false;
    }
}

// The panel's stops, in stacking order: the panel itself (no layer
// selected), then each layer from the bottom up; Tab past either end leaves.
bool TecladoLienzo::tabular(bool adelante)
{
    const auto &paneles = editor_.guion()->paneles;
    if (std::size_t(indice_) >= paneles.size())
        return false;
    const std::vector<CapaPtr> orden = LienzoPanel::capasApiladas(*paneles[std::size_t(indice_)]);
    const auto &seleccion = editor_.capaSeleccionadaId();
    // -1 stands for the panel itself. With three layers, Tab goes -1, 0, 1, 2 and then leaves,
    // since 3 is past the end; Shift+Tab from -1 gives -2 and leaves the other way. A panel that
    // is not selected, or a selected id not among its layers, also starts at -1.
    int actual = -1;
    if (editor_.panelSeleccionado() == indice_ && seleccion) {
        const auto it = std::ranges::find(orden, *seleccion, &Capa::id);
        actual = it == orden.end() ? -1 : int(it - orden.begin());
    }
    const int siguiente = actual + (adelante ? 1 : -1);
    if (siguiente >= int(orden.size()) || siguiente < -1) {
        salidas_.salir(adelante);
        return true;
    }
    editor_.seleccionarPanel(indice_);
    editor_.seleccionarCapa(siguiente < 0 ? std::nullopt : std::optional(orden[std::size_t(siguiente)]->id));
    return true;
}

bool TecladoLienzo::moverseEnTablero(QPoint paso)
{
    const Guion &guion = *editor_.guion();
    // At least one column, as the divisions below would fail on zero.
    const int columnas = std::max(1, guion.columnas);
    const int fila = indice_ / columnas + paso.y();
    // Row and column are checked apart, so a step never wraps. With 3 columns, cell 4 is row 1,
    // column 1, and Right leads to 5; from 5, Right gives column 3 and stays, where adding 1 to
    // the index would land on the next row.
    const int columna = indice_ % columnas + paso.x();
    // At an edge the key is still the board's: nothing moves.
    if (fila < 0 || fila >= guion.filas || columna < 0 || columna >= columnas)
        return true;
    const int destino = fila * columnas + columna;
    editor_.seleccionarPanel(destino);
    salidas_.irACasilla(destino);
    return true;
}
