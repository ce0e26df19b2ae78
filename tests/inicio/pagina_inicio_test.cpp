/*
 * Drives the home page with clicks and keys against a real store in a temporary folder, then
 * checks what was stored, which ids the page asked to open and which theme it asked for. A test
 * seeds the store first, then calls abrirPagina, which waits for the first load and fills the
 * pointers the other helpers use. Dialogs are answered by responder, which only arms a timer, so
 * the answer comes while a later wait runs the event loop. Where nothing should happen, asentar
 * lets pending answers arrive before the check, or the check could pass too early.
 */
#include "inicio/bienvenida.h"
#include "inicio/cabecera.h"
#include "inicio/chip_arte.h"
#include "inicio/lista_guiones.h"
#include "inicio/pagina_inicio.h"
#include "inicio/tarjeta_guion.h"
#include "piezas/dialogo_accion.h"

#include "tema/aplicar_tema.h"
#include "tema/aviso_transitorio.h"
#include "tema/hoja_atajos.h"
#include "tema/renderizador_svg.h"

#include "almacen_controlado.h"
#include "carpeta_temporal.h"
#include "esperar.h"
#include "textos_etiquetas.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Two ways to accept and two to dismiss, each with one by mouse and one by keyboard.
enum class Respuesta { confirmar, enter, cancelar, escape };

// The dialog on screen, if any.
DialogoAccion *dialogoAbierto()
{
    // A closed dialog may stay among the top-level widgets until it is deleted, so visibility
    // decides, not existence.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<DialogoAccion *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Answers the next dialog from the event loop, as a user would.
void responder(Respuesta r, std::function<void(DialogoAccion *)> antes = {})
{
    // The timer has no parent and outlives this call, so the callback captures its arguments by
    // value. It looks every 5 ms, and the first visible dialog it finds is the one answered, even
    // one already open when responder was called.
    auto *reloj = new QTimer;
    reloj->setInterval(5);
    QObject::connect(reloj, &QTimer::timeout, [reloj, r, antes] {
        DialogoAccion *d = dialogoAbierto();
        if (!d)
            return;
        // Stopped before anything touches the dialog. If the callback or the click ran the event
        // loop, another tick would answer a second time.
        reloj->stop();
        reloj->deleteLater();
        // Runs while the dialog is still open, so it can check texts or type a title that the
        // answer then submits.
        if (antes)
            antes(d);
        switch (r) {
        case Respuesta::confirmar: QTest::mouseClick(d->botonConfirmar(), Qt::LeftButton); break;
        case Respuesta::cancelar: QTest::mouseClick(d->botonCancelar(), Qt::LeftButton); break;
        // Return goes to the text field, so this answer suits only dialogs that have one. Escape
        // goes to the dialog itself.
        case Respuesta::enter: QTest::keyClick(d->findChild<QLineEdit *>(), Qt::Key_Return); break;
        case Respuesta::escape: QTest::keyClick(d, Qt::Key_Escape); break;
        }
    });
    reloj->start();
}

void escribirTitulo(DialogoAccion *d, const QString &texto)
{
    QLineEdit *campo = d->findChild<QLineEdit *>();
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo->width(), 380);
    EXPECT_EQ(d->focusWidget(), campo);
    campo->setText(texto);
}

QPushButton *boton(QWidget *raiz, const QString &texto)
{
    // Hidden buttons are passed over because the stack keeps its other pages as children, and
    // those are found too. The result is null when no visible button has the text.
    for (QPushButton *b : raiz->findChildren<QPushButton *>())
        if (b->text() == texto && b->isVisible())
            return b;
    return nullptr;
}

class PaginaTest : public ::testing::Test
{
protected:
    // The page holds references to the store and the renderer, and its callbacks write to the
    // vectors here. It goes before any of them, whatever the order of the members.
    ~PaginaTest() override { pagina.reset(); }

    // Blocks until the store answers, so it tells what is stored, not what the page happens to
    // show.
    std::vector<ResumenProyecto> proyectos() { return db.proyectos().result(); }

    void guardar(const QString &titulo) { db.guardar(Guion::nuevo(titulo)).waitForFinished(); }

