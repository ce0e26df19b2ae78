/*
 * Exercises the export menu and its shortcut from the trigger to the written file. A test sets the
 * answer of the fixture's substitute save dialog, triggers an entry, waits until the page stops
 * capturing, and then checks the notice and the PNG, PDF or GIF on disk. The answer must be set
 * before the trigger, because the dialog opens during the export. The fixture also watches that
 * the canvases' editing aids are hidden while the dialog is open; tests then check that they come
 * back.
 */
#include "entorno_pagina.h"

#include "editor/barra_superior.h"
#include "editor/biblioteca_activos.h"
#include "editor/boton_exportar.h"
#include "editor/tablero.h"
#include "tema/aplicar_tema.h"
#include "tema/aviso_transitorio.h"
#include "tema/tema.h"

#include "lector_pdf.h"

#include <QImageReader>
#include <QMenu>
#include <QPainter>

namespace {

// The values are used as indexes into the menu's actions, so their order has to match the menu:
// the tests would otherwise trigger another export.
enum Entrada { tableroPng, casilla, guionPdf, animacionGif };

class PaginaExportarTest : public EntornoPagina
{
protected:
    void elegir(Entrada entrada)
    {
        pagina->barra()->botonExportar()->menuExportar()->actions().at(entrada)->trigger();
        terminar();
    }

    void terminar()
    {
        // The export goes on after the trigger returns. The wait can run out, so the assertion
        // after it checks that the capture really ended.
        esperarHasta([this] { return !pagina->capturando(); });
        ASSERT_FALSE(pagina->capturando());
    }

    QString aviso() const
    {
        AvisoTransitorio *aviso = AvisoTransitorio::de(pagina.get());
        // A missing notice and a hidden one both give an empty string, which lets a test expect
        // silence by comparing with QString().
        return aviso && aviso->isVisible() ? aviso->text() : QString();
    }

    // Whether any canvas shows its selection frame and handles.
    bool ayudasVisibles() const
    {
        for (int i = 0; i < 6; ++i)
            if (lienzo(i)->mostrarAyudas())
                return true;
        return false;
    }

    // Selects a layer of the first panel, so that its canvas draws aids, and
    // checks while the dialog is open that no canvas draws them.
    void vigilarAyudas()
    {
        estado().seleccionarPanel(0);
        estado().seleccionarCapa(QStringLiteral("p"));
        // Runs while the substitute dialog is being asked. Each dialog overwrites the flag, so
        // after several exports it tells about the last one, while the counter covers them all.
        dialogo.mientras = [this] {
            ayudasDuranteDialogo = ayudasVisibles();
            ++dialogos;
        };
    }

