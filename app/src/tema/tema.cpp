/*
 * Builds the light and dark themes and the blends between them. temaZorbalin() fills a Tema from
 * one of two fixed palettes, and mezclar() interpolates two finished themes colour by colour.
 * Themes are returned by value and no state is kept between calls.
 */
#include "tema/tema.h"

#include <algorithm>

namespace {

// fromRgba() keeps the alpha byte, which the QColor constructor taking a QRgb ignores. The light
// shadow 0x1F000000 depends on it: alpha 31 of 255, about 12 %, instead of solid black.
QColor argb(QRgb valor)
{
    return QColor::fromRgba(valor);
}

Colores coloresClaros()
{
    return {
        .primario = argb(0xFF2B2D6E),
        .sobrePrimario = argb(0xFFFFFFFF),
        .contenedorPrimario = argb(0xFFE2E2F5),
        .sobreContenedorPrimario = argb(0xFF1C1E4A),
        .secundario = argb(0xFFF2A33C),
        .sobreSecundario = argb(0xFF15181E),
        .contenedorSecundario = argb(0xFFFFE7C4),
        .sobreContenedorSecundario = argb(0xFF4A2E00),
        .terciario = argb(0xFF3E7C59),
        .sobreTerciario = argb(0xFFFFFFFF),
        .contenedorTerciario = argb(0xFFCDEBD8),
        .sobreContenedorTerciario = argb(0xFF0B3A22),
        .error = argb(0xFFB3261E),
        .sobreError = argb(0xFFFFFFFF),
        .contenedorError = argb(0xFFF9DEDC),
        .sobreContenedorError = argb(0xFF410E0B),
        .superficie = argb(0xFFFBF8F2),
        .sobreSuperficie = argb(0xFF15181E),
        .contenedorSuperficieMaximo = argb(0xFFEDE7DA),
        .sobreSuperficieVariante = argb(0xFF4A4E5A),
        .contorno = argb(0xFFB8B2A4),
        .contornoVariante = argb(0xFFDDD7C9),
        .sombra = argb(0x1F000000),
        .velo = argb(0x80000000),
        .superficieInversa = argb(0xFF2A2D33),
        .sobreSuperficieInversa = argb(0xFFF3F0EA),
        .primarioInverso = argb(0xFFBFC2FF),
    };
}

// Both palettes must set the same roles, since a blend pairs them one to one. A role equal in
// both, like .secundario, stays still throughout a blend.
Colores coloresOscuros()
{
    return {
        .primario = argb(0xFFB9BCFF),
        .sobrePrimario = argb(0xFF16163E),
        .contenedorPrimario = argb(0xFF2E3170),
        .sobreContenedorPrimario = argb(0xFFDEE0FF),
        .secundario = argb(0xFFF2A33C),
        .sobreSecundario = argb(0xFF3A2500),
        .contenedorSecundario = argb(0xFF5A3D00),
        .sobreContenedorSecundario = argb(0xFFFFDFA8),
        .terciario = argb(0xFF8FD3AA),
        .sobreTerciario = argb(0xFF04301B),
        .contenedorTerciario = argb(0xFF204F37),
        .sobreContenedorTerciario = argb(0xFFCDEBD8),
        .error = argb(0xFFF2B8B5),
        .sobreError = argb(0xFF601410),
        .contenedorError = argb(0xFF8C1D18),
        .sobreContenedorError = argb(0xFFF9DEDC),
        .superficie = argb(0xFF14171D),
        .sobreSuperficie = argb(0xFFE7E3DA),
        .contenedorSuperficieMaximo = argb(0xFF262B34),
        .sobreSuperficieVariante = argb(0xFFB4B8C2),
        .contorno = argb(0xFF5A6070),
        .contornoVariante = argb(0xFF333A45),
        .sombra = argb(0xFF000000),
        .velo = argb(0xCC000000),
        .superficieInversa = argb(0xFFE7E3DA),
        .sobreSuperficieInversa = argb(0xFF1A1D22),
        .primarioInverso = argb(0xFF2B2D6E),
    };
}

QColor mezclarColor(const QColor &a, const QColor &b, double t)
{
    // Adding 0.5 before truncating rounds to the nearest value: from 255 to 22 at 0.5 gives 138.5,
    // then 139. With t between 0 and 1 the ends come out exact and no channel leaves 0 to 255.
    const auto canal = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(canal(a.red(), b.red()), canal(a.green(), b.green()), canal(a.blue(), b.blue()),
                  canal(a.alpha(), b.alpha()));
}

} // namespace

Tema temaZorbalin(Brillo brillo)
{
    const bool oscuro = brillo == Brillo::oscuro;
    // Members not assigned below, such as aviso.texto, keep the defaults of Tema.
    Tema tema;
    tema.brillo = brillo;
    tema.colores = oscuro ? coloresOscuros() : coloresClaros();
    tema.tarjeta.relleno = argb(oscuro ? 0xFF1B1F27 : 0xFFFFFFFF);
    tema.aviso.fondo = argb(oscuro ? 0xFF2A3040 : 0xFF15181E);
    return tema;
}

Tema mezclar(const Tema &a, const Tema &b, double t)
{
    // A t outside the range could push channels past 0 to 255, which makes a QColor invalid.
    t = std::clamp(t, 0.0, 1.0);
    // Whatever is not mixed below comes from b at once, brillo included, even when t is 0. A
    // colour role missing from rolesColor would jump in the same way.
    Tema tema = b;
    for (QColor Colores::*rol : rolesColor)
        tema.colores.*rol = mezclarColor(a.colores.*rol, b.colores.*rol, t);
    // These colours lie outside Colores, so the loop over its roles does not reach them and each
    // needs its own line.
    tema.tarjeta.relleno = mezclarColor(a.tarjeta.relleno, b.tarjeta.relleno, t);
    tema.aviso.fondo = mezclarColor(a.aviso.fondo, b.aviso.fondo, t);
    tema.aviso.texto = mezclarColor(a.aviso.texto, b.aviso.texto, t);
    return tema;
}
