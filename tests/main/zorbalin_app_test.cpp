/*
 * Checks the root view against a real store: the theme mode it starts in, the change from page to
 * page, and a close that stores pending edits first. ZorbalinAppTest holds the store and the
 * renderer; VentanaPrincipalTest adds the window, the root view and the close guard. A closing
 * test opens the storyboard "g", edits it, closes the window, waits until the guard is done and
 * reads the storyboard back from the store. Reads and saves finish asynchronously, so the helpers
 * process events before a test looks at the result.
 */
#include "guardia_cierre.h"
#include "senal_terminar.h"
#include "zorbalin_app.h"

#include "datos/base_datos.h"
#include "editor/barra_superior.h"
#include "editor/campo_confirmable.h"
#include "editor/lienzo_panel.h"
#include "editor/pagina_editor.h"
#include "estado/estado_editor.h"
#include "inicio/pagina_inicio.h"
#include "tema/renderizador_svg.h"
#include "tema/tema.h"

#include "almacen_controlado.h"
#include "carpeta_temporal.h"
#include "esperar.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QVBoxLayout>

#include <csignal>
#include <deque>

namespace {

class ZorbalinAppTest : public ::testing::Test
{
protected:
    CarpetaTemporal tmp;
    // Declared after tmp, so the store is closed before its folder goes.
    BaseDatos db{tmp.ruta()};
    RenderizadorSvg svg{Recursos(QStringLiteral(ZORBALIN_DATA_FUENTE))};

    // Waits for the write, so that an app created next finds the new value.
    void guardarTema(const QString &valor) { db.guardarAjuste(QStringLiteral("tema"), valor).waitForFinished(); }

    // The stored mode is read asynchronously; a later store call finishing means it arrived.
    void esperarLectura()
    {
        const QFuture<std::vector<ResumenProyecto>> despues = db.proyectos();
        esperarHasta([&] { return despues.isFinished(); });
        // A finished future only tells that the store is done; what it queued for the UI thread
        // still needs a turn of the event loop.
        QCoreApplication::processEvents();
    }

    // Matches only the start of the tooltip, so the rest of its text does not matter. Returns null
    // when the page has no such button.
    static QAbstractButton *botonTema(QWidget *pagina)
    {
        for (auto *boton : pagina->findChildren<QAbstractButton *>()) {
            if (boton->toolTip().startsWith(QStringLiteral("Cambiar a tema")))
                return boton;
        }
        return nullptr;
    }

    // The theme is applied to the application's palette, not to a single widget.
    static QColor fondoVentana() { return qApp->palette().color(QPalette::Window); }
};

using Respuesta = GuardiaCierre::Respuesta;

// The main window as the program builds it: the root view as its only
// content and the guard that holds a close until the edits are stored. The
// user's answers to the guard's question are queued in respuestas.
class VentanaPrincipalTest : public ZorbalinAppTest
{
protected:
    VentanaPrincipalTest()
    {
        // A new storyboard brings its own id; the copy replaces it with the fixed "g" that the
        // helpers below open and load.
        db.guardar(Guion::nuevo(QStringLiteral("Antes"))->copia({.id = QStringLiteral("g")})).waitForFinished();
        auto *capa = new QVBoxLayout(&ventana);
        capa->setContentsMargins(0, 0, 0, 0);
        app = new ZorbalinApp(db, svg);
        // The layout makes the view a child of the window, which deletes it.
        capa->addWidget(app);
        // Each question records its reason and uses up one queued answer. The queue must not be
        // empty at that point, so a test has to queue an answer for every question it expects.
        guardia = new GuardiaCierre(&ventana, *app, [this](QWidget *, const QString &motivo) {
            motivos << motivo;
            const auto [respuesta, antes] = respuestas.front();
            respuestas.pop_front();
            // Runs while the guard is still waiting for the answer, which lets a test change the
            // store just before a retry.
            if (antes)
                antes();
            return respuesta;
        });
        ventana.resize(1440, 900);
    }

    // Shows the window and opens the stored storyboard, as the home page does.
    PaginaEditor *abrirEditor()
    {
        ventana.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        app->abrir(QStringLiteral("g"));
        auto *pagina = qobject_cast<PaginaEditor *>(app->pagina());
        esperarHasta([pagina] { return !pagina->cargando(); });
        QCoreApplication::processEvents();
        return pagina;
    }

    // Asks the window to close, as its close button does, and lets the guard finish.
    void cerrar()
    {
        ventana.close();
        // The guard may hold the close back while it saves, so the window's state means something
        // only once it is done.
        esperarHasta([&] { return !guardia->enCurso(); });
        QCoreApplication::processEvents();
    }

