/*
 * Runs a complete editor page against the fixture's store and checks what the user sees, what the
 * editing state holds and what ends up stored. A test usually calls abrir, edits through estado()
 * or with simulated keys and clicks, then compares the widgets with the state or with a fresh
 * db.cargar. Saving is asynchronous, so stored results are read only once esperarHasta has seen
 * the state stop being sucio or the close counter cierres rise. Layout changes and deferred
 * deletions need their own turn of the event loop before they are checked.
 */
#include "entorno_pagina.h"

#include "editor/area_tablero.h"
#include "editor/barra_superior.h"
#include "editor/biblioteca_activos.h"
#include "editor/campo_confirmable.h"
#include "editor/casilla.h"
#include "editor/inspector.h"
#include "tema/aviso_transitorio.h"

#include "almacen_controlado.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using PaginaTest = EntornoPagina;

// An unknown id must end in an error view with a button that closes the page through the callback
// counted in cierres. The stored list still has its one storyboard afterwards, so neither the
// failed opening nor the closing wrote a row.
TEST_F(PaginaTest, UnGuionQueYaNoExisteMuestraElErrorYVolverCierraSinGuardar)
{
    abrir(QStringLiteral("no-existe"));
    ASSERT_EQ(pagina->error(), QStringLiteral("Bad state: El guion ya no existe."));
    QStringList textos;
    for (const QLabel *etiqueta : pagina->findChildren<QLabel *>())
        textos << etiqueta->text();
    EXPECT_TRUE(textos.contains(QStringLiteral("No se pudo abrir el guion.\nBad state: El guion ya no existe.")));

    // findChild returns the first QPushButton it meets, so this relies on the error view's button
    // being that one; the text check below shows if another button has come before it.
    QPushButton *volver = pagina->findChild<QPushButton *>();
    ASSERT_TRUE(volver);
    EXPECT_EQ(volver->text(), QStringLiteral("Volver"));
    QTest::mouseClick(volver, Qt::LeftButton);
    EXPECT_EQ(cierres, 1);
    EXPECT_TRUE(db.proyectos().result().size() == 1);
}

TEST_F(PaginaTest, UnTableroMasAllaDelMaximoSeMuestraComoGuionDanado)
{
    // A few bytes that would otherwise build ten thousand panels.
    db.ejecutar([](Almacen &a) {
          // The row goes in as raw SQL, so the oversized board is met when the page reads it, not
          // when it is stored. Both sizes are out of range and the message names filas. Waiting
          // for the insert matters because abrir looks the row up straight away.
          a.abrir().ejecutar(
              "INSERT INTO proyecto (id, titulo, filas, columnas, datos, actualizado) VALUES "
              "('enorme', 'Enorme', 100, 100, '{\"filas\":100,\"columnas\":100}', '2026-01-01T00:00:00.000')");
      }).waitForFinished();
    abrir(QStringLiteral("enorme"));
    EXPECT_EQ(pagina->error(), QStringLiteral("Documento no válido: \"filas\" fuera de rango"));
    // A rejected document must leave no canvas at all, not a partly built board.
    EXPECT_FALSE(pagina->lienzo(0));
}

