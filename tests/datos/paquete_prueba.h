#pragma once

#include "datos/almacen.h"
#include "recursos/recursos.h"

#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}

// Resources in a temporary folder, with a store in another one.
class PaquetePrueba : public ::testing::Test
{
protected:
    Recursos recursos() const { return Recursos(paquete.ruta()); }

    void generico(const char *json) const { paquete.escribir(QStringLiteral("assets/catalogo.json"), json); }
    void personajes(const char *json) const
    {
        paquete.escribir(QStringLiteral("assets/personajes/catalogo-personajes.json"), json);
    }

    CarpetaTemporal paquete;
    CarpetaTemporal datos;
    Almacen almacen{datos.ruta()};
    Conexion &db = almacen.abrir();
};