    // The two callbacks only record what the page asks for; nothing is opened or recoloured.
    // cuerpo and lista point into this page, so they are stale after pagina.reset() until this is
    // called again.
    void abrirPagina(bool oscuro = false)
    {
        pagina = std::make_unique<PaginaInicio>([this](QString id) { abiertos.push_back(id); }, oscuro,
                                                [this](bool o) { temas.push_back(o); }, db, svg);
        pagina->resize(1440, 900);
        pagina->show();
        cuerpo = pagina->findChild<QStackedWidget *>();
        // The stack leaves its first page once the initial load is answered. Before that the list
        // has no cards to look at.
        esperarHasta([this] { return cuerpo->currentWidget() != cuerpo->widget(0); });
        lista = pagina->findChild<ListaGuiones *>();
    }

    // After the store answered everything asked so far, and the page took the answers.
    void asentar() { esperarRespuestas(db); }

    // Runs an entry of card k's options menu.
    void menu(int k, const QString &entrada)
    {
        // k is the place in the list at this moment, not a fixed storyboard: a rename moves cards.
        // The card must be in view to exist.
        TarjetaGuion *t = lista->tarjeta(k);
        ASSERT_NE(t, nullptr);
        QTest::mouseClick(t->botonOpciones(), Qt::LeftButton);
        auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(m, nullptr);
        for (QAction *a : m->actions())
            if (a->text() == entrada)
                a->trigger();
        // trigger() runs the action without a click on the menu, so the menu would stay open and
        // remain the active popup.
        m->close();
    }

    QString cuenta() const { return lista->findChild<QLabel *>(QStringLiteral("cuenta"))->text(); }

    // Empty unless a test writes to it, so by default there is no art and no catalogue.
    CarpetaTemporal paquete;
    CarpetaTemporal datos;
    Recursos recursos{paquete.ruta()};
    RenderizadorSvg svg{recursos};
    BaseDatos db{datos.ruta(), recursos};
    std::vector<QString> abiertos;
    std::vector<bool> temas;
    std::unique_ptr<PaginaInicio> pagina;
    QStackedWidget *cuerpo = nullptr;
    ListaGuiones *lista = nullptr;
};

TEST_F(PaginaTest, CrearPorElDialogoGuardaElTituloRecortadoYAbre)
{
    abrirPagina();
    EXPECT_EQ(cuerpo->currentWidget(), pagina->findChild<Bienvenida *>());
    responder(Respuesta::enter, [](DialogoAccion *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Nuevo guion"));
        EXPECT_EQ(d->botonConfirmar()->text(), QStringLiteral("Crear"));
        EXPECT_EQ(d->findChild<QLineEdit *>()->text(), QStringLiteral("Guion sin título"));
        escribirTitulo(d, QStringLiteral("  Mi historia  "));
    });
    QTest::mouseClick(boton(pagina.get(), QStringLiteral("Crear mi primer guion")), Qt::LeftButton);
    esperarHasta([this] { return !abiertos.empty(); });
    // Hides the fixture's list widget of the same name for the rest of the test.
    const std::vector<ResumenProyecto> lista = proyectos();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].titulo, QStringLiteral("Mi historia"));
    EXPECT_EQ(abiertos, std::vector<QString>{lista[0].id});
}

TEST_F(PaginaTest, UnTituloVacioOUnDialogoCerradoNoCreanNada)
{
    guardar(QStringLiteral("Existente"));
    abrirPagina();
    for (const auto &[respuesta, texto] :
         {std::pair{Respuesta::confirmar, "   "}, std::pair{Respuesta::enter, ""},
          std::pair{Respuesta::cancelar, "Algo"}, std::pair{Respuesta::escape, "Algo"}}) {
        // Two titles that are blank once trimmed are accepted, and a good title is dismissed
        // twice. None of the four may create a storyboard, and each must close the dialog.
        responder(respuesta, [texto](DialogoAccion *d) { escribirTitulo(d, QString::fromUtf8(texto)); });
        QTest::mouseClick(boton(pagina.get(), QStringLiteral("Nuevo guion")), Qt::LeftButton);
        esperarHasta([] { return dialogoAbierto() == nullptr; });
        asentar();
    }
    EXPECT_EQ(proyectos().size(), 1u);
    EXPECT_TRUE(abiertos.empty());
}

