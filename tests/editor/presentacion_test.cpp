/*
 * Opens the full-screen presentation over an editor page and checks how it moves, lays out its
 * panel, describes itself to a screen reader and plays by time. It is opened either with F5 on the
 * page or directly with Presentacion::abrir when a test needs a given shape. Keys go to the open
 * presentation, which then reports its panel index through actual(). The editor's state is shared
 * with it, so one test compares that state before and after.
 */
#include "entorno_pagina.h"

#include "editor/barra_superior.h"
#include "editor/presentacion.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QToolButton>

namespace {

// Finds the presentation as a child of the page, so abierta() is null while none is open. tecla
// looks it up again for each key and therefore needs one to be open.
class PresentacionTest : public EntornoPagina
{
protected:
    Presentacion *abierta() const { return pagina->findChild<Presentacion *>(); }

    void tecla(Qt::Key k) { QTest::keyClick(abierta(), k); }
};

TEST_F(PresentacionTest, F5PresentaYLasTeclasRecorrenLasCasillasSinTocarElEditor)
{
    abrir();
    estado().seleccionarPanel(2);
    lienzo(2)->setFocus();
    const GuionPtr antes = estado().guion();
    const std::size_t pasos = estado().pilaDeshacer().size();

    QToolButton *boton = pagina->barra()->botonPresentar();
    EXPECT_EQ(boton->accessibleName(), QStringLiteral("Presentar"));
    EXPECT_EQ(boton->toolTip(), QStringLiteral("Presentar (F5)"));
    QTest::keyClick(lienzo(2), Qt::Key_F5);
    // A QPointer turns null when its object is deleted, which lets the end of the test see that
    // Escape destroyed the presentation and did not just hide it.
    const QPointer<Presentacion> p = abierta();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isFullScreen());
    EXPECT_EQ(p->screen(), pagina->screen());
    // The show starts at the first panel even though panel 2 is selected in the editor.
    EXPECT_EQ(p->actual(), 0);

    // Each key is paired with the panel it must lead to, starting from 0. With six panels the ends
    // hold: Right at 5 stays at 5, and Left at 0 stays at 0, with no wrapping round.
    const std::pair<Qt::Key, int> recorrido[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Space, 2},  {Qt::Key_PageDown, 3}, {Qt::Key_End, 5},  {Qt::Key_Right, 5},
        {Qt::Key_Left, 4},  {Qt::Key_PageUp, 3}, {Qt::Key_Home, 0},     {Qt::Key_Left, 0},
    };
    for (const auto &[k, casilla] : recorrido) {
        tecla(k);
        EXPECT_EQ(p->actual(), casilla) << k;
        EXPECT_EQ(p->lienzo()->indice(), casilla) << k;
    }
    QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(p->actual(), 1);
    // A click on the panel itself goes on too, and selects nothing in the editor.
    QTest::mouseClick(p, Qt::LeftButton, {}, p->marcoPanel().center());
    EXPECT_EQ(p->actual(), 2);

    tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(p);
    // This compares the pointers, so replacing the storyboard with an equal copy would fail too.
    EXPECT_EQ(estado().guion(), antes);
    EXPECT_EQ(estado().pilaDeshacer().size(), pasos);
    EXPECT_EQ(estado().panelSeleccionado(), 2);
    EXPECT_FALSE(estado().capaSeleccionadaId());
}

TEST_F(PresentacionTest, ElPanelCabeEnteroConSuFormaYLaNotaDebajoSeOculta)
{
    abrir();
    const double forma = double(lienzo(0)->width()) / lienzo(0)->height();
    Presentacion *p = Presentacion::abrir(estado(), svg, forma, pagina.get(), 0);
    const QRect conNota = p->marcoPanel();
    EXPECT_TRUE(p->rect().contains(conNota));
    EXPECT_NEAR(double(conNota.width()) / conNota.height(), forma, 0.01);
    EXPECT_EQ(p->lienzo()->geometry(), conNota);
    // On a wide screen the height limits the panel: the notes' room is then its own.
    p->showNormal();
    p->resize(1200, 600);
    const QRect ancho = p->marcoPanel();
    EXPECT_EQ(ancho.height(), 600 - 2 * Presentacion::kMargen - Presentacion::kAltoNota);
    tecla(Qt::Key_N);
    EXPECT_FALSE(p->notasVisibles());
    EXPECT_EQ(p->marcoPanel().height(), 600 - 2 * Presentacion::kMargen) << "without notes the panel takes their room";
    EXPECT_NEAR(double(p->marcoPanel().width()) / p->marcoPanel().height(), forma, 0.01);
    EXPECT_EQ(p->lienzo()->geometry(), p->marcoPanel());
    p->close();
}

TEST_F(PresentacionTest, UnLectorDePantallaOyeLasCapasYLaNota)
{
    abrir();
    Presentacion *p = Presentacion::abrir(estado(), svg, 1.3, pagina.get(), 0);
    EXPECT_EQ(p->accessibleName(), QStringLiteral("Casilla 1 de 6"));
    const QString descripcion = p->accessibleDescription();
    EXPECT_TRUE(descripcion.contains(QStringLiteral("Hola"))) << descripcion.toStdString();
    EXPECT_TRUE(descripcion.endsWith(QStringLiteral("Nota: Plano general"))) << descripcion.toStdString();
    tecla(Qt::Key_End);
    EXPECT_EQ(p->accessibleName(), QStringLiteral("Casilla 6 de 6"));
    // The last panel has neither layers nor a note, so a fixed phrase takes the place of an empty
    // description.
    EXPECT_EQ(p->accessibleDescription(), QStringLiteral("Casilla vacía"));
    p->close();
}

// P starts and stops playing. Each panel stays for its own duration in seconds, and the last one
// ends the run where it is.
TEST_F(PresentacionTest, PReproduceCadaCasillaSuDuracionYPausa)
{
    abrir();
    estado().cambiarDuracion(0, 0.5);
    estado().cambiarDuracion(1, 0.5);
    Presentacion *p = Presentacion::abrir(estado(), svg, 1.3, pagina.get(), 0);
    QElapsedTimer reloj;
    reloj.start();
    tecla(Qt::Key_P);
    EXPECT_TRUE(p->reproduciendo());
    esperarHasta([p] { return p->actual() == 1; });
    EXPECT_EQ(p->actual(), 1);
    // The clock starts before the key, so the measured time includes the whole half second; the 50
    // ms of slack allow for a timer that fires slightly early.
    EXPECT_GE(reloj.elapsed(), 450) << "the first panel keeps its half second";
    tecla(Qt::Key_P);
    EXPECT_FALSE(p->reproduciendo());
    QElapsedTimer enPausa;
    enPausa.start();
    // Longer than the panel's half second, unless it goes on meanwhile.
    esperarQuePase(enPausa, 700, [p] { return p->actual() != 1; });
    EXPECT_EQ(p->actual(), 1) << "paused";
    tecla(Qt::Key_End);
    tecla(Qt::Key_P);
    // Playing from the last panel must stop by itself with the index still at 5, not return to the
    // first.
    esperarHasta([p] { return !p->reproduciendo(); });
    EXPECT_EQ(p->actual(), 5);
    EXPECT_FALSE(p->reproduciendo()) << "the last panel ends the sequence";
    p->close();
}

} // namespace
