/*
 * Finds a monitor's DPI and scales logical window geometry by it, 96 being scale 1.
 */
#include "geometria.h"

#include <shellscalingapi.h>

GeometriaVentana geometriaEnDpi(POINT origen, SIZE tamano, UINT dpi)
{
    const double escala = dpi / 96.0;
    // At 144 DPI the scale is 1.5, so 101 becomes 151 and -101 becomes -151.
    const auto escalar = [escala](LONG logico) { return static_cast<int>(logico * escala); };
    return {escalar(origen.x), escalar(origen.y), escalar(tamano.cx), escalar(tamano.cy)};
}

UINT dpiMonitorCercano(POINT punto)
{
    HMONITOR monitor = MonitorFromPoint(punto, MONITOR_DEFAULTTONEAREST);
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiX == 0)
        return 96;
    return dpiX;
}