    GuionPtr guardado() { return db.cargar(QStringLiteral("g")).result(); }

    // As a member of the derived class it is destroyed, along with the view in it, before the
    // store and renderer that the view uses.
    QWidget ventana;
    ZorbalinApp *app = nullptr;
    GuardiaCierre *guardia = nullptr;
    QStringList motivos;
    std::deque<std::pair<Respuesta, std::function<void()>>> respuestas;
};

} // namespace

TEST_F(ZorbalinAppTest, ValorGuardadoDecideElModo)
{
    // The cases share one store, so the one with nothing stored has to come first: guardarTema
    // leaves its value for those after it. Only the exact lower-case words count; "Oscuro" falls
    // back to sistema just as "noche" does.
    const std::pair<std::optional<QString>, ModoTema> casos[] = {
        {std::nullopt, ModoTema::sistema},
        {QStringLiteral("oscuro"), ModoTema::oscuro},
        {QStringLiteral("claro"), ModoTema::claro},
        {QStringLiteral("Oscuro"), ModoTema::sistema},
        {QStringLiteral("noche"), ModoTema::sistema},
    };
    for (const auto &[valor, modo] : casos) {
        if (valor)
            guardarTema(*valor);
        ZorbalinApp app(db, svg);
        esperarLectura();
        EXPECT_EQ(app.modoTema(), modo) << valor.value_or(QStringLiteral("(none)")).toStdString();
    }
}

TEST_F(ZorbalinAppTest, CambiarTemaSeGuardaYSeLeeAlVolver)
{
    ZorbalinApp app(db, svg);
    esperarLectura();
    // Toggle through the home page's theme button, as a user would.
    QAbstractButton *boton = botonTema(app.pagina());
    ASSERT_NE(boton, nullptr);
    // Also false for sistema, the mode with nothing stored, so the click here is expected to lead
    // to oscuro.
    const bool antes = app.modoTema() == ModoTema::oscuro;
    boton->click();
    EXPECT_EQ(app.modoTema(), antes ? ModoTema::claro : ModoTema::oscuro);
    esperarLectura();
    EXPECT_EQ(db.ajuste(QStringLiteral("tema")).result(), antes ? QStringLiteral("claro") : QStringLiteral("oscuro"));
    const QColor superficie = temaZorbalin(antes ? Brillo::claro : Brillo::oscuro).colores.superficie;
    // The palette may reach its final colour some time after the click, so the test waits for that
    // value.
    esperarHasta([&] { return fondoVentana() == superficie; });
    EXPECT_EQ(fondoVentana(), superficie) << "the theme change ends on the new surface colour";

    // Made on the same store while the first app still exists; only the stored value links the
    // two.
    ZorbalinApp otra(db, svg);
    esperarLectura();
    EXPECT_EQ(otra.modoTema(), app.modoTema()) << "the choice is read back at the next start";
}

TEST_F(ZorbalinAppTest, CadaPaginaNaceConSuIdentidad)
{
    ZorbalinApp app(db, svg);
    EXPECT_EQ(app.pagina()->objectName(), QStringLiteral("inicio-0"));
    // A QPointer turns null when its widget is destroyed, which the last check relies on.
    QPointer<QWidget> primera = app.pagina();
    app.abrir(QStringLiteral("guion-1"));
    EXPECT_EQ(app.pagina()->objectName(), QStringLiteral("editor-guion-1"));
    EXPECT_EQ(app.guionAbierto(), QStringLiteral("guion-1"));
    app.cerrar();
    EXPECT_EQ(app.pagina()->objectName(), QStringLiteral("inicio-1"));
    app.abrir(QStringLiteral("guion-1"));
    app.cerrar();
    EXPECT_EQ(app.pagina()->objectName(), QStringLiteral("inicio-2"));
    // The counter goes up on each return to the home page and not on opening a storyboard: two
    // returns give "inicio-2".
    EXPECT_EQ(app.contador(), 2);
    // Pages are deleted through the event queue. No event loop runs here, so the pending deletions
    // are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primera.isNull()) << "a page left behind is gone, not hidden";
}

