/*
 * Decides whether the program needs a console of its own and points the standard streams at it,
 * reaching the system through replaceable functions.
 */
#include "consola.h"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>

OperacionesConsola operacionesConsolaSistema()
{
    return {
        [] { return AttachConsole(ATTACH_PARENT_PROCESS) != FALSE; },
        [] { return IsDebuggerPresent() != FALSE; },
        [] { return AllocConsole() != FALSE; },
        [](int descriptor) {
            FILE *flujo = descriptor == 1 ? stdout : stderr;
            return std::freopen("CONOUT$", "w", flujo) != nullptr;
        },
        [](int descriptor) { _dup2(_fileno(stdout), descriptor); },
        [] { std::ios::sync_with_stdio(); },
    };
}

void prepararConsola(const OperacionesConsola &sistema)
{
    // The order matters: a console is created only after attaching has failed and a debugger is
    // found.
    if (sistema.adjuntarPadre() || !sistema.hayDepurador() || !sistema.crearConsola())
        return;
    // Output goes first, since an error stream that cannot be reopened copies its descriptor.
    for (const int descriptor : {1, 2})
        if (!sistema.reabrir(descriptor))
            sistema.duplicarSalida(descriptor);
    sistema.sincronizar();
}