TEST_F(PaginaTest, ElTableroSigueLaDistribucionYLosPiesMuestranLaNota)
{
    abrir();
    // Every control of the top bar shows whole, and the board's area starts below it.
    const QWidget *barra = pagina->barra();
    // Only direct children are compared, because geometry() is relative to the parent and so
    // shares the coordinates of the bar's rect(). Hidden controls are skipped since their geometry
    // says nothing about what is cut off.
    for (const QWidget *control : barra->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            EXPECT_TRUE(barra->rect().contains(control->geometry())) << control->metaObject()->className();
    const AreaTablero *area = pagina->findChild<AreaTablero *>();
    EXPECT_GE(area->mapTo(pagina.get(), QPoint(0, 0)).y(), barra->mapTo(pagina.get(), QPoint(0, barra->height())).y());
    QWidget *tablero = pagina->claveTablero();
    ASSERT_TRUE(tablero);
    const double anchoArea = area->viewport()->width();
    // The board takes the viewport's width less 52, up to 1180: a viewport of 1000 gives 948, and
    // from 1232 on the width stays at 1180.
    EXPECT_EQ(tablero->width(), std::min(1180.0, anchoArea - 52));

    // The expected ratio follows from cells of 4 by 3, that is columns * 4 / (rows * 3): 2 rows of
    // 3 give 12 / 6 = 2, 1 row of 6 gives 24 / 3 = 8, and 3 rows of 4 give 16 / 9.
    struct Caso
    {
        int filas, columnas;
        double razon;
    };
    for (const Caso caso : {Caso{2, 3, 2.0}, Caso{1, 6, 8.0}, Caso{3, 4, 16.0 / 9}}) {
        estado().cambiarDistribucion(caso.filas, caso.columnas);
        // The new layout is applied through posted events, so sizes are read only after these have
        // run.
        QCoreApplication::processEvents();
        // The tolerance is one percent of the ratio, since whole-pixel sizes cannot hit it
        // exactly: 0.02 for a ratio of 2, 0.08 for a ratio of 8.
        EXPECT_NEAR(double(tablero->width()) / tablero->height(), caso.razon, caso.razon * 0.01);
        const QWidget *ultima = pagina->claveCasilla(caso.filas * caso.columnas - 1);
        ASSERT_TRUE(ultima);
        // Mapping the last cell to the board's coordinates lets one rectangle check both the right
        // and the bottom margin. QRect::right() is left + width - 1, so the 2 added below is the
        // outline pixel plus that one.
        const QRect caja(ultima->mapTo(tablero, QPoint(0, 0)), ultima->size());
        // The canvas sits one outline pixel in; the caption line is below it.
        EXPECT_NEAR(tablero->width() - caja.right(), 14 + 2, 1.5);
        EXPECT_NEAR(tablero->height() - caja.bottom(), 14 + Casilla::kAltoPie + 2, 1.5);
    }
    estado().cambiarDistribucion(2, 3);
    estado().cambiarNota(2, QStringLiteral("Primer plano"));
    // A cell's key widget sits directly inside its Casilla, so the parent gives the caption.
    // Captions count from 1 while panels count from 0: panel 2 reads "3.", and a panel without a
    // note has an empty caption, with no number either.
    auto pie = [this](int i) { return qobject_cast<Casilla *>(pagina->claveCasilla(i)->parentWidget())->pie(); };
    EXPECT_EQ(pie(2), QStringLiteral("3. Primer plano"));
    EXPECT_EQ(pie(0), QStringLiteral("1. Plano general"));
    EXPECT_EQ(pie(1), QString());
}

// Shrinking the board from six panels to two must drop the keys of the removed cells, and undoing
// must give them back. A key left behind would point at a deleted widget.
TEST_F(PaginaTest, LasClavesDeCasillaSiguenVivasSoloMientrasExisteSuPanel)
{
    abrir();
    estado().cambiarDistribucion(1, 2);
    // Widgets released with deleteLater go only when their DeferredDelete event is delivered,
    // which this call forces, so the lookups below see the board after the old cells are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pagina->claveCasilla(1));
    EXPECT_FALSE(pagina->claveCasilla(5));
    estado().deshacer();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pagina->claveCasilla(5));
}

// The buttons must follow the undo and redo stacks after every step, and the title field must show
// the restored value as well as the state holding it.
TEST_F(PaginaTest, DeshacerYRehacerSoloSePuedenCuandoHayPasos)
{
    abrir();
    BarraSuperior *barra = pagina->barra();
    EXPECT_FALSE(barra->botonDeshacer()->isEnabled());
    EXPECT_FALSE(barra->botonRehacer()->isEnabled());
    EXPECT_EQ(barra->estadoGuardado()->text(), QStringLiteral("Sin cambios"));
    EXPECT_EQ(barra->botonDeshacer()->accessibleName(), QStringLiteral("Deshacer (Ctrl+Z)"));

    estado().cambiarTitulo(QStringLiteral("Otro"));
    EXPECT_TRUE(barra->botonDeshacer()->isEnabled());
    EXPECT_EQ(barra->estadoGuardado()->text(), QStringLiteral("Guardando…"));
    QTest::mouseClick(barra->botonDeshacer(), Qt::LeftButton);
    EXPECT_EQ(estado().guion()->titulo, QStringLiteral("Prueba"));
    EXPECT_EQ(barra->titulo()->texto(), QStringLiteral("Prueba"));
    EXPECT_TRUE(barra->botonRehacer()->isEnabled());
}

