#pragma once

#include "editor/racha_teclas.h"

#include <QPoint>

#include <functional>

enum class Accion;
class EstadoEditor;
class QKeyEvent;

// The keys of a panel canvas that holds the keyboard focus, as TablaAcciones
// binds them: the selected layer is moved, scaled, turned, mirrored,
// restacked, copied, deleted or written in; Tab walks the panel's layers;
// Ctrl+Alt and an arrow go to the next panel of the board. Every change goes
// through the editor state, and a run of one key is one undo step (RachaTeclas).
class TecladoLienzo
{
public:
    static constexpr double kPaso = 0.01;
    static constexpr double kPasoLargo = 0.05;
    static constexpr double kFactorEscala = 1.1;
    static constexpr double kGiro = 15;

    struct Salidas
    {
        // Tab past either end of the panel's layers: the focus moves on.
        std::function<void(bool adelante)> salir;
        // The panel selection moved to another cell, which should take the focus.
        std::function<void(int indice)> irACasilla;
    };

    TecladoLienzo(EstadoEditor &editor, int indice, Salidas salidas);

    // Whether the key was the canvas's.
    bool pulsar(const QKeyEvent &tecla);
    void soltar(const QKeyEvent &tecla);

private:
    bool conCapa(Accion accion, const QKeyEvent &tecla);
    bool tabular(bool adelante);
    bool moverseEnTablero(QPoint paso);

    EstadoEditor &editor_;
    int indice_;
    Salidas salidas_;
    RachaTeclas racha_;
};
