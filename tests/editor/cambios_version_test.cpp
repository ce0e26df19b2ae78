/*
 * Checks the one-line Spanish text that cambiosDeVersion builds from a version's summary and the
 * summary of the version before it, through a table of cases.
 */
#include "editor/cambios_version.h"

#include <gtest/gtest.h>

namespace {

ResumenVersion resumen(const char *titulo, int filas, int columnas, int capas, std::uint64_t huella)
{
    return {
        .titulo = QString::fromUtf8(titulo), .filas = filas, .columnas = columnas, .capas = capas, .huella = huella};
}

} // namespace

TEST(CambiosVersionTest, DiceQueCambioDesdeLaVersionAnterior)
{
    const ResumenVersion base = resumen("Uno", 2, 3, 3, 1);
    const ResumenVersion danada{.huella = 3, .legible = false};
    struct Caso
    {
        ResumenVersion version;
        const ResumenVersion *anterior;
        const char *esperado;
    };
    // With no earlier version, or a damaged one, the text gives totals: 2 x 3 is "6 casillas".
    // Otherwise it gives differences: 3 x 3 after 2 x 3 is "3 casillas más". A 3 x 2 board still
    // has 6, so its layout is named instead, and a change in huella alone reads "Retoques".
    const std::vector<Caso> casos{
        {base, nullptr, "6 casillas · 3 capas"},
        {resumen("Uno", 1, 1, 1, 4), nullptr, "1 casilla · 1 capa"},
        {base, &danada, "6 casillas · 3 capas"},
        {danada, &base, "Versión dañada"},
        {base, &base, "Sin cambios"},
        {resumen("Uno", 2, 3, 3, 2), &base, "Retoques"},
        {resumen("Dos", 2, 3, 3, 2), &base, "Título «Dos»"},
        {resumen("Uno", 3, 3, 4, 2), &base, "3 casillas más · 1 capa más"},
        {resumen("Uno", 1, 3, 1, 2), &base, "3 casillas menos · 2 capas menos"},
        {resumen("Uno", 3, 2, 3, 2), &base, "Distribución 3 × 2"},
        {resumen("Dos", 2, 2, 2, 2), &base, "Título «Dos» · 2 casillas menos · 1 capa menos"},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(cambiosDeVersion(caso.version, caso.anterior).toStdString(), caso.esperado);
}
