/*
 * Builds the startup failure text, finds the program's folder and shows the message with plain
 * Win32 calls, so it works without the toolkit.
 */
#include "aviso_arranque.h"

#include <windows.h>

std::wstring textoFalloArranque(const std::string &detalle)
{
    std::wstring texto = L"Zorbalín no puede arrancar: falta o está dañado un archivo del programa "
                         L"(el complemento de pantalla de Windows, platforms\\qwindows.dll, junto a "
                         L"Zorbalin.exe). Vuelve a instalar Zorbalín; tus guiones no se han tocado.";
    if (detalle.empty())
        return texto;
    // With no flags, invalid UTF-8 becomes replacement characters instead of failing, so the
    // detail still appears.
    const int largo = MultiByteToWideChar(CP_UTF8, 0, detalle.data(), static_cast<int>(detalle.size()), nullptr, 0);
    std::wstring ancho(static_cast<size_t>(largo), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, detalle.data(), static_cast<int>(detalle.size()), ancho.data(), largo);
    return texto + L"\n\nDetalle: " + ancho;
}

std::wstring carpetaPrograma()
{
    std::wstring ruta(32768, L'\0');
    // The returned length leaves out the terminator and trims the buffer to the path; C:\Z\a.exe
    // then yields C:\Z.
    ruta.resize(GetModuleFileNameW(nullptr, ruta.data(), static_cast<DWORD>(ruta.size())));
    return ruta.substr(0, ruta.find_last_of(L"\\/"));
}

void avisarFalloArranque(const std::wstring &texto)
{
    MessageBoxW(nullptr, texto.c_str(), L"Zorbalín", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
