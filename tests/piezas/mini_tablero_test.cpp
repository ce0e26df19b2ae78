/*
 * Checks how a miniature board splits its box into child cells for a given number of casillas. The
 * parameterised test recovers columns and rows by collecting the distinct x and y positions of the
 * cells, then measures the last cell against a 300 x 140 box. A second test covers an empty path
 * among the given ones. Both build the board over a RenderizadorSvg with a rootless Recursos, so
 * geometry and stored paths are what they examine, not drawn art.
 */
#include "piezas/celda.h"
#include "piezas/mini_tablero.h"
#include "tema/renderizador_svg.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

namespace {

std::vector<QString> seisFondos()
{
    std::vector<QString> f;
    for (int k = 0; k < 6; ++k)
        f.push_back(QStringLiteral("assets/escenas/%1.svg").arg(k));
    return f;
}

struct CasoMiniatura
{
    int casillas, columnas, filas;
};

void PrintTo(const CasoMiniatura &caso, std::ostream *salida)
{
    *salida << caso.casillas << " casillas en " << caso.columnas << " x " << caso.filas;
}

class MiniaturaTest : public ::testing::TestWithParam<CasoMiniatura>
{
};

TEST_P(MiniaturaTest, ColumnasFilasYCeldasDeRelleno)
{
    const CasoMiniatura caso = GetParam();
    RenderizadorSvg svg{Recursos()};
    MiniTablero mini(svg);
    mini.resize(300, 140);
    // Six paths are passed whatever the count. With 5 casillas the 2 x 3 grid has a sixth cell,
    // and that filler still holds path 5; with 9, cells 6 to 8 have none left.
    mini.setDatos(caso.casillas, seisFondos());
    const QList<Celda *> celdas = mini.findChildren<Celda *>();
    ASSERT_EQ(celdas.size(), caso.columnas * caso.filas);
    std::set<int> xs, ys;
    for (int k = 0; k < celdas.size(); ++k) {
        const Celda *c = celdas[k];
        xs.insert(c->x());
        ys.insert(c->y());
        // Six paths at most: later cells, drawn or not, show the placeholder.
        EXPECT_EQ(c->ruta().isEmpty(), k >= 6) << k;
    }
    EXPECT_EQ(int(xs.size()), caso.columnas);
    // The case for 0 casillas says 0 x 1, which gives the right product above, but without cells
    // no y was collected, so the expected count of rows drops to 0.
    EXPECT_EQ(int(ys.size()), caso.columnas == 0 ? 0 : caso.filas);
    if (!celdas.isEmpty()) {
        // The cells fill the box with 6-px gaps.
        EXPECT_EQ(celdas.back()->geometry().right(), 299);
        // QRect::bottom() is top + height - 1, so a cell that reaches the end of a 140-pixel box
        // reports 139.
        EXPECT_EQ(celdas.back()->geometry().bottom(), 139);
        if (caso.columnas > 1) {
            EXPECT_EQ(celdas[1]->x() - celdas[0]->geometry().right() - 1, 6);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casillas, MiniaturaTest,
                         ::testing::Values(CasoMiniatura{0, 0, 1}, CasoMiniatura{1, 1, 1}, CasoMiniatura{2, 2, 1},
                                           CasoMiniatura{4, 2, 2}, CasoMiniatura{5, 2, 3}, CasoMiniatura{6, 3, 2},
                                           CasoMiniatura{9, 3, 3}),
                         [](const auto &info) { return "De" + std::to_string(info.param.casillas); });

TEST(MiniaturaTest, UnPanelSinFondoMuestraElMarcador)
{
    RenderizadorSvg svg{Recursos()};
    MiniTablero mini(svg);
    mini.setDatos(3, {QStringLiteral("assets/a.svg"), QString(), QStringLiteral("assets/c.svg")});
    const QList<Celda *> celdas = mini.findChildren<Celda *>();
    ASSERT_EQ(celdas.size(), 4);
    // The empty path keeps its place, so the third one stays at index 2 instead of sliding down.
    EXPECT_TRUE(celdas[1]->ruta().isEmpty());
    EXPECT_EQ(celdas[2]->ruta(), QStringLiteral("assets/c.svg"));
}

} // namespace
