#include "tema/tema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminancia(const QColor &c)
{
    const auto lineal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
}

double contraste(const QColor &a, const QColor &b)
{
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const char *nombre(Brillo brillo)
{
    return brillo == Brillo::claro ? "claro" : "oscuro";
}

// Every text colour on the background the widgets paint it over reads at the
// normal-text level (4.5:1), in both brightnesses.
TEST(TemaTest, CadaTextoSeLeeSobreSuFondo)
{
    using C = Colores;
    struct Par
    {
        QColor C::*fondo, C::*texto;
    };
    const Par pares[] = {
        {&C::primario, &C::sobrePrimario},
        {&C::contenedorPrimario, &C::sobreContenedorPrimario},
        {&C::secundario, &C::sobreSecundario},
        {&C::contenedorSecundario, &C::sobreContenedorSecundario},
        {&C::terciario, &C::sobreTerciario},
        {&C::contenedorTerciario, &C::sobreContenedorTerciario},
        {&C::error, &C::sobreError},
        {&C::contenedorError, &C::sobreContenedorError},
        {&C::superficie, &C::sobreSuperficie},
        {&C::superficie, &C::sobreSuperficieVariante},
        {&C::superficie, &C::primario},
        {&C::superficie, &C::error},
        {&C::contenedorSuperficieMaximo, &C::sobreSuperficie},
        {&C::contenedorSuperficieMaximo, &C::sobreSuperficieVariante},
        {&C::superficieInversa, &C::sobreSuperficieInversa},
        {&C::superficieInversa, &C::primarioInverso},
    };
    for (const Brillo brillo : {Brillo::claro, Brillo::oscuro}) {
        SCOPED_TRACE(nombre(brillo));
        const Tema tema = temaZorbalin(brillo);
        for (std::size_t i = 0; i < std::size(pares); ++i) {
            SCOPED_TRACE(i);
            EXPECT_GE(contraste(tema.colores.*pares[i].fondo, tema.colores.*pares[i].texto), 4.5);
        }
        EXPECT_GE(contraste(tema.tarjeta.relleno, tema.colores.sobreSuperficie), 4.5);
        EXPECT_GE(contraste(tema.tarjeta.relleno, tema.colores.sobreSuperficieVariante), 4.5);
        EXPECT_GE(contraste(tema.aviso.fondo, tema.aviso.texto), 4.5);
        // A card stands out from the page it lies on, and its border from both.
        EXPECT_NE(tema.tarjeta.relleno, tema.colores.superficie);
        EXPECT_NE(tema.colores.contornoVariante, tema.tarjeta.relleno);
        EXPECT_NE(tema.colores.contornoVariante, tema.colores.superficie);
    }
}

// The light page is light with dark text, the dark one the other way round;
// the inverse surface (snackbars, tips) turns against the page.
TEST(TemaTest, ElClaroEsClaroYElOscuroOscuro)
{
    const Tema claro = temaZorbalin(Brillo::claro);
    const Tema oscuro = temaZorbalin(Brillo::oscuro);
    EXPECT_EQ(claro.brillo, Brillo::claro);
    EXPECT_EQ(oscuro.brillo, Brillo::oscuro);
    EXPECT_GT(luminancia(claro.colores.superficie), luminancia(claro.colores.sobreSuperficie));
    EXPECT_LT(luminancia(oscuro.colores.superficie), luminancia(oscuro.colores.sobreSuperficie));
    EXPECT_LT(luminancia(claro.colores.superficieInversa), luminancia(claro.colores.superficie));
    EXPECT_GT(luminancia(oscuro.colores.superficieInversa), luminancia(oscuro.colores.superficie));
    EXPECT_GT(luminancia(claro.tarjeta.relleno), luminancia(oscuro.tarjeta.relleno));
    // The dark scrim hides more of what lies under a dialog.
    EXPECT_GT(oscuro.colores.velo.alpha(), claro.colores.velo.alpha());
}

TEST(TemaTest, LosBrillosSoloDifierenEnEsquemaTarjetaYAviso)
{
    const Tema claro = temaZorbalin(Brillo::claro);
    Tema oscuro = temaZorbalin(Brillo::oscuro);
    EXPECT_EQ(oscuro.colores.primarioInverso, claro.colores.primario);
    // Only the brand's amber is shared; every other role changes with the brightness.
    for (std::size_t i = 0; i < rolesColor.size(); ++i) {
        SCOPED_TRACE(i);
        const bool compartido = rolesColor[i] == &Colores::secundario;
        EXPECT_EQ(oscuro.colores.*rolesColor[i] == claro.colores.*rolesColor[i], compartido);
    }
    EXPECT_NE(oscuro.tarjeta.relleno, claro.tarjeta.relleno);
    EXPECT_NE(oscuro.aviso.fondo, claro.aviso.fondo);
    oscuro.brillo = claro.brillo;
    oscuro.colores = claro.colores;
    oscuro.tarjeta.relleno = claro.tarjeta.relleno;
    oscuro.aviso.fondo = claro.aviso.fondo;
    EXPECT_EQ(oscuro, claro);
    // The family the design asks for; where it is missing the application picks a stand-in.
    EXPECT_EQ(claro.familiaLetra, QStringLiteral("Segoe UI"));
}

// Each channel of a blended colour lies halfway, rounded, between the two themes'.
void expectMitad(const QColor &medio, const QColor &a, const QColor &b)
{
    EXPECT_LE(std::abs(2 * medio.red() - a.red() - b.red()), 1);
    EXPECT_LE(std::abs(2 * medio.green() - a.green() - b.green()), 1);
    EXPECT_LE(std::abs(2 * medio.blue() - a.blue() - b.blue()), 1);
    EXPECT_LE(std::abs(2 * medio.alpha() - a.alpha() - b.alpha()), 1);
}

TEST(TemaTest, MezclarVaDeUnTemaAlOtro)
{
    const Tema claro = temaZorbalin(Brillo::claro);
    const Tema oscuro = temaZorbalin(Brillo::oscuro);
    EXPECT_EQ(mezclar(claro, oscuro, 0.0).colores, claro.colores);
    EXPECT_EQ(mezclar(claro, oscuro, 1.0), oscuro);
    EXPECT_EQ(mezclar(claro, oscuro, 7.0), oscuro);
    const Tema medio = mezclar(claro, oscuro, 0.5);
    for (std::size_t i = 0; i < rolesColor.size(); ++i) {
        SCOPED_TRACE(i);
        expectMitad(medio.colores.*rolesColor[i], claro.colores.*rolesColor[i], oscuro.colores.*rolesColor[i]);
    }
    expectMitad(medio.tarjeta.relleno, claro.tarjeta.relleno, oscuro.tarjeta.relleno);
    expectMitad(medio.aviso.fondo, claro.aviso.fondo, oscuro.aviso.fondo);
    // Rounding goes half up: surface FBF8F2 -> 14171D gives 888888, not 878787.
    EXPECT_EQ(medio.colores.superficie.rgba(), 0xFF888888u);
    // The scrim blends its alpha too (80 -> CC).
    EXPECT_EQ(medio.colores.velo.alpha(), 0xA6);
}

} // namespace
