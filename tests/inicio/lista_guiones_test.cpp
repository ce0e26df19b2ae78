/*
 * Checks the scrolling list of storyboards on its own, with invented summaries in place of a
 * store. Each test hands summaries to setProyectos, then resizes, scrolls or drags the list and
 * looks at the cards it can reach by index. A card exists for an index only while that index is in
 * or near view, so tarjeta() may return null and the same widget may later show another
 * storyboard. The fixture shows the list before the test body runs, since layout and mouse events
 * need a visible widget.
 */
#include "inicio/lista_guiones.h"
#include "inicio/tarjeta_guion.h"
#include "tema/renderizador_svg.h"

#include "esperar.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// The id, the title and the position all carry the same number k, so a test can tell which summary
// a card holds. Date and cell count are fixed to make the spoken name predictable.
std::vector<ResumenProyecto> resumenes(int n)
{
    std::vector<ResumenProyecto> lista;
    for (int k = 0; k < n; ++k)
        lista.push_back({QStringLiteral("g%1").arg(k),
                         QStringLiteral("Guion %1").arg(k),
                         QStringLiteral("2025-03-05T09:07:00"),
                         6,
                         {}});
    return lista;
}

class ListaTest : public ::testing::Test
{
protected:
    ListaTest()
    {
        lista.resize(1440, 832);
        lista.show();
    }
    // Declared before the list, which is built with it and must be destroyed first.
    RenderizadorSvg svg{Recursos()};
    ListaGuiones lista{svg};
};

TEST_F(ListaTest, ColumnasSegunElAncho)
{
    lista.setProyectos(resumenes(3));
    // The grid is inset 32 px at each side: W = width - 64.
    for (const auto &[ancho, columnas] :
         {std::pair{64 + 100, 1}, std::pair{64 + 336, 1}, std::pair{64 + 337, 2}, std::pair{64 + 1376, 5}}) {
        // The expected counts agree with W / 336 rounded up: 336 gives 1, 337 gives 2, and 1376 /
        // 336 = 4.1 gives 5. The height plays no part in the count.
        lista.resize(ancho, 2000);
        EXPECT_EQ(lista.columnas(), columnas) << ancho;
    }
    lista.resize(64 + 1376, 2000);
    const TarjetaGuion *a = lista.tarjeta(0);
    const TarjetaGuion *b = lista.tarjeta(1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->height(), 208);
    // QRect::right() is the last pixel inside the card, x + width - 1, so one more is taken off to
    // count only the empty pixels between the two.
    EXPECT_EQ(b->x() - a->geometry().right() - 1, 16);
    // Five columns leave four gaps: (1376 - 64) / 5 = 262.4. Widgets have whole widths, hence the
    // tolerance of 1.
    EXPECT_NEAR(a->width(), (1376 - 4 * 16) / 5.0, 1);
}

TEST_F(ListaTest, MilGuionesSoloCreanLasTarjetasALaVista)
{
    lista.setProyectos(resumenes(1000));
    lista.show();
    const int enPantalla = int(lista.findChildren<TarjetaGuion *>().size());
    // Five columns, about four rows in 832 px.
    EXPECT_LE(enPantalla, 5 * 5);
    EXPECT_NE(lista.tarjeta(0), nullptr);

    lista.verticalScrollBar()->setValue(lista.verticalScrollBar()->maximum());
    EXPECT_EQ(lista.tarjeta(0), nullptr);
    ASSERT_NE(lista.tarjeta(999), nullptr);
    EXPECT_EQ(lista.tarjeta(999)->resumen().titulo, QStringLiteral("Guion 999"));
    // findChildren counts hidden cards too, so this bounds all the cards ever kept, not just those
    // in view. Scrolling may add one row of five at most.
    EXPECT_LE(int(lista.findChildren<TarjetaGuion *>().size()), enPantalla + 5);

    // Cards scrolled out are not read as the storyboards they showed.
    for (TarjetaGuion *t : lista.findChildren<TarjetaGuion *>())
        EXPECT_EQ(!t->isHidden(), !t->accessibleName().isEmpty()) << t->accessibleName().toStdString();

    // A card brought back into view shows its own storyboard, whatever it showed before.
    lista.verticalScrollBar()->setValue(0);
    EXPECT_EQ(lista.tarjeta(7)->accessibleName(), QStringLiteral("Guion 7, 6 casillas · 05/03/2025 · 09:07"));
    EXPECT_EQ(lista.tarjeta(7)->resumen().id, QStringLiteral("g7"));
    QSignalSpy abrir(&lista, &ListaGuiones::abrir);
    QTest::mouseClick(lista.tarjeta(7), Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_EQ(abrir.count(), 1);
    EXPECT_EQ(abrir[0][0].toInt(), 7);
}

TEST_F(ListaTest, TirarHaciaAbajoRefresca)
{
    int refrescos = 0;
    lista.setAlRefrescar([&refrescos]() -> QCoro::Task<> {
        ++refrescos;
        co_return;
    });
    lista.setProyectos(resumenes(2));
    lista.show();
    QSignalSpy abrir(&lista, &ListaGuiones::abrir);
    TarjetaGuion *tarjeta = lista.tarjeta(0);
    // The press lands on a card, so the moves go to the card and the list must still see the pull.
    // The pointer travels from y = 20 to 160, 140 px, in small steps as a hand would.
    QTest::mousePress(tarjeta, Qt::LeftButton, {}, QPoint(40, 20));
    for (int y = 30; y <= 160; y += 10)
        QTest::mouseMove(tarjeta, QPoint(40, y));
    QTest::mouseRelease(tarjeta, Qt::LeftButton, {}, QPoint(40, 160));
    EXPECT_EQ(refrescos, 1);
    EXPECT_EQ(abrir.count(), 0) << "a pull is not a click on the card";

    // A short pull is let go without refreshing.
    QTest::mousePress(lista.viewport(), Qt::LeftButton, {}, QPoint(700, 700));
    // Only 20 px of travel, too little to count as a pull.
    QTest::mouseMove(lista.viewport(), QPoint(700, 720));
    QTest::mouseRelease(lista.viewport(), Qt::LeftButton, {}, QPoint(700, 720));
    EXPECT_EQ(refrescos, 1);
}

} // namespace