// Ctrl+S arrives while the typed title is still uncommitted in the field, with neither Enter nor a
// loss of focus before it. The page therefore has to commit the field first and save second; the
// other order would store the old title.
TEST_F(PaginaTest, CtrlSMientrasSeEditaElTituloGuardaElTituloNuevo)
{
    abrir();
    auto *campo = qobject_cast<QLineEdit *>(pagina->barra()->titulo()->campo());
    QTest::mouseClick(campo, Qt::LeftButton);
    ASSERT_TRUE(campo->hasFocus());
    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("Nuevo titulo"));
    QTest::keyClick(campo, Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(estado().guion()->titulo, QStringLiteral("Nuevo titulo"));
    esperarHasta([this] { return !estado().sucio(); });
    // Reading the storyboard back from the store shows what was written, which the state in memory
    // could not prove.
    EXPECT_EQ(db.cargar(QStringLiteral("guion-prueba")).result()->titulo, QStringLiteral("Nuevo titulo"));
    esperarHasta([this] { return AvisoTransitorio::de(pagina.get()) != nullptr; });
    ASSERT_TRUE(AvisoTransitorio::de(pagina.get()));
    EXPECT_EQ(AvisoTransitorio::de(pagina.get())->text(),
              QStringLiteral("Guion guardado. Puedes cerrar la app sin perder nada."));
    // Only the start is compared because the rest of the text is not fixed.
    EXPECT_TRUE(pagina->barra()->estadoGuardado()->text().startsWith(QStringLiteral("Guardado ")));
}

// Shortcuts act wherever the focus is, also inside a text field, and repeat.
TEST_F(PaginaTest, LosAtajosDeshacenYRehacenDesdeCualquierControl)
{
    abrir();
    for (const char *titulo : {"uno", "dos", "tres"})
        estado().cambiarTitulo(QString::fromUtf8(titulo));
    QWidget *campo = pagina->barra()->titulo()->campo();
    campo->setFocus();

    // The titles went Prueba, uno, dos, tres. This click returns to dos, the press after it to
    // uno, and the repeat to Prueba, so three undos empty the history.
    QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(estado().guion()->titulo, QStringLiteral("dos"));
    QTest::keyEvent(QTest::KeyAction::Press, campo, Qt::Key_Z, Qt::ControlModifier);
    // The last argument marks the press as an auto-repeat, as a held key sends it; a handler that
    // ignored repeats would stop at uno.
    QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(campo, &repetida);
    EXPECT_EQ(estado().guion()->titulo, QStringLiteral("Prueba"));

    struct Caso
    {
        Qt::KeyboardModifiers mods;
        Qt::Key tecla;
        const char *titulo;
    };
    // The cases run in order on one history. Ctrl+Shift+Z redoes to uno and Ctrl+Y to dos; the
    // other three combinations must do nothing. One redo, to tres, is still open then, so a
    // wrongly accepted key would change the title.
    for (const Caso caso :
         {Caso{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, "uno"}, Caso{Qt::ControlModifier, Qt::Key_Y, "dos"},
          Caso{Qt::ControlModifier | Qt::AltModifier, Qt::Key_Z, "dos"},
          Caso{Qt::ControlModifier | Qt::MetaModifier, Qt::Key_Y, "dos"},
          Caso{Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Y, "dos"}}) {
        QTest::keyClick(lienzo(0)->viewport(), caso.tecla, caso.mods);
        EXPECT_EQ(estado().guion()->titulo, QString::fromUtf8(caso.titulo)) << int(caso.mods);
    }
}