TEST_F(VentanaPrincipalTest, CerrarLaVentanaGuardaLoPendienteAntesDeIrse)
{
    PaginaEditor *pagina = abrirEditor();
    // Two kinds of pending work: this note is already in the editor, while the title typed below
    // is still only text in its field. The close must store both.
    pagina->editor().cambiarNota(0, QStringLiteral("Sin autoguardar"));
    auto *campo = qobject_cast<QLineEdit *>(pagina->barra()->titulo()->campo());
    QTest::mouseClick(campo, Qt::LeftButton);
    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("Escrito sin Enter"));

    cerrar();
    EXPECT_FALSE(ventana.isVisible());
    // The save went through, so the guard had nothing to ask.
    EXPECT_TRUE(motivos.isEmpty());
    const GuionPtr g = guardado();
    EXPECT_EQ(g->titulo, QStringLiteral("Escrito sin Enter"));
    EXPECT_EQ(g->paneles[0]->nota, QStringLiteral("Sin autoguardar"));
}

// A write that fails at closing asks; "Cancelar" keeps the window and the
// edit, then the user retries (with the store writable again) or gives up.
TEST_F(VentanaPrincipalTest, UnaEscrituraFallidaAlCerrarPregunta)
{
    for (const bool reintentar : {true, false}) {
        SCOPED_TRACE(reintentar ? "reintentar" : "cerrar sin guardar");
        PaginaEditor *pagina = abrirEditor();
        // The title stored at the start of this round: "Antes" in the first, "Reintentado" in the
        // second, since the first round saved it.
        const QString antes = guardado()->titulo;
        pagina->editor().cambiarTitulo(reintentar ? QStringLiteral("Reintentado") : QStringLiteral("Descartado"));
        // Locked only after loading and editing, so that the write at closing is what fails.
        soloLectura(db, true);
        respuestas = {{Respuesta::cancelar, {}}};
        cerrar();
        EXPECT_TRUE(ventana.isVisible());
        ASSERT_EQ(motivos.size(), 1);
        EXPECT_EQ(motivos[0], QStringLiteral("El archivo de datos es de solo lectura."))
            << "the question gives the reason in the user's words";

        if (reintentar)
            respuestas = {{Respuesta::reintentar, [this] { soloLectura(db, false); }}};
        else
            respuestas = {{Respuesta::cerrarSinGuardar, {}}};
        // The cancelled close kept the edit pending, so this second close meets the same failed
        // write and asks again.
        cerrar();
        EXPECT_FALSE(ventana.isVisible());
        // The round that gives up leaves the store read-only, so it is made writable again for
        // whatever follows.
        soloLectura(db, false);
        EXPECT_EQ(guardado()->titulo, reintentar ? QStringLiteral("Reintentado") : antes);
        motivos.clear();
        // Back to the home page, so that the next round loads the storyboard anew and does not
        // carry over the discarded edit.
        app->cerrar();
    }
}

TEST_F(VentanaPrincipalTest, LosAtajosFuncionanNadaMasAbrirDesdeElInicio)
{
    PaginaEditor *pagina = abrirEditor();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    pagina->editor().cambiarTitulo(QStringLiteral("Cambiado"));
    // Sent to the native window and not to a widget, so the key takes the same route through
    // shortcut handling as a real one. No click in the editor comes first.
    QTest::keyClick(ventana.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pagina->editor().guion()->titulo, QStringLiteral("Antes"));
    QTest::keyClick(ventana.windowHandle(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(pagina->editor().guion()->titulo, QStringLiteral("Cambiado"));
}

TEST_F(VentanaPrincipalTest, LaVentanaMasPequenaAunDejaVerElTablero)
{
    // Asks for less than the minimum on purpose; once shown, the window must have grown to at
    // least kTamanoMinimo.
    ventana.resize(320, 200);
    PaginaEditor *pagina = abrirEditor();
    EXPECT_GE(ventana.width(), ZorbalinApp::kTamanoMinimo.width());
    EXPECT_GE(ventana.height(), ZorbalinApp::kTamanoMinimo.height());
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(pagina->lienzo(i)->height(), 32) << "panel " << i;
}

// What a shutdown sends reaches the UI thread as a request to close the window.
TEST_F(VentanaPrincipalTest, SigtermCierraLaVentanaGuardandoAntes)
{
#ifdef Q_OS_UNIX
    PaginaEditor *pagina = abrirEditor();
    pagina->editor().cambiarTitulo(QStringLiteral("Antes del apagado"));
    // Must exist before the signal is raised, since by default SIGTERM ends the process, here the
    // test program itself.
    const SenalTerminar senal([this] { ventana.close(); });
    std::raise(SIGTERM);
    // The request reaches the window through the event loop, so the close happens during this wait
    // and not inside raise().
    esperarHasta([this] { return !ventana.isVisible(); });
    EXPECT_FALSE(ventana.isVisible());
    EXPECT_EQ(guardado()->titulo, QStringLiteral("Antes del apagado"));
#else
    GTEST_SKIP() << "Windows ends a session with a message, not a signal";
#endif
}
