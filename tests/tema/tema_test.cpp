#include "tema/tema.h"

#include <gtest/gtest.h>

namespace {

// Expected ARGB of every role, in the order of rolesColor: light, dark.
constexpr std::array<std::pair<QRgb, QRgb>, 27> esperados = {{
    {0xFF2B2D6E, 0xFFB9BCFF}, {0xFFFFFFFF, 0xFF16163E}, {0xFFE2E2F5, 0xFF2E3170}, {0xFF1C1E4A, 0xFFDEE0FF},
    {0xFFF2A33C, 0xFFF2A33C}, {0xFF15181E, 0xFF3A2500}, {0xFFFFE7C4, 0xFF5A3D00}, {0xFF4A2E00, 0xFFFFDFA8},
    {0xFF3E7C59, 0xFF8FD3AA}, {0xFFFFFFFF, 0xFF04301B}, {0xFFCDEBD8, 0xFF204F37}, {0xFF0B3A22, 0xFFCDEBD8},
    {0xFFB3261E, 0xFFF2B8B5}, {0xFFFFFFFF, 0xFF601410}, {0xFFF9DEDC, 0xFF8C1D18}, {0xFF410E0B, 0xFFF9DEDC},
    {0xFFFBF8F2, 0xFF14171D}, {0xFF15181E, 0xFFE7E3DA}, {0xFFEDE7DA, 0xFF262B34}, {0xFF4A4E5A, 0xFFB4B8C2},
    {0xFFB8B2A4, 0xFF5A6070}, {0xFFDDD7C9, 0xFF333A45}, {0x1F000000, 0xFF000000}, {0x80000000, 0xCC000000},
    {0xFF2A2D33, 0xFFE7E3DA}, {0xFFF3F0EA, 0xFF1A1D22}, {0xFFBFC2FF, 0xFF2B2D6E},
}};

TEST(TemaTest, CadaRolTieneSuColorEnAmbosBrillos)
{
    const Tema claro = temaZorbalin(Brillo::claro);
    const Tema oscuro = temaZorbalin(Brillo::oscuro);
    for (size_t i = 0; i < rolesColor.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((claro.colores.*rolesColor[i]).rgba(), esperados[i].first);
        EXPECT_EQ((oscuro.colores.*rolesColor[i]).rgba(), esperados[i].second);
    }
    EXPECT_EQ(claro.tarjeta.relleno.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(oscuro.tarjeta.relleno.rgba(), 0xFF1B1F27u);
    EXPECT_EQ(claro.aviso.fondo.rgba(), 0xFF15181Eu);
    EXPECT_EQ(oscuro.aviso.fondo.rgba(), 0xFF2A3040u);
}

TEST(TemaTest, LosBrillosSoloDifierenEnEsquemaTarjetaYAviso)
{
    const Tema claro = temaZorbalin(Brillo::claro);
    Tema oscuro = temaZorbalin(Brillo::oscuro);
    EXPECT_EQ(oscuro.colores.primarioInverso, claro.colores.primario);
    EXPECT_NE(oscuro.colores, claro.colores);
    oscuro.brillo = claro.brillo;
    oscuro.colores = claro.colores;
    oscuro.tarjeta.relleno = claro.tarjeta.relleno;
    oscuro.aviso.fondo = claro.aviso.fondo;
    EXPECT_EQ(oscuro, claro);
    EXPECT_EQ(claro.familiaLetra, QStringLiteral("Segoe UI"));
    EXPECT_EQ(claro.campo.bordeFoco, 1.6);
    EXPECT_EQ(claro.retardoAyudaMs, 450);
}

TEST(TemaTest, MezclarVaDeUnTemaAlOtro)
{
    const Tema claro = temaZorbalin(Brillo::claro);
    const Tema oscuro = temaZorbalin(Brillo::oscuro);
    EXPECT_EQ(mezclar(claro, oscuro, 0.0).colores, claro.colores);
    EXPECT_EQ(mezclar(claro, oscuro, 1.0), oscuro);
    EXPECT_EQ(mezclar(claro, oscuro, 7.0), oscuro);
    const Tema medio = mezclar(claro, oscuro, 0.5);
    // Surface FBF8F2 -> 14171D: every channel halfway, rounded.
    EXPECT_EQ(medio.colores.superficie.rgba(), 0xFF888888u);
    // Scrim 80000000 -> CC000000 blends its alpha too.
    EXPECT_EQ(medio.colores.velo.alpha(), 0xA6);
    EXPECT_EQ(medio.tarjeta.relleno.rgba(), qRgba(0x8D, 0x8F, 0x93, 0xFF));
}

} // namespace
