/*
 * Drives the version history through a complete editor page, with simulated keys and clicks, and
 * checks what reaches the screen, the undo stack and the store. The sheet lists the stored
 * versions, the view shows an old one without touching the open document, and restoring puts it
 * into the page's EstadoEditor, whose delayed autosave then stores it as a new version. The store
 * answers asynchronously, so the tests wait for a signal or a state before they assert. Lines
 * count versions from the newest, starting at 0, and fila() turns them into list rows, which
 * include the day headings.
 */
#include "entorno_pagina.h"

#include "editor/barra_superior.h"
#include "editor/biblioteca_activos.h"
#include "editor/campo_confirmable.h"
#include "editor/entrada_version.h"
#include "editor/historial_versiones.h"
#include "editor/hoja_historial.h"
#include "editor/tablero.h"
#include "editor/vista_version.h"

#include "almacen_controlado.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

// An editor page on a storyboard saved three times, titled "Uno", "Dos" and
// "Tres" (on screen), the first save with a 1 x 2 layout.
class HistorialPaginaTest : public EntornoPagina
{
protected:
    // The base fixture has already stored "Prueba", so the page opens on four versions. Only the
    // last save is waited for, which relies on the store handling its requests in the order they
    // were made.
    HistorialPaginaTest()
    {
        const GuionPtr base = tablero();
        db.guardar(base->copia({.titulo = QStringLiteral("Uno")})->conDistribucion(1, 2));
        db.guardar(base->copia({.titulo = QStringLiteral("Dos")}));
        db.guardar(base->copia({.titulo = QStringLiteral("Tres")})).waitForFinished();
        abrir();
    }

    HistorialVersiones &historial() const { return *pagina->historial(); }
    HojaHistorial &hoja() const { return *historial().hoja(); }
    VistaVersion &vista() const { return *historial().vista(); }

    void abrirHoja()
    {
        QTest::keyClick(lienzo(0)->viewport(), Qt::Key_H, Qt::ControlModifier);
        // The lines come from a listing that the store answers later; reading them before it ends
        // would find an incomplete sheet.
        esperarHasta([this] { return !historial().listando(); });
        QCoreApplication::processEvents();
    }

    // The rows of the version lines, past the days' headings.
    std::vector<int> filasDeVersiones() const
    {
        std::vector<int> filas;
        for (int fila = 0; fila < hoja().lista()->count(); ++fila)
            if (hoja().entrada(fila))
                filas.push_back(fila);
        return filas;
    }
    // at() throws when the line does not exist, so a missing version fails the test instead of
    // reading past the end of the vector.
    int fila(int linea) const { return filasDeVersiones().at(std::size_t(linea)); }
    int lineas() const { return int(filasDeVersiones().size()); }

    // Chooses a line with the keyboard and previews it with Enter.
    void previsualizar(int linea)
    {
        hoja().lista()->setCurrentRow(fila(linea));
        // The spy has to be in place before Enter is pressed, as it counts only what is emitted
        // after its creation. The signal also comes when a version cannot be opened, so a failed
        // preview ends the wait too.
        QSignalSpy terminada(&historial(), &HistorialVersiones::previaTerminada);
        QTest::keyClick(hoja().lista(), Qt::Key_Return);
        esperarHasta([&] { return terminada.count() > 0; });
        QCoreApplication::processEvents();
    }

    // Asks the store itself, not the sheet, and result() blocks until the answer is there. This
    // shows whether something was really written.
    int versiones() { return int(db.versiones(QStringLiteral("guion-prueba")).result().size()); }

    // The lines marked "Actual" and the lines drawn as chosen.
    std::vector<int> actuales() const
    {
        std::vector<int> marcadas;
        for (int linea = 0; linea < lineas(); ++linea)
            if (hoja().entrada(fila(linea))->actual())
                marcadas.push_back(linea);
        return marcadas;
    }
    std::vector<int> resaltadas() const
    {
        const std::vector<int> filas = filasDeVersiones();
        std::vector<int> elegidas;
        // A highlighted heading would not be found among the version rows and would come out as
        // lineas(), one past the last line, so the comparison in the test fails visibly.
        for (const QModelIndex &indice : hoja().lista()->selectionModel()->selectedRows())
            elegidas.push_back(int(std::find(filas.begin(), filas.end(), indice.row()) - filas.begin()));
        return elegidas;
    }
};

} // namespace

