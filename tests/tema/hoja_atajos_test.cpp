#include "tema/hoja_atajos.h"
#include "tema/tabla_acciones.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include <set>

namespace {

// A measure and its unit never part at the end of a line.
TEST(HojaAtajosTest, NingunaMedidaSeSeparaDeSuUnidad)
{
    const QRegularExpression partida(QStringLiteral("\\d[ \\t](%|°|pt\\b|px\\b)"));
    int medidas = 0;
    for (const TablaAcciones::Grupo &grupo : TablaAcciones::grupos())
        for (const TablaAcciones::Fila &fila : grupo.filas) {
            EXPECT_FALSE(partida.match(fila.descripcion).hasMatch()) << fila.descripcion.toStdString();
            medidas += fila.descripcion.contains(QStringLiteral("\u00a0%"));
        }
    EXPECT_GE(medidas, 3);
}

// Every group starts its actions at one distance from its keys, so the sheet
// reads as one table, however long each group's keys are.
TEST(HojaAtajosTest, LasTeclasDeTodosLosGruposTienenUnSoloAncho)
{
    QWidget pagina;
    pagina.resize(1400, 1000);
    pagina.show();
    HojaAtajos *hoja = HojaAtajos::abrir(&pagina);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hoja));
    std::set<QString> acciones;
    for (const TablaAcciones::Grupo &grupo : TablaAcciones::grupos())
        for (const TablaAcciones::Fila &fila : grupo.filas)
            acciones.insert(fila.descripcion);
    std::set<int> inicios;
    int vistas = 0;
    for (const QLabel *etiqueta : hoja->findChildren<QLabel *>()) {
        if (!acciones.contains(etiqueta->text()))
            continue;
        ++vistas;
        inicios.insert(etiqueta->x());
    }
    EXPECT_GT(vistas, 20);
    EXPECT_EQ(inicios.size(), 1u);
    delete hoja;
}

} // namespace