TEST_F(PaginaTest, RenombrarAlMismoTituloTambienLoLlevaAlFrente)
{
    guardar(QStringLiteral("Viejo"));
    // The list puts the latest save first. With equal times the order of the two would be left
    // open, and Viejo might not be at 1.
    esperarOtroMilisegundo();
    guardar(QStringLiteral("Nuevo"));
    abrirPagina();
    ASSERT_EQ(lista->tarjeta(1)->resumen().titulo, QStringLiteral("Viejo"));
    responder(Respuesta::confirmar, [](DialogoAccion *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Renombrar guion"));
        EXPECT_EQ(d->botonConfirmar()->text(), QStringLiteral("Guardar"));
        EXPECT_EQ(d->findChild<QLineEdit *>()->text(), QStringLiteral("Viejo"));
    });
    menu(1, QStringLiteral("Renombrar"));
    // The title was accepted unchanged, yet it counts as a save, so Viejo goes from 1 to 0 and
    // pushes Nuevo down.
    esperarHasta([this] { return lista->tarjeta(0)->resumen().titulo == QStringLiteral("Viejo"); });
    EXPECT_EQ(lista->tarjeta(1)->resumen().titulo, QStringLiteral("Nuevo"));

    responder(Respuesta::enter, [](DialogoAccion *d) { escribirTitulo(d, QStringLiteral(" Otro ")); });
    // Place 1 now holds Nuevo, so it is the one that becomes Otro, trimmed, and moves to the
    // front. The count stays at 2 because a rename adds nothing.
    menu(1, QStringLiteral("Renombrar"));
    esperarHasta([this] { return lista->tarjeta(0)->resumen().titulo == QStringLiteral("Otro"); });
    EXPECT_EQ(cuenta(), QStringLiteral("2"));
}

TEST_F(PaginaTest, DuplicarAbreLaCopia)
{
    guardar(QStringLiteral("Original"));
    abrirPagina();
    menu(0, QStringLiteral("Duplicar"));
    // Opening the copy and reloading the list are separate results, so the wait covers both and
    // does not depend on which comes first.
    esperarHasta([this] { return !abiertos.empty() && cuenta() == QStringLiteral("2"); });
    const std::vector<ResumenProyecto> lista = proyectos();
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].titulo, QStringLiteral("Original (copia)"));
    EXPECT_EQ(abiertos, std::vector<QString>{lista[0].id});
    EXPECT_EQ(cuenta(), QStringLiteral("2"));
}

TEST_F(PaginaTest, BorrarSoloConUnSiExplicito)
{
    guardar(QStringLiteral("Mi «cómic»"));
    abrirPagina();
    for (const Respuesta r : {Respuesta::cancelar, Respuesta::escape}) {
        responder(r);
        menu(0, QStringLiteral("Borrar"));
        esperarHasta([] { return dialogoAbierto() == nullptr; });
        // An unwanted delete would still be on its way when the dialog closes. Waiting for the
        // store makes the count below meaningful.
        asentar();
        EXPECT_EQ(proyectos().size(), 1u);
    }
    responder(Respuesta::confirmar, [](DialogoAccion *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("¿Borrar este guion?"));
        EXPECT_EQ(d->botonConfirmar()->text(), QStringLiteral("Borrar"));
        QStringList textos;
        for (QLabel *l : d->findChildren<QLabel *>())
            textos << l->text();
        // The title has its own quotation marks and goes into the sentence as it is, which gives
        // the nested pair.
        EXPECT_TRUE(textos.contains(QStringLiteral("Se eliminará «Mi «cómic»» y sus versiones guardadas. Los archivos "
                                                   "que ya exportaste no se tocan.")))
            << textos.join(QLatin1Char('|')).toStdString();
    });
    menu(0, QStringLiteral("Borrar"));
    // Deleting the last storyboard brings the page back to the welcome.
    esperarHasta([this] { return cuerpo->currentWidget() == pagina->findChild<Bienvenida *>(); });
    EXPECT_TRUE(proyectos().empty());
    EXPECT_TRUE(abiertos.empty());
}

