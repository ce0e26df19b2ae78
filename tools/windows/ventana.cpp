// A small console program for checks under Wine: finds the visible top-level
// window with a given title and tells its outer rectangle, its monitor's work
// area and DPI ("medir"), or asks it to close as its close button does
// ("cerrar"). Exit code 2 when no such window exists.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

struct Busqueda
{
    std::wstring titulo;
    HWND hallada = nullptr;
};

BOOL CALLBACK mirar(HWND ventana, LPARAM dato)
{
    auto *busqueda = reinterpret_cast<Busqueda *>(dato);
    wchar_t titulo[256] = {};
    GetWindowTextW(ventana, titulo, 256);
    if (IsWindowVisible(ventana) && busqueda->titulo == titulo) {
        busqueda->hallada = ventana;
        return FALSE;
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: ventana medir|cerrar TITULO\n");
        return 1;
    }
    // Physical pixels, as the window's own process sees them.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    Busqueda busqueda{argv[2]};
    EnumWindows(mirar, reinterpret_cast<LPARAM>(&busqueda));
    if (!busqueda.hallada)
        return 2;
    if (std::wstring(argv[1]) == L"cerrar") {
        PostMessageW(busqueda.hallada, WM_CLOSE, 0, 0);
        return 0;
    }
    RECT r{};
    GetWindowRect(busqueda.hallada, &r);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(busqueda.hallada, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &t = monitor.rcWork;
    std::printf("ventana %ld %ld %ld %ld trabajo %ld %ld %ld %ld dpi %u\n", r.left, r.top, r.right - r.left,
                r.bottom - r.top, t.left, t.top, t.right - t.left, t.bottom - t.top, GetDpiForWindow(busqueda.hallada));
    return 0;
}
