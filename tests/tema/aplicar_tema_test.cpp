#include "tema/aplicar_tema.h"
#include "tema/hoja_estilo.h"
#include "tema/tema.h"

#include <gtest/gtest.h>

#include <array>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

QStringList avisosQt;

// Qt reports a style sheet it cannot parse as a warning and then ignores it.
void guardarAviso(QtMsgType, const QMessageLogContext &, const QString &mensaje)
{
    if (mensaje.contains(QStringLiteral("style"), Qt::CaseInsensitive) || mensaje.contains(QStringLiteral("parse")))
        avisosQt << mensaje;
}

class AplicarTemaTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        qApp->setPalette(QPalette());
    }
};

TEST(HojaEstiloTest, NoQuedanMarcasSinRellenar)
{
    for (Brillo brillo : {Brillo::claro, Brillo::oscuro}) {
        const QString hoja = hojaEstilo(temaZorbalin(brillo));
        EXPECT_FALSE(hoja.contains(QRegularExpression(QStringLiteral("\\{[a-zA-Z]+\\}"))));
    }
}

TEST_F(AplicarTemaTest, QtAceptaLaHojaYElEstiloTomaElRetardo)
{
    avisosQt.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(guardarAviso);
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    capa->addWidget(new QPushButton(QStringLiteral("Uno")));
    capa->addWidget(new QLineEdit);
    ventana.show();
    const Tema oscuro = temaZorbalin(Brillo::oscuro);
    aplicarTema(*qApp, oscuro);
    QApplication::processEvents();
    qInstallMessageHandler(anterior);
    EXPECT_TRUE(avisosQt.isEmpty()) << avisosQt.join(u'\n').toStdString();

    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 450);
    // The window paints the theme's page, not the style's own grey.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), oscuro.colores.superficie);
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), oscuro.colores.sobreSuperficie);
    EXPECT_EQ(ventana.grab().toImage().pixelColor(0, 0), oscuro.colores.superficie);
    EXPECT_EQ(QApplication::font().pixelSize(), 14);
    // Segoe UI or its stand-in: a real sans-serif, never an empty family.
    EXPECT_FALSE(QFontInfo(QApplication::font()).family().isEmpty());
}

// Paints the field and reads the colours across its left border, halfway down.
std::array<QColor, 3> bordeIzquierdo(QLineEdit &campo)
{
    const QImage img = campo.grab().toImage();
    const int y = img.height() / 2;
    return {img.pixelColor(0, y), img.pixelColor(1, y), img.pixelColor(2, y)};
}

// The focused border is drawn in the primary colour, two pixels wide (the
// theme's 1.6 rounds up); the idle one is one pixel of the outline variant.
TEST_F(AplicarTemaTest, ElFocoPintaElBordeEnPrimario)
{
    for (Brillo brillo : {Brillo::claro, Brillo::oscuro}) {
        SCOPED_TRACE(brillo == Brillo::claro ? "claro" : "oscuro");
        const Tema tema = temaZorbalin(brillo);
        aplicarTema(*qApp, tema);
        QWidget ventana;
        auto *capa = new QVBoxLayout(&ventana);
        auto *campo = new QLineEdit;
        auto *otro = new QLineEdit;
        capa->addWidget(campo);
        capa->addWidget(otro);
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));

        otro->setFocus();
        QApplication::processEvents();
        const auto reposo = bordeIzquierdo(*campo);
        campo->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(campo->hasFocus());
        const auto enfocado = bordeIzquierdo(*campo);

        const QRgb primario = tema.colores.primario.rgb();
        EXPECT_EQ(enfocado[0].rgb(), primario);
        EXPECT_EQ(enfocado[1].rgb(), primario);
        EXPECT_NE(enfocado[2].rgb(), primario);
        EXPECT_NE(reposo[0].rgb(), primario);
        // The idle border blends the outline-variant over the translucent fill.
        EXPECT_LT(std::abs(reposo[0].red() - tema.colores.contornoVariante.red()), 12);
        EXPECT_NE(reposo[1], reposo[0]);
    }
}

// Qt's tip label is a top-level widget of its own: it shows the theme only
// when both the sheet and the tip palette carry it.
TEST_F(AplicarTemaTest, LasAyudasSiguenAlTema)
{
    for (Brillo brillo : {Brillo::claro, Brillo::oscuro, Brillo::claro}) {
        SCOPED_TRACE(brillo == Brillo::claro ? "claro" : "oscuro");
        aplicarTema(*qApp, temaZorbalin(brillo));
        QWidget ventana;
        ventana.resize(200, 100);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        QToolTip::showText(ventana.mapToGlobal(QPoint(10, 10)), QStringLiteral("Negro"), &ventana);
        QLabel *ayuda = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                ayuda = qobject_cast<QLabel *>(w);
        ASSERT_TRUE(ayuda);
        const QImage imagen = ayuda->grab().toImage();
        const QColor fondo = imagen.pixelColor(imagen.width() / 2, 2);
        const QColor superficie = temaZorbalin(brillo).colores.superficie;
        // A tip is read against the page it floats over: the dark page gets a
        // dark tip, lifted from the surface but never light.
        if (brillo == Brillo::oscuro) {
            EXPECT_LT(fondo.lightness(), 90) << qPrintable(fondo.name());
            EXPECT_GT(fondo.lightness(), superficie.lightness()) << qPrintable(fondo.name());
        }
        EXPECT_EQ(ayuda->palette().color(QPalette::ToolTipBase), fondo) << qPrintable(fondo.name());
        QToolTip::hideText();
    }
}

} // namespace
