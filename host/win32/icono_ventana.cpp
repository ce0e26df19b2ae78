/*
 * Loads the icon resource in two sizes and hands both to a window, as a pair or not at all.
 */
#include "icono_ventana.h"

namespace {

HICON cargarIcono(HINSTANCE modulo, int recurso, int lado)
{
    // LR_SHARED: the system keeps one copy per size and frees it with the module.
    return static_cast<HICON>(LoadImageW(modulo, MAKEINTRESOURCEW(recurso), IMAGE_ICON, lado, lado, LR_SHARED));
}

} // namespace

IconosVentana cargarIconosVentana(HINSTANCE modulo, int recurso)
{
    IconosVentana iconos{cargarIcono(modulo, recurso, GetSystemMetrics(SM_CXICON)),
                         cargarIcono(modulo, recurso, GetSystemMetrics(SM_CXSMICON))};
    // One missing size discards the other, so callers need to test only one handle.
    if (!iconos.grande || !iconos.pequeno)
        return {};
    return iconos;
}

bool setIconoVentana(HWND ventana)
{
    const IconosVentana iconos = cargarIconosVentana();
    if (!iconos.grande)
        return false;
    // The window does not take ownership, and shared handles need no DestroyIcon.
    SendMessageW(ventana, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(iconos.grande));
    SendMessageW(ventana, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(iconos.pequeno));
    return true;
}
