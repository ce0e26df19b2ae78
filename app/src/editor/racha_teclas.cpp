#include "editor/racha_teclas.h"

#include "estado/estado_editor.h"

RachaTeclas::RachaTeclas(EstadoEditor &editor)
    : editor_(editor)
{
}

bool RachaTeclas::continua(int tecla, const QString &capa) const
{
    if (tecla != tecla_ || capa != capa_ || editor_.panelSeleccionado() != panel_)
        return false;
    if (!reloj_.isValid() || reloj_.elapsed() >= kPausaMs)
        return false;
    // An undo, a redo or any other edit since the last press ends the run:
    // its step would otherwise swallow or undo that edit.
    const auto &pila = editor_.pilaDeshacer();
    return editor_.guion() == dejado_ && !pila.empty() && pila.back() == inicio_;
}

void RachaTeclas::pulsar(int tecla, const QString &capa)
{
    if (!continua(tecla, capa)) {
        editor_.capturaHistorial();
        tecla_ = tecla;
        capa_ = capa;
        panel_ = editor_.panelSeleccionado();
        inicio_ = editor_.guion();
    }
    reloj_.restart();
}

void RachaTeclas::hecho()
{
    dejado_ = editor_.guion();
}

void RachaTeclas::soltar(int tecla)
{
    if (tecla == tecla_ && reloj_.isValid())
        reloj_.restart();
}
