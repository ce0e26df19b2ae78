/*
 * Checks how the window's starting position and size grow with the monitor's DPI, 96 being the
 * unscaled case.
 */
#include "geometria.h"

#include <gtest/gtest.h>

namespace {

struct Caso
{
    UINT dpi;
    GeometriaVentana esperada;
};

void PrintTo(const Caso &caso, std::ostream *salida)
{
    *salida << caso.dpi << " DPI";
}

class GeometriaInicialTest : public testing::TestWithParam<Caso>
{
};

TEST_P(GeometriaInicialTest, ScalesAndCutsTowardsZero)
{
    EXPECT_EQ(geometriaEnDpi(POINT{10, 10}, SIZE{1440, 900}, GetParam().dpi), GetParam().esperada);
}

// At 120 DPI the factor is 1.25, so 10 becomes 12.5 and is cut to 12; at 168 it is 17.5, cut to
// 17.
INSTANTIATE_TEST_SUITE_P(Casos, GeometriaInicialTest,
                         testing::Values(Caso{96, {10, 10, 1440, 900}}, Caso{120, {12, 12, 1800, 1125}},
                                         Caso{144, {15, 15, 2160, 1350}}, Caso{168, {17, 17, 2520, 1575}},
                                         Caso{192, {20, 20, 2880, 1800}}),
                         [](const testing::TestParamInfo<Caso> &info) {
                             return std::to_string(info.param.dpi) + "Dpi";
                         });

TEST(MonitorCercanoTest, AlwaysGivesAUsableDpi)
{
    // The value depends on the machine running the test, so only the lower bound is fixed.
    EXPECT_GE(dpiMonitorCercano(POINT{10, 10}), 96u);
}

} // namespace