TEST_F(PaginaTest, EnElDialogoDeBorrarCancelarEsLoPrimeroYEnterNoBorra)
{
    guardar(QStringLiteral("Uno"));
    abrirPagina();
    menu(0, QStringLiteral("Borrar"));
    esperarHasta([] { return dialogoAbierto() != nullptr; });
    DialogoAccion *d = dialogoAbierto();
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->botonCancelar()->isDefault());
    EXPECT_FALSE(d->botonConfirmar()->isDefault());
    EXPECT_EQ(d->focusWidget(), d->botonCancelar());
    // Return presses the default button of a dialog. Here that is Cancelar, so the storyboard must
    // survive.
    QTest::keyClick(d, Qt::Key_Return);
    esperarHasta([] { return dialogoAbierto() == nullptr; });
    asentar();
    EXPECT_EQ(proyectos().size(), 1u);
}

TEST_F(PaginaTest, UnClicFueraCierraElDialogoPeroNoElSegundoDeUnDobleClic)
{
    abrirPagina();
    QTest::mouseClick(boton(pagina.get(), QStringLiteral("Crear mi primer guion")), Qt::LeftButton);
    esperarHasta([] { return dialogoAbierto() != nullptr; });
    QElapsedTimer abierto;
    // Started once the dialog is known to be open. The real opening was a little earlier, so when
    // this clock passes the interval, the dialog has been up at least that long.
    abierto.start();
    DialogoAccion *d = dialogoAbierto();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->velo());
    EXPECT_TRUE(d->velo()->isVisible());
    // Comes right after the click that opened the dialog, well within the double-click interval,
    // so it must be ignored and leave the focus in the field.
    QTest::mouseClick(d->velo(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(dialogoAbierto(), d) << "the double click that opened it is no click outside";
    EXPECT_EQ(d->focusWidget(), d->findChild<QLineEdit *>());

    esperarQuePase(abierto, QApplication::doubleClickInterval());
    QPointer<QWidget> velo = d->velo();
    QTest::mouseClick(velo, Qt::LeftButton, {}, QPoint(5, 5));
    esperarHasta([] { return dialogoAbierto() == nullptr; });
    // deleteLater only queues the deletion. Delivering it here lets the QPointer show whether the
    // veil was released along with the dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(velo.isNull());
    asentar();
    EXPECT_TRUE(proyectos().empty());
    EXPECT_TRUE(abiertos.empty());
}

TEST_F(PaginaTest, EnterPulsaElBotonEnfocado)
{
    abrirPagina();
    pagina->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
    boton(pagina.get(), QStringLiteral("Crear mi primer guion"))->setFocus();
    bool pedido = false;
    responder(Respuesta::cancelar, [&pedido](DialogoAccion *) { pedido = true; });
    // Sent to the window, not to the button, so Qt itself routes the key to the focused widget.
    // That is why the window has to be active first.
    QTest::keyClick(pagina->windowHandle(), Qt::Key_Return);
    esperarHasta([&pedido] { return pedido; });
    EXPECT_TRUE(pedido);
}

TEST_F(PaginaTest, SinArteElEjemploSoloAvisa)
{
    abrirPagina();
    auto *chip = pagina->findChild<Cabecera *>()->findChild<ChipArte *>();
    EXPECT_EQ(chip->toolTip(), QStringLiteral("La biblioteca de arte no se encontró"));
    EXPECT_EQ(chip->texto(), QStringLiteral("Sin arte"));
    EXPECT_EQ(chip->accessibleName(), QStringLiteral("Sin arte"));
    QTest::mouseClick(boton(pagina.get(), QStringLiteral("Ver el ejemplo")), Qt::LeftButton);
    // The notice is the only visible outcome here, so its arrival marks the end of the wait.
    esperarHasta([this] { return AvisoTransitorio::de(pagina.get()) != nullptr; });
    AvisoTransitorio *aviso = AvisoTransitorio::de(pagina.get());
    ASSERT_NE(aviso, nullptr);
    EXPECT_EQ(aviso->text(),
              QStringLiteral("No hay arte instalado, así que el ejemplo saldría vacío. Revisa que la "
                             "carpeta assets/ llegó con la instalación."));
    asentar();
    EXPECT_TRUE(proyectos().empty());
    EXPECT_TRUE(abiertos.empty());
}

TEST_F(PaginaTest, ConArteElEjemploSeGuardaYSeAbre)
{
    paquete.escribir(
        QStringLiteral("assets/catalogo.json"),
        R"([{"id": "esc-patio", "tipo": "escena", "ruta": "assets/escenas/patio.svg", "nombre": "Patio"}])");
    paquete.escribir(QStringLiteral("assets/escenas/patio.svg"),
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"/>)");
    // The catalogue is read into the store before the page opens, so the page finds its one piece
    // on the first load. The file has to be written before this call.
    db.sincronizarCatalogo().waitForFinished();
    guardar(QStringLiteral("Uno"));
    abrirPagina();
    auto *chip = pagina->findChild<Cabecera *>()->findChild<ChipArte *>();
    EXPECT_EQ(chip->toolTip(), QStringLiteral("1 piezas de arte disponibles"));
    EXPECT_EQ(chip->texto(), QStringLiteral("1 piezas"));
    QTest::mouseClick(boton(pagina.get(), QStringLiteral("Cargar ejemplo")), Qt::LeftButton);
    esperarHasta([this] { return !abiertos.empty(); });
    const std::vector<ResumenProyecto> lista = proyectos();
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].titulo, QStringLiteral("La leyenda del cristal oscuro"));
    EXPECT_EQ(abiertos, std::vector<QString>{lista[0].id});
}

