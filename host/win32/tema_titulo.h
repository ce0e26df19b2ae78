#pragma once

#include <windows.h>

#include <dwmapi.h>

#include <optional>

// Whether the user has chosen dark apps: the REG_DWORD "AppsUseLightTheme"
// below HKEY_CURRENT_USER is 0. None when the value is missing or of another type.
std::optional<bool> appsEnOscuro();

using FijarAtributoVentana = HRESULT(WINAPI *)(HWND, DWORD, LPCVOID, DWORD);

// Makes the title bar dark or light as the user's setting says; leaves it as
// the system draws it when the setting cannot be read.
void actualizarTemaTitulo(HWND ventana, FijarAtributoVentana fijar = DwmSetWindowAttribute);

// Whether a top-level window message says that the system colours or the
// light/dark setting may have changed.
bool esCambioDeTema(UINT mensaje, LPARAM lparam);
