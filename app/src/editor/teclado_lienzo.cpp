#include "editor/teclado_lienzo.h"

#include "editor/lienzo_panel.h"
#include "estado/estado_editor.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

// Keys that change the selected layer live; a run of one of them is one step.
enum class Vivo { mover, escalar, girar };

Qt::KeyboardModifiers modificadores(const QKeyEvent &tecla)
{
    // The keypad and the third level (AltGr on many layouts, for "[" and "]")
    // are part of typing a key, not a chord.
    return tecla.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

// Where a run is kept apart: Shift+R and R, a step and a long step, differ.
int claveRacha(const QKeyEvent &tecla)
{
    return tecla.key() | int(modificadores(tecla) & Qt::ShiftModifier);
}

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
    const Qt::KeyboardModifiers mods = modificadores(tecla);
    if (mods == (Qt::ControlModifier | Qt::AltModifier))
        return moverseEnTablero(tecla.key());
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    if (tecla.key() == Qt::Key_Tab || tecla.key() == Qt::Key_Backtab) {
        if (mods & Qt::ControlModifier)
            return false;
        return tabular(tecla.key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier));
    }
    return pulsarConCapa(tecla, mods);
}

void TecladoLienzo::soltar(const QKeyEvent &tecla)
{
    racha_.soltar(claveRacha(tecla));
}

bool TecladoLienzo::pulsarConCapa(const QKeyEvent &tecla, Qt::KeyboardModifiers mods)
{
    const CapaPtr capa = editor_.panelSeleccionado() == indice_ ? editor_.capaSeleccionada() : nullptr;
    if (!capa)
        return false;
    const QString &id = capa->id;
    const bool ctrl = mods & Qt::ControlModifier;
    if (ctrl) {
        if (tecla.key() != Qt::Key_D)
            return false;
        editor_.duplicarCapa(id);
        return true;
    }
    const double paso = mods & Qt::ShiftModifier ? kPasoLargo : kPaso;
    const auto vivo = [&](auto cambio) {
        racha_.pulsar(claveRacha(tecla), id);
        cambio();
        racha_.hecho();
        return true;
    };
    switch (tecla.key()) {
    case Qt::Key_Left: return vivo([&] { editor_.moverCapa(id, -paso, 0); });
    case Qt::Key_Right: return vivo([&] { editor_.moverCapa(id, paso, 0); });
    case Qt::Key_Up: return vivo([&] { editor_.moverCapa(id, 0, -paso); });
    case Qt::Key_Down: return vivo([&] { editor_.moverCapa(id, 0, paso); });
    case Qt::Key_Plus:
    case Qt::Key_Equal: return vivo([&] { editor_.escalarCapa(id, kFactorEscala); });
    case Qt::Key_Minus: return vivo([&] { editor_.escalarCapa(id, 1 / kFactorEscala); });
    case Qt::Key_R: {
        const double giro = mods & Qt::ShiftModifier ? -kGiro : kGiro;
        return vivo([&] { editor_.setRotacion(id, girar(capa->rotacion, giro)); });
    }
    case Qt::Key_H: editor_.setVoltear(id, !capa->voltear); return true;
    case Qt::Key_T:
        if (capa->tipo != TipoCapa::bocadillo)
            return false;
        editor_.siguienteCola(id);
        return true;
    case Qt::Key_BracketRight:
    case Qt::Key_BracketLeft: editor_.ordenarZ(id, tecla.key() == Qt::Key_BracketRight); return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace: editor_.eliminarCapa(id); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (capa->tipo != TipoCapa::bocadillo && capa->tipo != TipoCapa::texto)
            return false;
        editor_.empezarEdicionTexto(id);
        return true;
    case Qt::Key_Escape: editor_.seleccionarCapa(std::nullopt); return true;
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

bool TecladoLienzo::moverseEnTablero(int tecla)
{
    const Guion &guion = *editor_.guion();
    const int columnas = std::max(1, guion.columnas);
    int fila = indice_ / columnas;
    int columna = indice_ % columnas;
    switch (tecla) {
    case Qt::Key_Left: --columna; break;
    case Qt::Key_Right: ++columna; break;
    case Qt::Key_Up: --fila; break;
    case Qt::Key_Down: ++fila; break;
    default: return false;
    }
    // At an edge the key is still the board's: nothing moves.
    if (fila < 0 || fila >= guion.filas || columna < 0 || columna >= columnas)
        return true;
    const int destino = fila * columnas + columna;
    editor_.seleccionarPanel(destino);
    salidas_.irACasilla(destino);
    return true;
}
