#pragma once

#include <windows.h>

// The program's icon resource, as the resource script numbers it.
constexpr int kIconoPrograma = 101;

struct IconosVentana
{
    HICON grande = nullptr;
    HICON pequeno = nullptr;
};

// The icon resource in the sizes Windows asks for the task switcher and the
// title bar; both null when the module has no such icon.
IconosVentana cargarIconosVentana(HINSTANCE modulo = GetModuleHandleW(nullptr), int recurso = kIconoPrograma);

// Gives a window the program's icon; false when there is none to give.
bool setIconoVentana(HWND ventana);
