#pragma once

#include "win32_window.h"

#include "datos/estado_almacen.h"

class BaseDatos;
class GuardiaCierre;
class RenderizadorSvg;

// The main window: hosts the application's root view as its only content and
// comes up together with its first drawn frame.
class EngineWindow : public Win32Window
{
public:
    EngineWindow(BaseDatos &baseDatos, RenderizadorSvg &svg, EstadoAlmacen estadoAlmacen);

    // Holds a close until the pending edits are stored; null before onCreate.
    GuardiaCierre *guardia() const { return guardia_; }

protected:
    bool onCreate() override;

private:
    BaseDatos &baseDatos_;
    RenderizadorSvg &svg_;
    GuardiaCierre *guardia_ = nullptr;
    EstadoAlmacen estadoAlmacen_;
};
