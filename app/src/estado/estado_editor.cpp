/*
 * Holds the open document, the selection and the undo and redo stacks. A change replaces guion_
 * with a new document: registrarPaso() first stores the current pointer, then the new one goes in,
 * and _marcarSucio() starts the save timer and tells the listeners. Undo and redo move whole
 * documents between the stacks and end in _postHistorial(). The selected panel must stay within
 * the board, because panelActivo() throws otherwise.
 */
#include "estado/estado_editor.h"

#include <algorithm>

EstadoEditor::EstadoEditor(BaseDatos &baseDatos, QObject *parent)
    : QObject(parent)
    , baseDatos_(baseDatos)
    , guion_(Guion::nuevo())
{
    temporizador_.setSingleShot(true);
    connect(&temporizador_, &QTimer::timeout, this, &EstadoEditor::autoguardar);
}

const PanelPtr &EstadoEditor::panelActivo() const
{
    return guion_->paneles.at(std::size_t(panelSeleccionado_));
}

CapaPtr EstadoEditor::capaSeleccionada() const
{
    return capaEn(*panelActivo(), capaSeleccionadaId_);
}

// Must run before guion_ is replaced, since it stores the document as it is now. Beyond the limit
// the oldest step is lost, and any new step ends the chance to redo.
void EstadoEditor::registrarPaso()
{
    pilaDeshacer_.push_back(guion_);
    if (pilaDeshacer_.size() > kMaximoDeshacer)
        pilaDeshacer_.pop_front();
    pilaRehacer_.clear();
}

void EstadoEditor::_mutar(GuionPtr nuevo)
{
    registrarPaso();
    guion_ = std::move(nuevo);
    _marcarSucio();
}

void EstadoEditor::_marcarSucio()
{
    sucio_ = true;
    // guardar() compares this count before and after its write to notice a change made meanwhile.
    ++cambios_;
    // Starting a running timer sets it back, so a burst of changes is saved once, after the last
    // of them.
    temporizador_.start(kEsperaTrasCambioMs);
    emit cambiado();
}

// Records a step without changing the document. Called before a drag, it makes the many changes
// without history that follow one single undo.
void EstadoEditor::capturaHistorial()
{
    registrarPaso();
    emit cambiado();
}

void EstadoEditor::deshacer()
{
    if (pilaDeshacer_.empty())
        return;
    // The top of the stack is copied into guion_ before it is popped.
    pilaRehacer_.push_back(std::exchange(guion_, pilaDeshacer_.back()));
    pilaDeshacer_.pop_back();
    _postHistorial();
}

void EstadoEditor::rehacer()
{
    if (pilaRehacer_.empty())
        return;
    pilaDeshacer_.push_back(std::exchange(guion_, pilaRehacer_.back()));
    pilaRehacer_.pop_back();
    _postHistorial();
}

void EstadoEditor::restaurar(GuionPtr version)
{
    GuionPtr nuevo = ediciones::restaurar(*guion_, *version);
    // Not _mutar: listeners must find the selection inside the new board.
    registrarPaso();
    guion_ = std::move(nuevo);
    limitarPanelSeleccionado();
    capaSeleccionadaId_.reset();
    capaEnEdicion_.reset();
    _marcarSucio();
}

void EstadoEditor::_postHistorial()
{
    sucio_ = true;
    ++cambios_;
    limitarPanelSeleccionado();
    // The selected layer may not exist in the document just brought back.
    capaSeleccionadaId_.reset();
    capaEnEdicion_.reset();
    temporizador_.start(kEsperaTrasHistorialMs);
    emit cambiado();
}

void EstadoEditor::limitarPanelSeleccionado()
{
    const int ultimo = int(guion_->paneles.size()) - 1;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    panelSeleccionado_ = std::clamp(panelSeleccionado_, 0, std::max(0, ultimo));
}

void EstadoEditor::soltar()
{
    temporizador_.stop();
    // A write still running may fail afterwards and restart the timer: it writes nothing then.
    disconnect(&temporizador_, nullptr, this, nullptr);
    disconnect(this, &EstadoEditor::cambiado, nullptr, nullptr);
}

void EstadoEditor::seleccionarPanel(int indice)
{
    if (indice == panelSeleccionado_ || guion_->paneles.empty())
        return;
    panelSeleccionado_ = std::clamp(indice, 0, int(guion_->paneles.size()) - 1);
    // A layer belongs to one panel, so its selection and text editing end with the change of
    // panel.
    capaSeleccionadaId_.reset();
    capaEnEdicion_.reset();
    emit cambiado();
}

void EstadoEditor::seleccionarCapa(const std::optional<QString> &id)
{
    if (id == capaSeleccionadaId_)
        return;
    capaSeleccionadaId_ = id;
    capaEnEdicion_.reset();
    emit cambiado();
}

// The step is taken once, here; setTextoVivo() records none, so one undo takes back all the
// typing.
void EstadoEditor::empezarEdicionTexto(const QString &id)
{
    registrarPaso();
    capaSeleccionadaId_ = id;
    capaEnEdicion_ = id;
    emit cambiado();
}

void EstadoEditor::terminarEdicionTexto()
{
    if (!capaEnEdicion_)
        return;
    capaEnEdicion_.reset();
    emit cambiado();
}