TEST_F(PaginaTest, VolverGuardaAntesDeCerrar)
{
    abrir();
    estado().cambiarTitulo(QStringLiteral("Antes de salir"));
    // The back button is found as the first QToolButton in the bar; a tool button that findChild
    // meets earlier would be clicked instead, here and in the tests below.
    QTest::mouseClick(pagina->barra()->findChild<QToolButton *>(), Qt::LeftButton);
    esperarHasta([this] { return cierres > 0; });
    EXPECT_EQ(cierres, 1);
    EXPECT_EQ(db.cargar(QStringLiteral("guion-prueba")).result()->titulo, QStringLiteral("Antes de salir"));
}

// Back starts a save, and a note is written while that save is held up. Closing when the first
// write ends would lose the note, so the page must notice the newer edit and store it too before
// it closes, once.
TEST_F(PaginaTest, UnaEdicionDuranteElGuardadoDeVolverTambienSeGuarda)
{
    abrir();
    estado().cambiarTitulo(QStringLiteral("Antes"));
    // Created before the click, so the save that the click starts cannot finish until soltar;
    // without it the edit might come after the write and the test would prove nothing.
    Bloqueo bloqueo(db);
    QTest::mouseClick(pagina->barra()->findChild<QToolButton *>(), Qt::LeftButton);
    estado().cambiarNota(1, QStringLiteral("Escrita mientras se guardaba"));
    bloqueo.soltar();
    esperarHasta([this] { return cierres > 0; });
    EXPECT_EQ(cierres, 1);
    const GuionPtr guardado = db.cargar(QStringLiteral("guion-prueba")).result();
    EXPECT_EQ(guardado->titulo, QStringLiteral("Antes"));
    EXPECT_EQ(guardado->paneles[1]->nota, QStringLiteral("Escrita mientras se guardaba"));
}

TEST_F(PaginaTest, UnGuardadoFallidoSeVeSeReintentaYNoDejaSalir)
{
    abrir();
    QLabel *estadoGuardado = pagina->barra()->estadoGuardado();
    // The store refuses writes from here until it is switched back, so both Ctrl+S and Back fail
    // while the edit stays pending in the state.
    soloLectura(db, true);
    estado().cambiarTitulo(QStringLiteral("Pendiente"));
    QTest::keyClick(lienzo(0)->viewport(), Qt::Key_S, Qt::ControlModifier);
    esperarHasta([&] { return estado().errorGuardado().has_value(); });
    EXPECT_EQ(estadoGuardado->text(), QStringLiteral("No se pudo guardar"));
    EXPECT_FALSE(estadoGuardado->toolTip().isEmpty()) << "the reason is one hover away";

    // Back writes first; the state reports the refusal before the page decides.
    QSignalSpy cambios(&estado(), &EstadoEditor::cambiado);
    QTest::mouseClick(pagina->barra()->findChild<QToolButton *>(), Qt::LeftButton);
    esperarHasta([&] { return !cambios.isEmpty(); });
    EXPECT_TRUE(estado().errorGuardado().has_value());
    EXPECT_EQ(cierres, 0) << "leaving would lose the edit";

    soloLectura(db, false);
    // The same shortcut serves as the retry. Success has to clear both the error text and its
    // tooltip, and the title typed before the failure must be what is stored.
    QTest::keyClick(lienzo(0)->viewport(), Qt::Key_S, Qt::ControlModifier);
    esperarHasta([&] { return !estado().sucio(); });
    EXPECT_TRUE(estadoGuardado->text().startsWith(QStringLiteral("Guardado "))) << estadoGuardado->text().toStdString();
    EXPECT_TRUE(estadoGuardado->toolTip().isEmpty());
    EXPECT_EQ(db.cargar(QStringLiteral("guion-prueba")).result()->titulo, QStringLiteral("Pendiente"));
}

