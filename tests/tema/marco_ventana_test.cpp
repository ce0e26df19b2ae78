/*
 * Checks that a window's wished position and size are fitted into a screen's work area: moved when
 * it sticks out, shrunk when it is too large. Cases come from a table whose names become the test
 * names.
 */
#include "tema/marco_ventana.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Caso
{
    const char *nombre;
    QRect trabajo;
    QRect esperado;
};

void PrintTo(const Caso &caso, std::ostream *salida)
{
    const QRect &t = caso.trabajo;
    *salida << "trabajo " << t.width() << " x " << t.height() << " en " << t.x() << ", " << t.y();
}

// The main window asks for 1440 × 900 at (10, 10); work areas as a screen
// reports them in logical units (a 1920 × 1080 screen at 150 % is 1280 × 720).
const Caso kCasos[] = {
    {"cabe", QRect(0, 0, 1920, 1040), QRect(10, 10, 1440, 900)},
    {"justo", QRect(0, 0, 1450, 910), QRect(10, 10, 1440, 900)},
    {"se_sale_y_se_acerca", QRect(0, 0, 1445, 905), QRect(5, 5, 1440, 900)},
    {"pantalla_pequena", QRect(0, 0, 1366, 728), QRect(0, 0, 1366, 728)},
    {"escala_150", QRect(0, 0, 1280, 680), QRect(0, 0, 1280, 680)},
    {"barra_arriba", QRect(0, 48, 1920, 1032), QRect(10, 48, 1440, 900)},
    {"pantalla_a_la_izquierda", QRect(-1600, 0, 1600, 860), QRect(-1440, 0, 1440, 860)},
};

class MarcoVentanaTest : public testing::TestWithParam<Caso>
{
};

TEST_P(MarcoVentanaTest, CabeEnElAreaDeTrabajo)
{
    // For the 1445 x 905 area the wished right edge is 1450, 5 too far, so x drops from 10 to 5.
    // For the screen at -1600, x becomes -1440 so the window ends at 0, and the height is cut from
    // 900 to 860.
    const QRect marco = marcoVentana(QPoint(10, 10), QSize(1440, 900), GetParam().trabajo);
    EXPECT_EQ(marco, GetParam().esperado);
    EXPECT_TRUE(GetParam().trabajo.contains(marco));
}

INSTANTIATE_TEST_SUITE_P(Casos, MarcoVentanaTest, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nombre); });

} // namespace
