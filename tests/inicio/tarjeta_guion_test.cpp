/*
 * Checks the storyboard card from outside: by its accessible name, the signals it emits and the
 * pixels it renders. The date suite gives a card one stored date string per case and compares the
 * text that follows the title and panel count. The click test drives one shown card by mouse,
 * keyboard and menu, with a spy on each signal. The last test renders a card changed in place and
 * a card made in the final state, both on the same RenderizadorSvg, and compares the images.
 */
#include "inicio/tarjeta_guion.h"
#include "tema/aplicar_tema.h"
#include "tema/renderizador_svg.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <ostream>

namespace {

struct CasoFecha
{
    // Becomes the suffix of the generated test name, so it must be unique in the suite and hold
    // only letters, digits or underscores.
    const char *nombre;
    const char *actualizado;
    QString esperado;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter; an empty
// date is spelled out so that the case stays readable.
void PrintTo(const CasoFecha &caso, std::ostream *salida)
{
    *salida << "actualizado " << (*caso.actualizado ? caso.actualizado : "en blanco");
}

class FechaTest : public ::testing::TestWithParam<CasoFecha>
{
};

TEST_P(FechaTest, SegundaLineaDeLaTarjeta)
{
    RenderizadorSvg svg{Recursos()};
    TarjetaGuion tarjeta(svg);
    tarjeta.setResumen(
        {QStringLiteral("g1"), QStringLiteral("Título"), QString::fromUtf8(GetParam().actualizado), 1, {}});
    EXPECT_EQ(tarjeta.accessibleName(), QStringLiteral("Título, 1 casillas · ") + GetParam().esperado);
}

// Dates without an offset are expected as written, with the seconds cut and not rounded: 09:07:41
// gives 09:07. Those with Z or an offset are expected in local time, so their text is computed at
// run time; 09:07 at +05:30 is 03:37 UTC. Blank, unparseable and out-of-range dates give "sin
// fecha".
INSTANTIATE_TEST_SUITE_P(
    Actualizado, FechaTest,
    ::testing::Values(CasoFecha{"ConMicrosegundos", "2025-03-05T09:07:41.123456", QStringLiteral("05/03/2025 · 09:07")},
                      CasoFecha{"FinDeAno", "2025-12-31T23:59:59", QStringLiteral("31/12/2025 · 23:59")},
                      CasoFecha{"AnoDeTresCifras", "0987-01-02T00:00:00", QStringLiteral("02/01/0987 · 00:00")},
                      CasoFecha{"EnUtc", "2025-03-05T09:07:00Z",
                                QDateTime(QDate(2025, 3, 5), QTime(9, 7), Qt::UTC)
                                    .toLocalTime()
                                    .toString(QStringLiteral("dd/MM/yyyy · HH:mm"))},
                      CasoFecha{"ConDesfase", "2025-03-05T09:07:00+05:30",
                                QDateTime(QDate(2025, 3, 5), QTime(3, 37), Qt::UTC)
                                    .toLocalTime()
                                    .toString(QStringLiteral("dd/MM/yyyy · HH:mm"))},
                      CasoFecha{"Vacia", "", QStringLiteral("sin fecha")},
                      CasoFecha{"Palabra", "ayer", QStringLiteral("sin fecha")},
                      CasoFecha{"MesImposible", "2025-13-45T10:00:00", QStringLiteral("sin fecha")}),
    [](const auto &info) { return std::string(info.param.nombre); });

TEST(TarjetaTest, ClicTecladoYMenu)
{
    RenderizadorSvg svg{Recursos()};
    TarjetaGuion tarjeta(svg);
    tarjeta.resize(320, TarjetaGuion::kAlto);
    tarjeta.setResumen({QStringLiteral("g1"), QStringLiteral("Uno"), QString(), 6, {}});
    tarjeta.show();
    QSignalSpy abrir(&tarjeta, &TarjetaGuion::alAbrir);
    QSignalSpy renombrar(&tarjeta, &TarjetaGuion::alRenombrar);
    QSignalSpy duplicar(&tarjeta, &TarjetaGuion::alDuplicar);
    QSignalSpy borrar(&tarjeta, &TarjetaGuion::alBorrar);

    // The click and the Return key must each open the card once, which makes the count 2.
    QTest::mouseClick(&tarjeta, Qt::LeftButton, {}, QPoint(100, 60));
    QTest::keyClick(&tarjeta, Qt::Key_Return);
    EXPECT_EQ(abrir.count(), 2);

    // The options button opens the menu instead of the storyboard.
    QTest::mouseClick(tarjeta.botonOpciones(), Qt::LeftButton);
    EXPECT_EQ(abrir.count(), 2);
    // The menu is a popup of its own, so it is reached through the application.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList textos;
    for (QAction *a : menu->actions())
        textos << a->text();
    EXPECT_EQ(textos, (QStringList{QStringLiteral("Renombrar"), QStringLiteral("Duplicar"), QStringLiteral("Borrar")}));
    // Index 1 is "Duplicar" in the order just checked. Triggering the action directly does not
    // dismiss the popup, so it is closed by hand.
    menu->actions()[1]->trigger();
    menu->close();
    EXPECT_EQ(duplicar.count(), 1);
    EXPECT_EQ(renombrar.count() + borrar.count(), 0);
    EXPECT_EQ(tarjeta.botonOpciones()->accessibleName(), QStringLiteral("Opciones"));
    EXPECT_EQ(tarjeta.accessibleName(), QStringLiteral("Uno, 6 casillas · sin fecha"));
}

} // namespace

// Cards share drawn looks between them: a card whose palette turns dark, or
// whose art changes, must look exactly like a card made that way from the start.
TEST(TarjetaTest, UnaTarjetaQueCambiaSeVeComoUnaNuevaAsi)
{
    const QPalette clara = paletaDe(temaZorbalin(Brillo::claro));
    const QPalette oscura = paletaDe(temaZorbalin(Brillo::oscuro));
    ResumenProyecto r;
    r.titulo = QStringLiteral("Cuento");
    r.casillas = 6;
    r.fondos = {QStringLiteral("assets/escenas/playa.svg"), QString()};
    // One fixed size for each card makes the images comparable pixel by pixel; grab() renders a
    // widget that was not shown.
    const auto imagen = [](TarjetaGuion &t) {
        t.resize(320, TarjetaGuion::kAlto);
        return t.grab().toImage();
    };
    RenderizadorSvg svg{Recursos()};
    TarjetaGuion cambiada(svg);
    cambiada.setPalette(clara);
    cambiada.setResumen(r);
    const QImage enClaro = imagen(cambiada);
    cambiada.setPalette(oscura);
    TarjetaGuion nueva(svg);
    nueva.setPalette(oscura);
    nueva.setResumen(r);
    // Without this, the equality below would also hold for a card that ignores its palette.
    EXPECT_NE(imagen(cambiada), enClaro);
    EXPECT_EQ(imagen(cambiada), imagen(nueva));

    ResumenProyecto otro = r;
    // The same art moves from the first place to the second, so only the order tells the two looks
    // apart.
    otro.fondos = {QString(), QStringLiteral("assets/escenas/playa.svg")};
    cambiada.setResumen(otro);
    TarjetaGuion otraNueva(svg);
    otraNueva.setPalette(oscura);
    otraNueva.setResumen(otro);
    EXPECT_EQ(imagen(cambiada), imagen(otraNueva));
}