TEST_F(HistorialPaginaTest, ElBotonYCtrlHAbrenLaHojaConLasVersionesYLaActualMarcada)
{
    QToolButton *boton = pagina->barra()->botonHistorial();
    EXPECT_EQ(boton->accessibleName(), QStringLiteral("Historial de versiones"));
    EXPECT_TRUE(boton->toolTip().startsWith(QStringLiteral("Historial de versiones")));

    abrirHoja();
    ASSERT_TRUE(historial().abierto());
    EXPECT_TRUE(hoja().isVisible());
    EXPECT_TRUE(hoja().isAncestorOf(QApplication::focusWidget()));
    ASSERT_EQ(lineas(), 4);
    QStringList titulos;
    for (int linea = 0; linea < 4; ++linea)
        titulos << hoja().entrada(fila(linea))->version().titulo;
    EXPECT_EQ(titulos, (QStringList{"Tres", "Dos", "Uno", "Prueba"})) << "the fixture's own save came first";
    EXPECT_EQ(actuales(), std::vector{0});
    // The keys are named as the shortcuts sheet names them.
    QStringList ayudas;
    for (const QLabel *etiqueta : hoja().findChildren<QLabel *>())
        ayudas << etiqueta->text();
    EXPECT_TRUE(
        ayudas.contains(QStringLiteral("Elige una versión para verla. Intro la muestra; Ctrl+Intro la restaura.")))
        << ayudas.join(u'|').toStdString();

    // The button toggles: pressed while the sheet is open, it closes it.
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_FALSE(historial().abierto());
}

