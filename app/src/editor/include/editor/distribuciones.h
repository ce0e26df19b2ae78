#pragma once

#include <QString>

#include <array>
#include <optional>

// One board layout the inspector offers.
struct Distribucion
{
    int filas;
    int columnas;
    const char16_t *nombre;

    // The name and the number of panels: "Cuadrícula 6 · 6 casillas".
    QString etiqueta() const;
};

// The ten layouts, in menu order.
inline constexpr std::array<Distribucion, 10> distribuciones = {{
    {1, 1, u"Tira 1"},
    {1, 2, u"Tira 2"},
    {1, 3, u"Tira 3"},
    {1, 4, u"Tira 4"},
    {1, 6, u"Tira 6"},
    {2, 2, u"Cuadrícula 4"},
    {2, 3, u"Cuadrícula 6"},
    {2, 4, u"Cuadrícula 8"},
    {3, 3, u"Cuadrícula 9"},
    {3, 4, u"Cuadrícula 12"},
}};

// The entry of a board of these rows and columns, if it is one of the ten.
std::optional<int> indiceDistribucion(int filas, int columnas);