    // Starts as true so that a test expecting false fails if no dialog ever opened.
    bool ayudasDuranteDialogo = true;
    int dialogos = 0;
};

TEST_F(PaginaExportarTest, LaPastillaExportarAbreCuatroEntradas)
{
    abrir();
    BotonExportar *boton = pagina->barra()->botonExportar();
    EXPECT_EQ(boton->text(), QStringLiteral("Exportar"));
    EXPECT_EQ(boton->toolTip(), QStringLiteral("Exportar"));
    EXPECT_EQ(boton->accessibleName(), QStringLiteral("Exportar"));
    EXPECT_EQ(boton->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(boton->height(), 40);
    EXPECT_EQ(boton->menu(), boton->menuExportar());
    QStringList textos;
    for (QAction *accion : boton->menuExportar()->actions())
        textos << accion->text();
    // Fixes the order of the entries as well as their texts, and the indexes in Entrada rely on
    // that order.
    EXPECT_EQ(textos, (QStringList{"Tablero en PNG", "Solo esta casilla", "Guion completo en PDF", "Animación (GIF)"}));
}

// Ctrl+E saves the board: the aids are hidden while capturing and while the
// dialog is open, and back afterwards; the notice names the file.
TEST_F(PaginaExportarTest, CtrlEGuardaElTableroSinAyudas)
{
    abrir();
    vigilarAyudas();
    dialogo.respuesta = tmp.archivo(QStringLiteral("tablero.png"));
    // The key goes to a canvas other than the one with the selection: the shortcut has to work
    // from there too.
    QTest::keyClick(lienzo(2)->viewport(), Qt::Key_E, Qt::ControlModifier);
    terminar();
    ASSERT_EQ(dialogo.preguntas.size(), 1u);
    EXPECT_EQ(dialogo.preguntas[0].nombre, QStringLiteral("Prueba.png"));
    EXPECT_FALSE(ayudasDuranteDialogo);
    EXPECT_TRUE(lienzo(0)->mostrarAyudas());
    EXPECT_EQ(aviso(), QStringLiteral("PNG guardado en ") + *dialogo.respuesta);
    const QImage imagen(*dialogo.respuesta);
    // The board is exported at 2.5 times its size on screen: 800 x 600 becomes 2000 x 1500.
    EXPECT_EQ(imagen.size(), pagina->claveTablero()->size() * 2.5);
}

// The exported board is the board as the window shows it, in either theme:
// its backdrop is the board's own, not whatever lies behind the page.
TEST_F(PaginaExportarTest, ElTableroExportadoEsElQueSeVe)
{
    abrir();
    for (Brillo brillo : {Brillo::claro, Brillo::oscuro}) {
        SCOPED_TRACE(int(brillo));
        pagina->setPalette(paletaDe(temaZorbalin(brillo)));
        QCoreApplication::processEvents();
        dialogo.respuesta = tmp.archivo(QStringLiteral("tablero-%1.png").arg(int(brillo)));
        elegir(tableroPng);
        const QImage exportada(*dialogo.respuesta);
        QWidget *tablero = pagina->claveTablero();
        QWidget *fondo = tablero->parentWidget();
        const QImage enVentana = fondo->grab().toImage();
        // Halfway into the margin there is backdrop and no panel. The same spot in the exported
        // image is 2.5 times further from the corner, so (8, 8) becomes (20, 20).
        const QPoint enMargen(Tablero::kMargen / 2, Tablero::kMargen / 2);
        // The window's picture is taken from the parent widget, hence the mapping of the point
        // into its coordinates.
        EXPECT_EQ(exportada.pixel(enMargen * 2.5), enVentana.pixel(tablero->mapTo(fondo, enMargen)));
        EXPECT_EQ(exportada.pixel(enMargen * 2.5), Tablero::colorFondo(tablero->palette()).rgb());
    }
}

TEST_F(PaginaExportarTest, CancelarNoAvisaYDevuelveLasAyudas)
{
    abrir();
    vigilarAyudas();
    // No answer is set for the dialog, which stands for the user cancelling it.
    for (Entrada entrada : {tableroPng, casilla, guionPdf, animacionGif}) {
        SCOPED_TRACE(int(entrada));
        elegir(entrada);
        EXPECT_TRUE(lienzo(0)->mostrarAyudas());
    }
    // Proves that the four entries did reach the dialog, so the silence checked below comes from
    // cancelling.
    EXPECT_EQ(dialogos, 4);
    EXPECT_FALSE(ayudasDuranteDialogo);
    EXPECT_EQ(aviso(), QString());
    EXPECT_TRUE(QDir(tmp.ruta()).entryList({"*.png", "*.pdf", "*.gif"}).isEmpty());
}

TEST_F(PaginaExportarTest, UnFalloSeAvisaYDevuelveLasAyudas)
{
    abrir();
    vigilarAyudas();
    // The folder doesn't exist, so the file can't be created and the export fails after the dialog
    // was accepted.
    dialogo.respuesta = tmp.archivo(QStringLiteral("no-existe/guion.pdf"));
    elegir(guionPdf);
    EXPECT_TRUE(aviso().startsWith(QStringLiteral("No se pudo exportar: "))) << aviso().toStdString();
    EXPECT_TRUE(aviso().contains(QStringLiteral("no-existe"))) << aviso().toStdString();
    EXPECT_TRUE(lienzo(0)->mostrarAyudas());
}

TEST_F(PaginaExportarTest, LaAnimacionLlevaLosPanelesActualesYSeAvisaComoLasOtras)
{
    abrir();
    estado().cambiarDistribucion(1, 2);
    // Canvases of removed panels are deleted later, from the event loop. Sending those deletions
    // now makes the export run with the canvases really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogo.respuesta = tmp.archivo(QStringLiteral("guion.gif"));
    elegir(animacionGif);
    EXPECT_EQ(dialogo.preguntas.at(0).nombre, QStringLiteral("Prueba.gif"));
    EXPECT_EQ(aviso(), QStringLiteral("Animación guardada en ") + *dialogo.respuesta);
    QImageReader gif(*dialogo.respuesta);
    // One frame for each of the two panels left by the 1 x 2 layout, not for the six the page
    // opened with.
    EXPECT_EQ(gif.imageCount(), 2);
    EXPECT_EQ(gif.size().width(), 960);
    // The height follows the panel's shape: a panel of 400 x 300 gives 960 x 720, with 1 px
    // allowed for rounding.
    EXPECT_NEAR(double(gif.size().height()), 960.0 * lienzo(0)->height() / lienzo(0)->width(), 1);
}

TEST_F(PaginaExportarTest, SoloEstaCasillaGuardaElPanelElegido)
{
    abrir();
    estado().seleccionarPanel(3);
    dialogo.respuesta = tmp.archivo(QStringLiteral("casilla.png"));
    elegir(casilla);
    ASSERT_EQ(dialogo.preguntas.size(), 1u);
    // Panel indexes start at 0 but the file name counts from 1, so panel 3 is saved as number 4.
    EXPECT_EQ(dialogo.preguntas[0].nombre, QStringLiteral("Prueba-casilla-4.png"));
    EXPECT_EQ(aviso(), QStringLiteral("Casilla guardada en ") + *dialogo.respuesta);
    EXPECT_EQ(QImage(*dialogo.respuesta).size(), lienzo(3)->size() * 3);
}

// An imported photo goes to an export drawn from the photo itself, at the
// export's resolution: not from the thumbnail the library lists it with, which
// would blur the edge between its halves.
TEST_F(PaginaExportarTest, UnaFotoImportadaSeExportaConSuResolucion)
{
    abrir();
    // Lets the renderer fetch an imported picture's bytes by its hash; result() blocks until the
    // database has answered.
    svg.setFuenteImagenes([this](const QString &hash) { return db.datosImagen(hash).result(); });
    QImage foto(2000, 1000, QImage::Format_RGB32);
    foto.fill(Qt::blue);
    // The temporary painter ends with this statement, so the image is complete when it is saved.
    // The left half is red and the right half stays blue.
    QPainter(&foto).fillRect(0, 0, 1000, 1000, Qt::red);
    ASSERT_TRUE(foto.save(tmp.archivo(QStringLiteral("mitades.png"))));
    auto *biblioteca = pagina->findChild<BibliotecaActivos *>();
    esperar(biblioteca->importar({tmp.archivo(QStringLiteral("mitades.png"))}));
    ASSERT_EQ(biblioteca->piezas().size(), 1u);
    estado().anadirActivo(biblioteca->piezas().front(), {.panel = 3});
    estado().seleccionarPanel(3);
    dialogo.respuesta = tmp.archivo(QStringLiteral("foto.png"));
    elegir(casilla);
    const QImage exportada(*dialogo.respuesta);
    ASSERT_EQ(exportada.size(), lienzo(3)->size() * 3);
    int mezclados = 0;
    for (int x = 0; x < exportada.width(); ++x) {
        const QColor c = exportada.pixelColor(x, exportada.height() / 2);
        // Counts pixels that are neither clearly red nor clearly blue, such as (128, 0, 127) on a
        // blurred edge. White counts too, so the photo must also span the full width of the panel.
        mezclados += !(c.red() > 240 && c.blue() < 15) && !(c.blue() > 240 && c.red() < 15);
    }
    // A sharp border blends a pixel or so; an enlarged thumbnail would spread the change over many
    // more.
    EXPECT_LE(mezclados, 3);
}

// After a change to a smaller layout the keys of the removed panels mark
// nothing; only the current panels go to the document.
TEST_F(PaginaExportarTest, ElPdfTrasUnaDistribucionMenorLlevaLosPanelesActuales)
{
    abrir();
    estado().cambiarDistribucion(1, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dialogo.respuesta = tmp.archivo(QStringLiteral("guion.pdf"));
    elegir(guionPdf);
    EXPECT_EQ(dialogo.preguntas.at(0).nombre, QStringLiteral("Prueba.pdf"));
    EXPECT_EQ(aviso(), QStringLiteral("PDF guardado en ") + *dialogo.respuesta);
#ifdef ZORBALIN_LECTOR_PDF
    const LectorPdf pdf(*dialogo.respuesta);
    ASSERT_TRUE(pdf.valido());
    EXPECT_EQ(pdf.paginas(), 1);
    EXPECT_EQ(pdf.frase(0, 50, 612), QStringLiteral("1. Plano general 2."));
#else
    // Without a PDF reader only the content checks are left out: the file name and the notice have
    // been checked by this point.
    GTEST_SKIP() << ZORBALIN_SIN_LECTOR_PDF;
#endif
}

} // namespace
