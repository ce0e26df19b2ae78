#pragma once

#include "win32_window.h"

#include "datos/estado_almacen.h"

class BaseDatos;

// The main window: hosts the application's root view as its only content and
// comes up together with its first drawn frame.
class EngineWindow : public Win32Window
{
public:
    EngineWindow(BaseDatos &baseDatos, EstadoAlmacen estadoAlmacen);

protected:
    bool onCreate() override;

private:
    BaseDatos &baseDatos_;
    EstadoAlmacen estadoAlmacen_;
};