// The button follows the mode chosen, at once, not the colours that blend
// towards it for a moment afterwards.
TEST_F(PaginaTest, ElBotonDeTemaPideElContrario)
{
    abrirPagina(false);
    QToolButton *b = pagina->findChild<Cabecera *>()->botonTema();
    EXPECT_EQ(b->accessibleName(), QStringLiteral("Cambiar a tema oscuro"));
    // The palette is now 80 % of the way to dark, while the chosen mode is still light. A button
    // that judged by colour would already offer the light theme.
    pagina->setPalette(paletaDe(mezclar(temaZorbalin(Brillo::claro), temaZorbalin(Brillo::oscuro), 0.8)));
    EXPECT_EQ(b->accessibleName(), QStringLiteral("Cambiar a tema oscuro"));
    QTest::mouseClick(b, Qt::LeftButton);
    // The test stands in for the owner of the theme: the click reached the callback, and this
    // tells the page the new mode. The next click must then ask for light, which gives true, then
    // false in temas.
    pagina->setOscuro(true);
    EXPECT_EQ(b->toolTip(), QStringLiteral("Cambiar a tema claro"));
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(temas, (std::vector<bool>{true, false}));
}

TEST_F(PaginaTest, F5RecargaLaLista)
{
    guardar(QStringLiteral("Uno"));
    abrirPagina();
    // Saved behind the back of the open page, which goes on showing one storyboard until it
    // reloads.
    guardar(QStringLiteral("Dos"));
    // The key is a window shortcut: it reaches only the active window.
    pagina->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
    QTest::keyClick(pagina.get(), Qt::Key_F5);
    esperarHasta([this] { return cuenta() == QStringLiteral("2"); });
    EXPECT_EQ(lista->tarjeta(0)->resumen().titulo, QStringLiteral("Dos"));
}

