#include "tema/tema.h"

#include <algorithm>

namespace {

QColor argb(QRgb valor)
{
    return QColor::fromRgba(valor);
}

Colores coloresClaros()
{
    return {
        argb(0xFF2B2D6E), argb(0xFFFFFFFF), argb(0xFFE2E2F5), argb(0xFF1C1E4A),
        argb(0xFFF2A33C), argb(0xFF15181E), argb(0xFFFFE7C4), argb(0xFF4A2E00),
        argb(0xFF3E7C59), argb(0xFFFFFFFF), argb(0xFFCDEBD8), argb(0xFF0B3A22),
        argb(0xFFB3261E), argb(0xFFFFFFFF), argb(0xFFF9DEDC), argb(0xFF410E0B),
        argb(0xFFFBF8F2), argb(0xFF15181E), argb(0xFFEDE7DA), argb(0xFF4A4E5A),
        argb(0xFFB8B2A4), argb(0xFFDDD7C9), argb(0x1F000000), argb(0x80000000),
        argb(0xFF2A2D33), argb(0xFFF3F0EA), argb(0xFFBFC2FF),
    };
}

Colores coloresOscuros()
{
    return {
        argb(0xFFB9BCFF), argb(0xFF16163E), argb(0xFF2E3170), argb(0xFFDEE0FF),
        argb(0xFFF2A33C), argb(0xFF3A2500), argb(0xFF5A3D00), argb(0xFFFFDFA8),
        argb(0xFF8FD3AA), argb(0xFF04301B), argb(0xFF204F37), argb(0xFFCDEBD8),
        argb(0xFFF2B8B5), argb(0xFF601410), argb(0xFF8C1D18), argb(0xFFF9DEDC),
        argb(0xFF14171D), argb(0xFFE7E3DA), argb(0xFF262B34), argb(0xFFB4B8C2),
        argb(0xFF5A6070), argb(0xFF333A45), argb(0xFF000000), argb(0xCC000000),
        argb(0xFFE7E3DA), argb(0xFF1A1D22), argb(0xFF2B2D6E),
    };
}

QColor mezclarColor(const QColor &a, const QColor &b, double t)
{
    const auto canal = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()),
                  canal(a.alpha(), b.alpha()));
}

} // namespace

Tema temaZorbalin(Brillo brillo)
{
    const bool oscuro = brillo == Brillo::oscuro;
    Tema tema;
    tema.brillo = brillo;
    tema.colores = oscuro ? coloresOscuros() : coloresClaros();
    tema.tarjeta.relleno = argb(oscuro ? 0xFF1B1F27 : 0xFFFFFFFF);
    tema.aviso.fondo = argb(oscuro ? 0xFF2A3040 : 0xFF15181E);
    return tema;
}

Tema mezclar(const Tema &a, const Tema &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    Tema tema = b;
    for (QColor Colores::*rol : rolesColor)
        tema.colores.*rol = mezclarColor(a.colores.*rol, b.colores.*rol, t);
    tema.tarjeta.relleno = mezclarColor(a.tarjeta.relleno, b.tarjeta.relleno, t);
    tema.aviso.fondo = mezclarColor(a.aviso.fondo, b.aviso.fondo, t);
    tema.aviso.texto = mezclarColor(a.aviso.texto, b.aviso.texto, t);
    return tema;
}