TEST_F(HistorialPaginaTest, PrevisualizarNoEscribeNiEditaYEscapeVuelveALaActual)
{
    // Keeping the pointer lets the test prove later that the page still holds the very same
    // document object, not just an equal one.
    const GuionPtr actual = estado().guion();
    abrirHoja();
    previsualizar(2);
    ASSERT_TRUE(historial().previsualizando());
    EXPECT_TRUE(vista().isVisible());
    EXPECT_TRUE(vista().titulo()->text().startsWith(QStringLiteral("Viendo la versión de ")));
    QStringList ayudas;
    for (const QPushButton *boton : vista().findChildren<QPushButton *>())
        ayudas << boton->toolTip();
    EXPECT_TRUE(ayudas.contains(QStringLiteral("Restaurar esta versión (Ctrl+Intro)")))
        << ayudas.join(u'|').toStdString();
    EXPECT_EQ(vista().tablero()->columnas(), 2);
    // The view has an EstadoEditor of its own for the old document, separate from the page's. Both
    // are checked below for a pending autosave.
    EXPECT_EQ(vista().estado().guion()->titulo, QStringLiteral("Uno"));
    EXPECT_FALSE(pagina->findChild<BibliotecaActivos *>()->isEnabled());
    EXPECT_FALSE(pagina->barra()->titulo()->isEnabled());
    EXPECT_FALSE(vista().tablero()->isEnabled());

    // Undo must do nothing during a preview, as it would change a document the user is not looking
    // at.
    QTest::keyClick(hoja().lista(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(estado().temporizadorGuardado().isActive()) << "no save waits for its delay";
    EXPECT_FALSE(vista().estado().temporizadorGuardado().isActive());
    esperarRespuestas(db);
    EXPECT_EQ(estado().guion(), actual);
    EXPECT_FALSE(estado().sucio());
    EXPECT_EQ(versiones(), 4) << "previewing never writes";

    // Escape goes back one level at a time: first from the preview to the current board, with the
    // sheet still open, then out of the sheet.
    QTest::keyClick(hoja().lista(), Qt::Key_Escape);
    EXPECT_FALSE(historial().previsualizando());
    EXPECT_TRUE(historial().abierto());
    EXPECT_TRUE(pagina->barra()->titulo()->isEnabled());
    EXPECT_EQ(estado().guion(), actual);
    QTest::keyClick(hoja().lista(), Qt::Key_Escape);
    EXPECT_FALSE(historial().abierto());
}

TEST_F(HistorialPaginaTest, RestaurarEsUnPasoDeshacibleYElAutoguardadoAnadeUnaVersion)
{
    const GuionPtr actual = estado().guion();
    abrirHoja();
    previsualizar(2);
    QTest::mouseClick(vista().botonRestaurar(), Qt::LeftButton);
    EXPECT_FALSE(historial().previsualizando());
    EXPECT_EQ(estado().guion()->titulo, QStringLiteral("Uno"));
    // Restoring brings back the content under the same id; with another id the next save would go
    // to a different storyboard.
    EXPECT_EQ(estado().guion()->id, actual->id);
    EXPECT_EQ(pagina->barra()->titulo()->contenido(), QStringLiteral("Uno"));

    // Undo returns to the same object that was open before the restore, and redo applies the
    // restored version again.
    QTest::keyClick(hoja().lista(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(estado().guion(), actual);
    QTest::keyClick(hoja().lista(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(estado().guion()->titulo, QStringLiteral("Uno"));

    // The spy is created after the undo and redo so that earlier listings do not count. The wait
    // needs both conditions: the autosave has finished and the sheet has been listed again.
    QSignalSpy listados(&historial(), &HistorialVersiones::listadoTerminado);
    esperarHasta([&] { return !estado().sucio() && listados.count() > 0; });
    // Restore, undo and redo all fall within the autosave delay, so they add a single version:
    // four plus one.
    ASSERT_EQ(versiones(), 5);
    EXPECT_EQ(lineas(), 5);
    EXPECT_EQ(actuales(), std::vector{0}) << "the restored version is the same document, but older";
    EXPECT_EQ(db.proyectos().result().front().titulo, QStringLiteral("Uno"));
}

// One line is "Actual", the one equal to the board on screen, and the
// highlight goes with it when undo or redo changes the board.
TEST_F(HistorialPaginaTest, UnaSolaLineaEsLaActualYElResaltadoLaSigue)
{
    abrirHoja();
    previsualizar(2);
    QTest::mouseClick(vista().botonRestaurar(), Qt::LeftButton);
    esperarHasta([&] { return actuales() == std::vector{2}; });
    EXPECT_EQ(resaltadas(), std::vector{2});

    QTest::keyClick(hoja().lista(), Qt::Key_Z, Qt::ControlModifier);
    esperarHasta([&] { return actuales() == std::vector{0}; });
    EXPECT_EQ(actuales(), std::vector{0});
    EXPECT_EQ(resaltadas(), std::vector{0});

    // The undo is saved as a new version equal to the one it came back to.
    QSignalSpy listados(&historial(), &HistorialVersiones::listadoTerminado);
    esperarHasta([&] { return !estado().sucio() && listados.count() > 0; });
    // The restore was undone before it was saved, so only the state after the undo is stored, as
    // the fifth version.
    ASSERT_EQ(lineas(), 5);
    EXPECT_EQ(actuales(), std::vector{0});
    EXPECT_EQ(resaltadas(), std::vector{0});
    EXPECT_TRUE(hoja().aviso()->isVisible()) << "the notice outlives the save that follows the restore";
    EXPECT_EQ(hoja().aviso()->text(), QStringLiteral("Versión restaurada. Ctrl+Z la deshace."));
}

// Each line says what changed since the one below it; the oldest, what it holds.
TEST_F(HistorialPaginaTest, CadaLineaDiceQueCambioDesdeLaAnterior)
{
    abrirHoja();
    ASSERT_EQ(lineas(), 4);
    QStringList nombres;
    for (int linea = 0; linea < 4; ++linea)
        nombres << hoja().lista()->item(fila(linea))->data(Qt::AccessibleTextRole).toString();
    // The boards have 6, 2, 6 and 6 squares from the oldest to the newest, which gives "4 casillas
    // menos" and then "4 casillas más". Layers are not mentioned because all three sit in panels 0
    // and 1, which the 1 x 2 layout keeps.
    EXPECT_EQ(nombres.join(QLatin1Char('\n')).toStdString(),
              "hace un momento, Título «Tres», actual\n"
              "hace un momento, Título «Dos» · 4 casillas más\n"
              "hace un momento, Título «Uno» · 4 casillas menos\n"
              "hace un momento, 6 casillas · 3 capas");
}

TEST_F(HistorialPaginaTest, CtrlEnterRestauraDesdeLaLista)
{
    abrirHoja();
    hoja().lista()->setCurrentRow(fila(1));
    // Restores straight from the list, with no preview opened first, and leaves exactly one step
    // to undo.
    QTest::keyClick(hoja().lista(), Qt::Key_Return, Qt::ControlModifier);
    esperarHasta([&] { return estado().guion()->titulo == QStringLiteral("Dos"); });
    EXPECT_EQ(estado().guion()->titulo, QStringLiteral("Dos"));
    EXPECT_EQ(estado().pilaDeshacer().size(), 1u);
}

TEST_F(HistorialPaginaTest, UnaVersionDanadaMuestraSuErrorYNoRestauraNada)
{
    // The row is written with SQL because its content is not a JSON document, something that
    // saving a Guion would not produce.
    db.ejecutar([](Almacen &a) {
          a.abrir().ejecutar("INSERT INTO version (proyecto_id, datos, creada) "
                             "VALUES ('guion-prueba', 'roto', '2026-01-02T03:04:05.000')");
      }).waitForFinished();
    const GuionPtr actual = estado().guion();
    abrirHoja();
    ASSERT_EQ(lineas(), 5);
    EXPECT_TRUE(hoja()
                    .lista()
                    ->item(fila(0))
                    ->data(Qt::AccessibleTextRole)
                    .toString()
                    .endsWith(QStringLiteral("Versión dañada")));

    previsualizar(0);
    EXPECT_FALSE(historial().previsualizando());
    EXPECT_TRUE(hoja().aviso()->isVisible());
    EXPECT_EQ(hoja().aviso()->text(), QStringLiteral("No se pudo abrir esta versión: Documento no válido: no es JSON"));

    QTest::keyClick(hoja().lista(), Qt::Key_Return, Qt::ControlModifier);
    // The restore reads the version from the store, so its failure arrives later. Without this
    // wait the checks below would pass before anything could have gone wrong.
    esperarRespuestas(db);
    EXPECT_EQ(estado().guion(), actual);
    EXPECT_FALSE(estado().puedeDeshacer());
}

TEST_F(HistorialPaginaTest, LaPaginaSeVaMientrasElListadoEspera)
{
    // Holding the store back keeps the listing unanswered until soltar(), so the page is certain
    // to be destroyed while the request is still pending.
    Bloqueo bloqueo(db);
    QTest::keyClick(lienzo(0)->viewport(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(historial().listando());
    // A QPointer becomes null when its object is destroyed, which proves that the history went
    // away with the page before the answer is let through.
    const QPointer<HistorialVersiones> vivo = pagina->historial();
    pagina.reset();
    ASSERT_TRUE(vivo.isNull());
    bloqueo.soltar();
    // The listing ends into a page that is gone: nothing reaches it (the
    // sanitizer build catches any touch), and the store still answers.
    esperarRespuestas(db);
    EXPECT_EQ(db.guardar(Guion::nuevo(QStringLiteral("Después"))).result(), Conflicto::ninguno);
}

TEST_F(HistorialPaginaTest, LasVersionesSeAgrupanPorDiaBajoHoyAyerYLaFecha)
{
    db.ejecutar([](Almacen &a) {
          // Ids 1 and 2 are the two oldest versions, "Prueba" and "Uno". One moves to a fixed day
          // and the other to yesterday, while "Dos" and "Tres" stay on today: three headings over
          // four lines.
          Sentencia s = a.abrir().preparar("UPDATE version SET creada = ? WHERE id = ?");
          const QDateTime ayer = QDateTime::currentDateTime().addDays(-1);
          s.enlazar(1, ayer.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))).enlazar(2, 2).ejecutar();
          s.reiniciar();
          s.enlazar(1, QStringLiteral("2024-03-05T10:00:00.000")).enlazar(2, 1).ejecutar();
          a.abrir().ejecutar("DELETE FROM resumen_version");
      }).waitForFinished();
    abrirHoja();
    QStringList encabezados;
    for (int f = 0; f < hoja().lista()->count(); ++f)
        if (!hoja().entrada(f))
            encabezados << hoja().lista()->item(f)->text();
    EXPECT_EQ(encabezados, (QStringList{"Hoy", "Ayer", "5 de marzo de 2024"}));
    EXPECT_EQ(lineas(), 4);
    // Headings are passed over by the arrow keys.
    hoja().lista()->setCurrentRow(fila(1));
    QTest::keyClick(hoja().lista(), Qt::Key_Down);
    EXPECT_EQ(hoja().lista()->currentRow(), fila(2));
    // Home, whose first row is a heading, still reaches the newest version.
    QTest::keyClick(hoja().lista(), Qt::Key_End);
    EXPECT_EQ(hoja().lista()->currentRow(), fila(3));
    QTest::keyClick(hoja().lista(), Qt::Key_Home);
    EXPECT_EQ(hoja().lista()->currentRow(), fila(0));
    EXPECT_EQ(hoja().lista()->verticalScrollBar()->value(), 0) << "the heading above it shows too";
}

TEST_F(HistorialPaginaTest, CtrlMayusSPideUnNombreYQuitarNombreLoDevuelveAVersionCorriente)
{
    QTest::keyClick(lienzo(0)->viewport(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QLineEdit *campo = nullptr;
    // The name field is recognised by being a line edit with the focus, so the loop runs until one
    // has it. The accessible name checked next confirms that it is the right field.
    esperarHasta([&] { return (campo = qobject_cast<QLineEdit *>(QApplication::focusWidget())) != nullptr; });
    ASSERT_TRUE(campo);
    EXPECT_EQ(campo->accessibleName(), QStringLiteral("Nombre de la versión"));
    QTest::keyClicks(campo, QStringLiteral("Antes de los cambios"));
    // This spy serves the whole test and its count keeps growing: naming, removing the name and
    // cancelling each add one, hence the waits for more than 0, 1 and 2.
    QSignalSpy terminado(&historial(), &HistorialVersiones::nombreTerminado);
    QTest::keyClick(campo, Qt::Key_Return);
    esperarHasta([&] { return terminado.count() > 0; });
    ASSERT_TRUE(historial().abierto());
    const ResumenVersion primera = hoja().entrada(fila(0))->version();
    EXPECT_EQ(primera.nombre, QStringLiteral("Antes de los cambios"));
    EXPECT_TRUE(hoja()
                    .lista()
                    ->item(fila(0))
                    ->data(Qt::AccessibleTextRole)
                    .toString()
                    .startsWith(QStringLiteral("Antes de los cambios, hace un momento")));
    // A named line holds a name, a time, its changes and the mark: none of it is cut off.
    const auto enteras = [&] {
        // heightForWidth gives the height the wrapped text needs at the present width; a line
        // lower than that would hide part of it.
        for (int linea = 0; linea < lineas(); ++linea) {
            const EntradaVersion *e = hoja().entrada(fila(linea));
            if (e->height() < e->heightForWidth(e->width()))
                return false;
        }
        return true;
    };
    // Row heights may settle only after further events, so the condition is waited for and then
    // asserted.
    esperarHasta(enteras);
    EXPECT_TRUE(enteras());

    hoja().lista()->setCurrentRow(fila(0));
    ASSERT_TRUE(hoja().botonQuitarNombre()->isVisible());
    // The name dialog has closed: the page is the active window again.
    hoja().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hoja().window()));
    // The button is given the focus on purpose: pressing it removes the name and hides it, and the
    // keyboard user must land on the list.
    hoja().botonQuitarNombre()->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(hoja().botonQuitarNombre(), Qt::Key_Space);
    esperarHasta([&] { return terminado.count() > 1; });
    EXPECT_TRUE(hoja().entrada(fila(0))->version().nombre.isEmpty());
    EXPECT_FALSE(hoja().botonQuitarNombre()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), hoja().lista()) << "the focus is not lost with the button";

    // Escape in the name dialog keeps nothing.
    const int antes = versiones();
    QTest::mouseClick(hoja().botonGuardarVersion(), Qt::LeftButton);
    esperarHasta([&] { return qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Cancelling emits nombreTerminado as well, so the wait ends here too, and the number of
    // stored versions must not have grown.
    esperarHasta([&] { return terminado.count() > 2; });
    EXPECT_EQ(versiones(), antes);
}
