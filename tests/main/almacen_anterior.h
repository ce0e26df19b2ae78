#pragma once

#include "datos/base_datos.h"
#include "recursos/recursos.h"

#include "carpeta_temporal.h"

#include <gtest/gtest.h>

// A one-piece art pack and a store folder as a previous run left it, its
// catalog imported.
class AlmacenAnterior : public ::testing::Test
{
protected:
    AlmacenAnterior()
    {
        paquete.escribir(QStringLiteral("assets/catalogo.json"),
                         R"([{"id": "obj-mesa", "tipo": "objeto", "ruta": "assets/objetos/mesa.svg"}])");
        BaseDatos anterior(tmp.ruta(), recursos);
        anterior.importarAlArrancar().waitForFinished();
    }

    QString archivo() const { return tmp.archivo(QStringLiteral("zorbalin.db")); }

    CarpetaTemporal paquete;
    CarpetaTemporal tmp;
    Recursos recursos{paquete.ruta()};
};