// Enter commits, Ctrl+Z undoes it: the field shows the restored title and
// leaving it commits nothing, so the redo step stays.
TEST_F(PaginaTest, DeshacerConElCampoEnfocadoMuestraElValorRestaurado)
{
    abrir();
    auto *campo = qobject_cast<QLineEdit *>(pagina->barra()->titulo()->campo());
    QTest::mouseClick(campo, Qt::LeftButton);
    campo->selectAll();
    QTest::keyClicks(campo, QStringLiteral("Nuevo"));
    QTest::keyClick(campo, Qt::Key_Return);
    ASSERT_EQ(estado().guion()->titulo, QStringLiteral("Nuevo"));
    QTest::keyClick(campo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(estado().guion()->titulo, QStringLiteral("Prueba"));
    EXPECT_EQ(campo->text(), QStringLiteral("Prueba"));
    lienzo(0)->setFocus();
    EXPECT_EQ(estado().guion()->titulo, QStringLiteral("Prueba"));
    EXPECT_TRUE(estado().puedeRehacer());
}

TEST_F(PaginaTest, ElEditorTomaElFocoAlMostrarse)
{
    abrir();
    pagina->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
    QWidget *foco = QApplication::focusWidget();
    ASSERT_TRUE(foco);
    EXPECT_TRUE(pagina->isAncestorOf(foco));
    estado().cambiarTitulo(QStringLiteral("Otro"));
    // The key goes to the window, not to a chosen widget, so Qt delivers it to whatever holds the
    // focus. The undo works only if that focus lies within the page.
    QTest::keyClick(pagina->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(estado().guion()->titulo, QStringLiteral("Prueba"));
}

// Keys pressed where the focus is, round the whole page: the columns in the
// order the focus visits them, each named once per visit.
TEST_F(PaginaTest, TabYShiftTabDanLaVueltaPorLasColumnasPasandoPorElTablero)
{
    abrir();
    pagina->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
    const std::vector<std::pair<const char *, const QWidget *>> columnas{
        {"barra", pagina->barra()},
        {"biblioteca", pagina->findChild<BibliotecaActivos *>()},
        {"tablero", pagina->findChild<AreaTablero *>()},
        {"inspector", pagina->findChild<Inspector *>()}};
    // Starts at the title, presses the key until the focus comes back to it, and notes a column
    // only when it differs from the last one noted. The closing "barra" comes from other controls
    // in the bar reached before the title, because arriving at the title ends the loop first.
    const auto vuelta = [&](Qt::Key tecla) {
        QLineEdit *titulo = pagina->barra()->findChild<QLineEdit *>();
        titulo->setFocus(Qt::OtherFocusReason);
        QStringList visitas{QStringLiteral("barra")};
        // The bound ends the walk if the focus gets caught in a loop that never reaches the title;
        // the joined text then shows where it went round.
        for (int i = 0; i < 200; ++i) {
            QTest::keyClick(QApplication::focusWidget(), tecla);
            QWidget *foco = QApplication::focusWidget();
            if (foco == titulo)
                break;
            for (const auto &[nombre, columna] : columnas) {
                if (columna->isAncestorOf(foco) && visitas.back() != QLatin1String(nombre))
                    visitas << QLatin1String(nombre);
            }
        }
        return visitas.join(u' ').toStdString();
    };
    EXPECT_EQ(vuelta(Qt::Key_Tab), "barra biblioteca tablero inspector barra");
    EXPECT_EQ(vuelta(Qt::Key_Backtab), "barra inspector tablero biblioteca barra");
    // New widgets join the end of Qt's focus chain, so cells made after the inspector would come
    // behind it unless the page orders them again.
    estado().cambiarDistribucion(3, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(vuelta(Qt::Key_Tab), "barra biblioteca tablero inspector barra") << "after new cells were made";
}

} // namespace

TEST_F(PaginaTest, ElMensajeDeErrorSeLeeEnteroAunqueOcupeVariasLineas)
{
    abrir(QStringLiteral("no-existe"));
    QLabel *mensaje = nullptr;
    for (QLabel *etiqueta : pagina->findChildren<QLabel *>()) {
        if (etiqueta->text().startsWith(QStringLiteral("No se pudo abrir el guion.")))
            mensaje = etiqueta;
    }
    ASSERT_TRUE(mensaje);
    // A technical text as long as a parser's report, on the full-size page.
    QString largo = QStringLiteral("No se pudo abrir el guion.\n");
    for (int i = 0; i < 30; ++i)
        largo += QStringLiteral("palabra%1 ").arg(i);
    mensaje->setText(largo);
    QCoreApplication::processEvents();
    const int necesita = mensaje->heightForWidth(mensaje->width());
    // Two and a half line heights, in whole pixels: with a spacing of 16 the text must need more
    // than 40. This guards the check below from passing on a text that is too short to matter.
    ASSERT_GT(necesita, 5 * mensaje->fontMetrics().lineSpacing() / 2) << "the case needs more than two lines";
    EXPECT_GE(mensaje->height(), necesita) << "every line shows";
    EXPECT_TRUE(mensaje->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

// A page joins its window before it shows; when the storyboard is read in
// between, the focus its loading view took passes to the editor, so the
// first Ctrl+S already saves.
TEST_F(PaginaTest, LaPaginaCargadaAntesDeMostrarseConservaElFocoDelTeclado)
{
    QWidget ventana;
    ventana.resize(1440, 900);
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    pagina = std::make_unique<PaginaEditor>(
        QStringLiteral("guion-prueba"), [this] { ++cierres; }, db, svg, dialogo, &ventana);
    // The window is a local object and the page's parent, while pagina also owns the page. The
    // guard is declared later and so runs earlier than the window's destructor, also after a
    // failed ASSERT; otherwise the page would be deleted twice.
    const auto soltar = qScopeGuard([this] { pagina.reset(); });
    // The page is still hidden, so Qt only remembers this focus and grants it on show(). Loading
    // has to finish in between, which is why the wait comes before show().
    pagina->setFocus();
    esperarHasta([this] { return !pagina->cargando(); });
    pagina->show();
    QCoreApplication::processEvents();

    QWidget *foco = QApplication::focusWidget();
    ASSERT_TRUE(foco && pagina->isAncestorOf(foco)) << "the keys have somewhere to go";
    estado().cambiarTitulo(QStringLiteral("Guardado con la primera tecla"));
    QTest::keyClick(foco, Qt::Key_S, Qt::ControlModifier);
    esperarHasta([this] { return !estado().sucio(); });
    EXPECT_EQ(db.cargar(QStringLiteral("guion-prueba")).result()->titulo,
              QStringLiteral("Guardado con la primera tecla"));
}

// A stored document past a panel's bound opens with what fits and says why.
TEST_F(PaginaTest, UnGuionQuePasaDeLosLimitesSeAbreRecortadoYLoDice)
{
    const GuionPtr base = Guion::nuevo()->copia({.id = QStringLiteral("guion-grande")});
    std::vector<CapaPtr> capas;
    // The <= makes one layer more than the limit, the smallest excess that forces a cut; exactly
    // kMaximoCapas must remain after opening.
    for (std::size_t i = 0; i <= Panel::kMaximoCapas; ++i)
        capas.push_back(capa(QStringLiteral("o%1").arg(i), TipoCapa::objeto, "assets/objetos/arbol.svg", 0.5, 0.5));
    db.guardar(base->conPanel(0, base->paneles[0]->copia({.capas = std::move(capas)}))).waitForFinished();

    abrir(QStringLiteral("guion-grande"));
    EXPECT_EQ(estado().guion()->paneles[0]->capas.size(), Panel::kMaximoCapas);
    esperarHasta([this] { return AvisoTransitorio::de(pagina.get()) != nullptr; });
    ASSERT_TRUE(AvisoTransitorio::de(pagina.get()));
    EXPECT_EQ(AvisoTransitorio::de(pagina.get())->text(),
              QStringLiteral("Este guion pasaba de lo que admite el editor y se ha abierto recortado: hasta 2000 "
                             "caracteres por texto y 200 capas por casilla."));
}
