/*
 * Checks a passing notice shown over a window: where it sits, how long it stays, how it wraps and
 * whether it is announced to assistive tools. The tests call AvisoTransitorio::mostrar with a
 * widget and read the geometry and text of the notice it returns. A window keeps a single notice,
 * so a later call changes the one an earlier pointer refers to.
 */
#include "tema/aviso_transitorio.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Lives outside the tests because the accessibility update handler is a plain function pointer and
// cannot capture a local list.
QList<QObject *> alertas;

void registrarAlerta(QAccessibleEvent *evento)
{
    if (evento->type() == QAccessible::Alert)
        alertas << evento->object();
}

TEST(AvisoTransitorioTest, UnoPorVentanaAbajoEnElCentroYSeVa)
{
    QWidget ventana;
    ventana.resize(800, 600);
    auto *capa = new QVBoxLayout(&ventana);
    auto *boton = new QPushButton(QStringLiteral("Exportar"));
    capa->addWidget(boton);
    ventana.show();

    // Called with the button, yet the notice must attach to the window around it. The 60000 ms
    // keep it from expiring during the checks.
    AvisoTransitorio *aviso =
        AvisoTransitorio::mostrar(boton, QStringLiteral("No se pudo exportar: disco lleno"), 60000);
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->parentWidget(), &ventana);
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->accessibleName(), QStringLiteral("No se pudo exportar: disco lleno"));
    EXPECT_NEAR(aviso->geometry().center().x(), 400, 1);
    // A 24-pixel margin puts its lower edge at 576; the + 1 is there because QRect::bottom() is
    // the last row inside.
    EXPECT_EQ(aviso->geometry().bottom() + 1, 600 - 24);

    // A second notice replaces the first, with its own text and time.
    EXPECT_EQ(AvisoTransitorio::mostrar(&ventana, QStringLiteral("Guardado"), 50), aviso);
    EXPECT_EQ(ventana.findChildren<AvisoTransitorio *>().size(), 1);
    EXPECT_EQ(aviso->text(), QStringLiteral("Guardado"));
    // Holds only if the second call's 50 ms took the place of the 60000 still pending.
    EXPECT_TRUE(QTest::qWaitFor([aviso] { return !aviso->isVisible(); }, 2000));

    // It follows the window's size.
    AvisoTransitorio::mostrar(&ventana, QStringLiteral("Hola"), 60000);
    ventana.resize(500, 400);
    QApplication::processEvents();
    EXPECT_NEAR(aviso->geometry().center().x(), 250, 1);
    EXPECT_EQ(aviso->geometry().bottom() + 1, 400 - 24);
}

TEST(AvisoTransitorioTest, TextoLargoSeParteEnLineasDentroDeLaVentana)
{
    QWidget ventana;
    ventana.resize(420, 300);
    ventana.show();
    // Kept as a number, since the next call changes this same widget.
    const int unaLinea = AvisoTransitorio::mostrar(&ventana, QStringLiteral("Guardado"))->height();
    AvisoTransitorio *aviso = AvisoTransitorio::mostrar(
        &ventana,
        QStringLiteral("No hay arte instalado, así que el ejemplo saldría vacío. Revisa que la carpeta "
                       "assets/ llegó con la instalación."));
    // With a margin at both sides, a 420-pixel window leaves at most 372 for the text.
    EXPECT_LE(aviso->width(), 420 - 2 * 24);
    EXPECT_GE(aviso->x(), 24);
    EXPECT_GE(aviso->height(), unaLinea + aviso->fontMetrics().height()) << "wrapped onto more lines";
}

TEST(AvisoTransitorioTest, SeAnunciaALosLectoresDePantalla)
{
    QAccessible::installUpdateHandler(registrarAlerta);
    QAccessible::setActive(true);
    if (!QAccessible::isActive()) {
        QAccessible::installUpdateHandler(nullptr);
        GTEST_SKIP() << "this platform has no accessibility bridge";
    }
    alertas.clear();
    QWidget ventana;
    ventana.show();
    AvisoTransitorio *aviso = AvisoTransitorio::mostrar(&ventana, QStringLiteral("Guardado"));
    // Removed before the assertion, so later tests do not add events to the list.
    QAccessible::installUpdateHandler(nullptr);
    EXPECT_TRUE(alertas.contains(aviso));
}

} // namespace
