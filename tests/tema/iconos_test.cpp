/*
 * Checks icons that are drawn as text: a ligature font turns a name such as "add" into a single
 * glyph, which icono paints in a given colour. The fixture loads the font from the source data
 * folder first; the last test wants the opposite state, where no font has been loaded. The loaded
 * family is shared by the whole process, so the order of the tests matters.
 */
#include "tema/iconos.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QTextLayout>

namespace {

class IconosTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(cargarIconos(Recursos(QStringLiteral(ZORBALIN_DATOS_FUENTE)))); }
};

// Counts pixels more than half opaque, which leaves out the faint anti-aliased edge.
int pixelesOpacos(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 128;
    return n;
}

TEST_F(IconosTest, ElNombreSeConvierteEnUnSoloGlifo)
{
    const QString familia = familiaIconos();
    ASSERT_FALSE(familia.isEmpty());
    // Ligatures turn "dark_mode" into one glyph; without them it would be nine letters.
    for (const QString &nombre : {QStringLiteral("add"), QStringLiteral("dark_mode"), QStringLiteral("more_horiz")}) {
        QFont letra(familia);
        letra.setPixelSize(24);
        QTextLayout texto(nombre, letra);
        texto.beginLayout();
        texto.createLine();
        texto.endLayout();
        const QList<QGlyphRun> tramos = texto.glyphRuns();
        // More than one run would mean that the name was split, for instance between two fonts.
        ASSERT_EQ(tramos.size(), 1);
        EXPECT_EQ(tramos.first().glyphIndexes().size(), 1) << nombre.toStdString();
    }
}

TEST_F(IconosTest, DibujaElGlifoEnSuColor)
{
    const QIcon mas = icono(QStringLiteral("add"), Qt::red, 24);
    ASSERT_FALSE(mas.isNull());
    const QImage img = mas.pixmap(QSize(24, 24), 2.0).toImage();
    EXPECT_EQ(img.size(), QSize(48, 48));
    // A plus: solid in the middle, empty in the corners.
    EXPECT_GT(pixelesOpacos(img), 100);
    // At ratio 2 the 24-unit icon is 48 pixels wide, so (24, 24) is its centre.
    EXPECT_EQ(img.pixelColor(24, 24).rgb(), QColor(Qt::red).rgb());
    EXPECT_EQ(qAlpha(img.pixel(2, 2)), 0);

    const QImage luna = icono(QStringLiteral("dark_mode"), Qt::red, 24).pixmap(QSize(24, 24)).toImage();
    EXPECT_NE(luna, mas.pixmap(QSize(24, 24)).toImage());
}

TEST(IconosSinFuenteTest, SinLaFuenteNoHayIconoEnLetras)
{
    // A font loaded by an earlier test stays for the process, and the state wanted here can no
    // longer be reached.
    if (!familiaIconos().isEmpty())
        GTEST_SKIP() << "the font is already loaded in this run";
    EXPECT_FALSE(cargarIconos(Recursos(QStringLiteral("/nonexistent"))));
    EXPECT_TRUE(icono(QStringLiteral("add"), Qt::red, 24).isNull());
}

} // namespace
