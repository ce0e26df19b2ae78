#pragma once

#include <functional>

// What the console rule asks of the system, so that a test can play the
// system's part.
struct OperacionesConsola
{
    std::function<bool()> adjuntarPadre;
    std::function<bool()> hayDepurador;
    std::function<bool()> crearConsola;
    // Reopens the standard stream of descriptor 1 or 2 on the new console.
    std::function<bool(int descriptor)> reabrir;
    // Makes descriptor a copy of the standard output's descriptor.
    std::function<void(int descriptor)> duplicarSalida;
    std::function<void()> sincronizar;
};

OperacionesConsola operacionesConsolaSistema();

// Started from a console, the program writes to it; started from the desktop
// it has none. Only under a debugger without a parent console does it open
// its own and point the standard streams at it.
void prepararConsola(const OperacionesConsola &sistema = operacionesConsolaSistema());