TEST_F(PaginaTest, F1AbreLaHojaDeAtajosConLosDeMisGuiones)
{
    abrirPagina();
    pagina->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
    QTest::keyClick(pagina.get(), Qt::Key_F1);
    QPointer<HojaAtajos> hoja = pagina->findChild<HojaAtajos *>();
    ASSERT_TRUE(hoja);
    EXPECT_TRUE(hoja->isVisible());
    const QStringList textos = textosEtiquetas(hoja);
    EXPECT_TRUE(textos.contains(QStringLiteral("Mis guiones")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Abrir el guion")));
    QTest::keyClick(hoja.data(), Qt::Key_Escape);
    EXPECT_FALSE(hoja->isVisible());
    // Escape hides the sheet at once but its deletion is queued. After this the QPointer must be
    // null, so closed sheets do not pile up under the page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(hoja);
}

// What a screen reader finds on the home page: a list of storyboards whose
// items say title, cells and date, a count that says what it counts, named
// welcome tiles, and no control that takes the keyboard without a name.
TEST_F(PaginaTest, LaListaSeLeeComoListaDeGuionesConNombreEnCadaControl)
{
    // Returns class names and not just a yes or no, so a failure says which control lacks a name.
    // Widgets on hidden pages of the stack are skipped, as are those that Tab cannot reach, such
    // as ones with click focus only.
    const auto sinNombre = [this] {
        QStringList faltan;
        for (QWidget *w : pagina->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(pagina.get()))
                continue;
            QAccessibleInterface *i = QAccessible::queryAccessibleInterface(w);
            if ((w->focusPolicy() & Qt::TabFocus) && i && i->text(QAccessible::Name).trimmed().isEmpty())
                faltan << QString::fromLatin1(w->metaObject()->className());
        }
        return faltan;
    };
    abrirPagina();
    ASSERT_TRUE(pagina->findChild<Bienvenida *>());
    EXPECT_EQ(sinNombre(), QStringList());
    for (const auto &[icono, nombre] :
         {std::pair{"landscape", "Escenas"}, std::pair{"groups", "Personajes"}, std::pair{"chat_bubble", "Bocadillos"}})
        EXPECT_EQ(pagina->findChild<QLabel *>(QString::fromLatin1(icono))->accessibleName(),
                  QString::fromLatin1(nombre));

    guardar(QStringLiteral("Uno"));
    guardar(QStringLiteral("Dos"));
    // The page is built anew so that its first load finds the two storyboards and shows the list
    // in place of the welcome.
    pagina.reset();
    abrirPagina();
    ASSERT_TRUE(lista);
    EXPECT_EQ(sinNombre(), QStringList());
    QAccessibleInterface *rejilla = QAccessible::queryAccessibleInterface(lista->viewport());
    EXPECT_EQ(rejilla->role(), QAccessible::List);
    EXPECT_EQ(rejilla->text(QAccessible::Name), QStringLiteral("Mis guiones"));
    QAccessibleInterface *tarjeta = QAccessible::queryAccessibleInterface(lista->tarjeta(0));
    EXPECT_EQ(tarjeta->role(), QAccessible::ListItem);
    EXPECT_TRUE(tarjeta->text(QAccessible::Name).startsWith(QStringLiteral("Dos, 6 casillas · ")));
    // Qt keeps one accessible interface for each widget, so comparing pointers is enough to show
    // that the card sits directly under the list.
    EXPECT_EQ(tarjeta->parent(), rejilla);
    EXPECT_EQ(lista->findChild<QLabel *>(QStringLiteral("cuenta"))->accessibleName(), QStringLiteral("2 guiones"));

    // The options menu answers the keyboard as well as the button.
    lista->tarjeta(1)->setFocus();
    QTest::keyClick(lista->tarjeta(1), Qt::Key_F10, Qt::ShiftModifier);
    auto *m = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(m, nullptr);
    m->close();
}

// The store answers only once the page is gone; the page's continuations
// then run inside this test, where the sanitizer build catches any touch of
// the freed page.
TEST_F(PaginaTest, LasRespuestasQueLleganSinPaginaSeDescartan)
{
    guardar(QStringLiteral("Uno"));
    // Holds back the store's answers while it lives. It has to be taken before the page is built,
    // or the first load could be answered while the page still exists.
    auto bloqueo = std::make_unique<Bloqueo>(db);
    // Built by hand because abrirPagina waits for the first load, which cannot end while the store
    // is held.
    auto efimera =
        std::make_unique<PaginaInicio>([this](QString id) { abiertos.push_back(id); }, false, [](bool) {}, db, svg);
    // This order is the point of the test: the page goes first, and only then is the store let go.
    efimera.reset();
    bloqueo.reset();
    // Each answer may lead to the next call of the same reload.
    for (int ronda = 0; ronda < 3; ++ronda)
        esperarRespuestas(db);
    EXPECT_TRUE(abiertos.empty());
}

} // namespace
