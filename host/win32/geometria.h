#pragma once

#include <windows.h>

// A window's place and outer size in physical pixels.
struct GeometriaVentana
{
    int x;
    int y;
    int ancho;
    int alto;
    bool operator==(const GeometriaVentana &) const = default;
};

// Origin and outer size given in logical units at 96 DPI, scaled to dpi and
// cut towards zero, as CreateWindowExW takes them.
GeometriaVentana geometriaEnDpi(POINT origen, SIZE tamano, UINT dpi);

// The effective DPI of the monitor nearest to a point; 96 when Windows cannot tell.
UINT dpiMonitorCercano(POINT punto);
