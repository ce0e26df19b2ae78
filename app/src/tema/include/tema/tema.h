#pragma once

#include <QColor>
#include <QString>

#include <array>

enum class Brillo { claro, oscuro };

// The colour roles of the scheme. Screens take every colour from here so that
// a theme change reaches the whole application at once.
struct Colores
{
    QColor primario, sobrePrimario, contenedorPrimario, sobreContenedorPrimario;
    QColor secundario, sobreSecundario, contenedorSecundario, sobreContenedorSecundario;
    QColor terciario, sobreTerciario, contenedorTerciario, sobreContenedorTerciario;
    QColor error, sobreError, contenedorError, sobreContenedorError;
    QColor superficie, sobreSuperficie, contenedorSuperficieMaximo, sobreSuperficieVariante;
    QColor contorno, contornoVariante, sombra, velo;
    QColor superficieInversa, sobreSuperficieInversa, primarioInverso;

    bool operator==(const Colores &) const = default;
};

// Every role, for code that treats them alike (blending, tests).
inline constexpr std::array<QColor Colores::*, 27> rolesColor = {
    &Colores::primario,
    &Colores::sobrePrimario,
    &Colores::contenedorPrimario,
    &Colores::sobreContenedorPrimario,
    &Colores::secundario,
    &Colores::sobreSecundario,
    &Colores::contenedorSecundario,
    &Colores::sobreContenedorSecundario,
    &Colores::terciario,
    &Colores::sobreTerciario,
    &Colores::contenedorTerciario,
    &Colores::sobreContenedorTerciario,
    &Colores::error,
    &Colores::sobreError,
    &Colores::contenedorError,
    &Colores::sobreContenedorError,
    &Colores::superficie,
    &Colores::sobreSuperficie,
    &Colores::contenedorSuperficieMaximo,
    &Colores::sobreSuperficieVariante,
    &Colores::contorno,
    &Colores::contornoVariante,
    &Colores::sombra,
    &Colores::velo,
    &Colores::superficieInversa,
    &Colores::sobreSuperficieInversa,
    &Colores::primarioInverso,
};

// All sizes are logical pixels.
struct Tarjeta
{
    QColor relleno;
    int radio = 14;
    int borde = 1; // in contornoVariante
    bool operator==(const Tarjeta &) const = default;
};

struct Boton
{
    int altoMinimo = 40;
    int margenHorizontal = 0;
    int radio = 10;
    int tamLetra = 14;
    int pesoLetra = 600;
    bool operator==(const Boton &) const = default;
};

struct Campo
{
    int margenHorizontal = 12;
    int margenVertical = 11;
    int radio = 9;
    double borde = 1.0; // contornoVariante when idle
    double bordeFoco = 1.6; // primario when focused
    double opacidadRelleno = 0.6; // of contenedorSuperficieMaximo
    bool operator==(const Campo &) const = default;
};

struct Divisor
{
    int grosor = 1;
    int espacio = 1;
    bool operator==(const Divisor &) const = default;
};

struct Aviso
{
    QColor fondo;
    QColor texto = Qt::white;
    int tamLetra = 14;
    int duracionMs = 4000;
    bool operator==(const Aviso &) const = default;
};

struct Tema
{
    Brillo brillo = Brillo::claro;
    Colores colores;
    QString familiaLetra = QStringLiteral("Segoe UI");
    int tamLetra = 14;
    Tarjeta tarjeta;
    Boton botonRelleno{.margenHorizontal = 18};
    Boton botonContorno{.margenHorizontal = 16};
    Campo campo;
    Divisor divisor;
    int retardoAyudaMs = 450;
    Aviso aviso;

    bool operator==(const Tema &) const = default;
};

// The complete theme for one brightness; no state, no side effects.
Tema temaZorbalin(Brillo brillo);

// The colours of a and b blended at t (0 gives a, 1 gives b); shapes and sizes
// are those of b. Drives the animated change between themes.
Tema mezclar(const Tema &a, const Tema &b, double t);
