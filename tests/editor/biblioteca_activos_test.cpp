/*
 * Drives the editor page's art library with simulated clicks, keys, typed text and drops, and
 * compares what it shows with what the store answers to the same question. The fixture fills the
 * catalogue before it opens the page, then keeps a pointer to the library panel; its helpers act
 * on that panel and wait, because queries answer later, through the event loop. Tests of slow or
 * late answers hold the store with a Bloqueo while they type. Looks are checked by drawing widgets
 * into images and reading pixels. Style sheet, palette and message handler belong to the whole
 * application, so scope guards put them back even when an ASSERT leaves a test early.
 */
#include "entorno_pagina.h"

#include "editor/arrastre_activo.h"
#include "editor/biblioteca_activos.h"
#include "editor/pastilla.h"
#include "editor/rejilla_activos.h"
#include "editor/tarjeta_activo.h"
#include "editor/tira_categorias.h"
#include "editor/vacio.h"
#include "tema/aplicar_tema.h"
#include "tema/aviso_transitorio.h"
#include "tema/fuente.h"
#include "tema/hoja_estilo.h"
#include "tema/indicador_circular.h"
#include "tema/renderizador_svg.h"
#include "tema/tema.h"

#include "almacen_controlado.h"

#include <QDrag>
#include <QDropEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace {

// Global because a Qt message handler is a plain function and cannot capture a local list. It
// grows while guardarAviso is installed, so a test clears it before each step it wants to judge
// alone.
QStringList avisos;

// Keeps the text of warnings and drops messages of other levels; nothing is passed on to the
// previous handler while this one is in force.
void guardarAviso(QtMsgType tipo, const QMessageLogContext &, const QString &texto)
{
    if (tipo == QtWarningMsg)
        avisos << texto;
}

// Keeps the order of the pieces, so comparing two of these lists checks the sorting as well as the
// contents.
QStringList nombres(const std::vector<Activo> &piezas)
{
    QStringList lista;
    for (const Activo &a : piezas)
        lista << a.nombre;
    return lista;
}

// Counts how often the watched widget is shown, which catches an appearance too short for a look
// at the final state to notice.
class ContadorApariciones : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        // The comparison adds 1 for a Show event and 0 for the rest.
        veces += evento->type() == QEvent::Show;
        // False lets the event go on to the widget, so watching it does not change how it behaves.
        return false;
    }
    int veces = 0;
};

// The editor page over a store that indexed the real art pack (or none).
class BibliotecaTest : public EntornoPagina
{
protected:
    // Opens the page once the catalogue is in the store: the sync is waited for first, so the
    // page's first queries already find the pieces. With conArte false the sync is skipped and the
    // library opens with nothing to list.
    void abrirCon(bool conArte = true)
    {
        if (conArte)
            db.sincronizarCatalogo().waitForFinished();
        abrir();
        panel = pagina->findChild<BibliotecaActivos *>();
        ASSERT_TRUE(panel);
        esperarListo();
    }

    // Waits until no query is pending and the panel's count equals the store's, then turns the
    // loop once more so that layouts and events posted by the new results are handled before a
    // test measures anything. The assertion turns a wait that ended while still loading into a
    // failure.
    void esperarListo()
    {
        esperarHasta([this] { return !panel->cargando() && panel->totalActivos() == total(); });
        ASSERT_FALSE(panel->cargando());
        QCoreApplication::processEvents();
    }

    // Blocks until the store answers, so it needs no turn of the event loop.
    int total() { return db.totalActivos().result(); }

    // Finds the tab by position: pestanas()[i] belongs to tipos()[i], so both lists must keep the
    // same order. A key that is not in tipos() clicks nothing. The pictures' tab comes after those
    // of tipos(), and the tests reach it by importing.
    void elegirTipo(const QString &clave)
    {
        for (std::size_t i = 0; i < BibliotecaActivos::tipos().size(); ++i)
            if (BibliotecaActivos::tipos()[i].clave == clave)
                QTest::mouseClick(panel->pestanas()[i], Qt::LeftButton);
        esperarListo();
    }

    // Relies on the panel counting as loading as soon as the text changes; if that began later,
    // the wait could end on the previous results.
    void buscar(const QString &texto)
    {
        panel->buscador()->setText(texto);
        esperarListo();
    }

    // Puts a theme in force as the program does, through the application's
    // palette and style sheet; the guard puts the previous ones back.
    [[nodiscard]] static auto conTemas()
    {
        // The palette is copied at the call, so take the guard before the first setTema and keep
        // it in a variable: a discarded guard would act at once.
        return qScopeGuard([previa = qApp->palette()] {
            qApp->setStyleSheet(QString());
            qApp->setPalette(previa);
        });
    }
    // Ends with a turn of the loop so that the widgets have handled the change before a test grabs
    // their pixels.
    static void setTema(Brillo brillo)
    {
        qApp->setPalette(paletaDe(temaZorbalin(brillo)));
        qApp->setStyleSheet(hojaEstilo(temaZorbalin(brillo)));
        QCoreApplication::processEvents();
    }

    RejillaActivos *rejilla() const { return panel->rejilla(); }
    // The model is a flat list whose row n is panel->piezas()[n]; the tests use one number for
    // both.
    QModelIndex celda(int fila) const { return rejilla()->model()->index(fila, 0); }
    // Tells which of the three bodies the panel shows: the grid, the empty message or the loading
    // indicator. The first one visible in that order is returned, and null when none is.
    QWidget *cuerpoVisible() const
    {
        // The casts give the three pointers one type, which the braced list needs.
        for (QWidget *w : {static_cast<QWidget *>(rejilla()), static_cast<QWidget *>(panel->vacio()),
                           static_cast<QWidget *>(panel->indicador())})
            if (w->isVisibleTo(pagina.get()))
                return w;
        return nullptr;
    }

    // Owned by the page, and set by abrirCon. It dangles once a test resets pagina.
    BibliotecaActivos *panel = nullptr;
};

TEST_F(BibliotecaTest, MuestraElTotalLosTiposLasCategoriasYUnaRejillaDeTresColumnas)
{
    // The program's style sheet, whose scroll bar has margins of its own.
    qApp->setStyleSheet(hojaEstilo(temaZorbalin(Brillo::claro)));
    const auto limpiar = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    abrirCon();
    const int n = total();
    // An empty catalogue would let the comparisons below pass without showing anything.
    ASSERT_GT(n, 0);
    EXPECT_EQ(panel->total()->text(), QString::number(n));
    EXPECT_EQ(panel->total()->toolTip(), QStringLiteral("%1 piezas indexadas en SQLite").arg(n));
    QStringList etiquetas;
    // The star marks a checked tab, so one comparison covers the names, their order and that the
    // first tab alone is chosen.
    for (const Pastilla *p : panel->pestanas())
        etiquetas << p->accessibleName() + (p->isChecked() ? "*" : "");
    EXPECT_EQ(etiquetas, QStringList({"Escenas*", "Personajes", "Objetos", "Bocadillos", "Mis imágenes"}));
    EXPECT_FALSE(panel->botonImportar()->isVisible()) << "only the pictures' tab imports";
    // Five tabs do not fit in 288 px: the row wraps.
    EXPECT_GT(panel->pestanas().back()->y(), panel->pestanas().front()->y());

    EXPECT_EQ(panel->buscador()->placeholderText(), QStringLiteral("Buscar (aula, mesa, feliz…)"));
    EXPECT_EQ(panel->piezas(), db.activos(QStringLiteral("escena")).result());
    EXPECT_EQ(panel->categorias(), db.categorias(QStringLiteral("escena")).result());
    EXPECT_TRUE(panel->tira()->isVisible());
    ASSERT_EQ(panel->tira()->chips().size(), std::size_t(panel->categorias().size() + 1));
    // The chips show whole in the strip, as much room above as below.
    for (const QWidget *chip : panel->tira()->chips()) {
        // Measured in the strip's coordinates. One pixel of difference is allowed because an odd
        // remainder cannot be halved: a 30 px chip in a 41 px strip leaves 5 above and 6 below.
        const int arriba = chip->mapTo(panel->tira(), QPoint(0, 0)).y();
        const int abajo = panel->tira()->height() - arriba - chip->height();
        EXPECT_GE(arriba, 0);
        EXPECT_LE(std::abs(arriba - abajo), 1);
    }
    EXPECT_EQ(panel->tira()->chips()[0]->text(), QStringLiteral("Todo"));
    EXPECT_TRUE(panel->tira()->chips()[0]->isChecked());

    // With and without the scroll bar (characters fill more than the column).
    for (const QString tipo : {"escena", "personaje"}) {
        SCOPED_TRACE(tipo.toStdString());
        elegirTipo(tipo);
        ASSERT_EQ(cuerpoVisible(), rejilla());
        const QRect a = rejilla()->visualRect(celda(0));
        const QRect b = rejilla()->visualRect(celda(1));
        const QRect c = rejilla()->visualRect(celda(2));
        const QRect d = rejilla()->visualRect(celda(3));
        // QRect::right() is the last column inside the rectangle, hence the extra 1: with a
        // covering columns 0 to 79 and b starting at 88, the gap is 88 - 79 - 1 = 8.
        EXPECT_EQ(b.left() - a.right() - 1, RejillaActivos::kHueco);
        EXPECT_EQ(c.left() - b.right() - 1, RejillaActivos::kHueco);
        // The fourth card starts under the first, which proves that a row holds exactly three.
        EXPECT_EQ(d.left(), a.left());
        EXPECT_EQ(d.top() - a.bottom() - 1, RejillaActivos::kHueco);
        EXPECT_NEAR(double(a.width()) / a.height(), RejillaActivos::kRazon, 0.01);
        EXPECT_LE(c.right(), rejilla()->viewport()->width());
    }
    // The loop leaves the characters' tab open, the case that overflows the column, so the bar has
    // to be there.
    EXPECT_TRUE(rejilla()->verticalScrollBar()->isVisible());
    EXPECT_EQ(rejilla()->model()->data(celda(0), Qt::ToolTipRole).toString(), panel->piezas()[0].nombre);
}

TEST_F(BibliotecaTest, CambiarDeTipoYDeCategoriaFiltraYLaPestanaActualNoConsulta)
{
    abrirCon();
    elegirTipo(QStringLiteral("personaje"));
    EXPECT_TRUE(panel->pestanas()[1]->isChecked());
    EXPECT_FALSE(panel->pestanas()[0]->isChecked());
    EXPECT_EQ(panel->piezas(), db.activos(QStringLiteral("personaje")).result());

    const QString categoria = panel->categorias().value(1);
    ASSERT_FALSE(categoria.isEmpty());
    QTest::mouseClick(panel->tira()->chips()[2], Qt::LeftButton);
    esperarListo();
    EXPECT_EQ(panel->categoria(), categoria);
    ASSERT_FALSE(panel->piezas().empty());
    for (const Activo &a : panel->piezas())
        EXPECT_EQ(a.categoria, categoria);
    EXPECT_TRUE(panel->tira()->chips()[2]->isChecked());
    EXPECT_FALSE(panel->tira()->chips()[0]->isChecked());

    // A click on the tab already chosen must start no query, leave the tab checked and keep the
    // category filter.
    QTest::mouseClick(panel->pestanas()[1], Qt::LeftButton);
    EXPECT_FALSE(panel->cargando());
    EXPECT_TRUE(panel->pestanas()[1]->isChecked());
    EXPECT_EQ(panel->categoria(), categoria);

    QTest::mouseClick(panel->tira()->chips()[0], Qt::LeftButton);
    esperarListo();
    EXPECT_FALSE(panel->categoria());
    EXPECT_EQ(panel->piezas(), db.activos(QStringLiteral("personaje")).result());

    // Picks a category again so that the change of kind below has a filter to drop; a category of
    // one kind must not carry over to the next.
    QTest::mouseClick(panel->tira()->chips()[2], Qt::LeftButton);
    esperarListo();
    elegirTipo(QStringLiteral("objeto"));
    EXPECT_FALSE(panel->categoria());
    EXPECT_EQ(panel->piezas(), db.activos(QStringLiteral("objeto")).result());

    // A screen reader toggles instead of clicking: the same choice.
    panel->pestanas()[3]->toggle();
    esperarListo();
    EXPECT_EQ(panel->tipo(), QStringLiteral("texto"));
    // Toggling a checked button would normally uncheck it; here the current tab must stay chosen,
    // so that there is always a kind to list.
    panel->pestanas()[3]->toggle();
    EXPECT_TRUE(panel->pestanas()[3]->isChecked());
    EXPECT_FALSE(panel->pestanas()[2]->isChecked());
}

TEST_F(BibliotecaTest, UnClicOIntroAnadeLaPiezaAlPanelSeleccionado)
{
    abrirCon();
    estado().seleccionarPanel(2);
    elegirTipo(QStringLiteral("escena"));
    const Activo escena = panel->piezas().at(1);
    // Item views take mouse events on their viewport, and visualRect answers in that widget's
    // coordinates, so the click is sent there.
    QTest::mouseClick(rejilla()->viewport(), Qt::LeftButton, {}, rejilla()->visualRect(celda(1)).center());
    // A scene becomes the panel's background instead of a layer, which is why it is tested apart
    // from the kinds below.
    EXPECT_EQ(estado().guion()->paneles[2]->fondoRuta, escena.ruta);

    // A kind of piece and the position its new layer must get.
    struct Caso
    {
        QString tipo;
        double x, y;
    };
    // The object's place is the character's: it steps aside rather than cover it.
    for (const Caso &caso : {Caso{"personaje", 0.5, 0.62}, Caso{"texto", 0.5, 0.24}, Caso{"objeto", 0.55, 0.67}}) {
        SCOPED_TRACE(caso.tipo.toStdString());
        elegirTipo(caso.tipo);
        // The three kinds pile up on the same panel, so their order matters: the character lands
        // at 0.5, 0.62 and the object, coming last, finds it there and goes to 0.55, 0.67, which
        // is 0.05 further on both axes.
        const std::size_t antes = estado().guion()->paneles[2]->capas.size();
        QTest::mouseClick(rejilla()->viewport(), Qt::LeftButton, {}, rejilla()->visualRect(celda(0)).center());
        // Adding a piece also selects it, so the selected layer is the one to inspect.
        const CapaPtr nueva = estado().capaSeleccionada();
        ASSERT_TRUE(nueva);
        EXPECT_EQ(estado().guion()->paneles[2]->capas.size(), antes + 1);
        EXPECT_EQ(nueva->activoId, panel->piezas()[0].id);
        EXPECT_DOUBLE_EQ(nueva->x, caso.x);
        EXPECT_DOUBLE_EQ(nueva->y, caso.y);
    }

    // The keyboard chooses too: Enter on the current card.
    rejilla()->setFocus();
    // Setting the current index only moves the cursor; the piece is added by the key. The second
    // card is used because the first object was just added by the click, and a key that did
    // nothing would leave that one selected.
    rejilla()->setCurrentIndex(celda(1));
    QTest::keyClick(rejilla(), Qt::Key_Return);
    EXPECT_EQ(estado().capaSeleccionada()->activoId, panel->piezas()[1].id);
}

// The canvas puts a dropped piece's centre at the pointer: the dragged
// picture must hang there by its centre too, or the piece lands off where it was seen.
TEST_F(BibliotecaTest, LaPiezaArrastradaCuelgaDelPunteroPorSuCentro)
{
    abrirCon();
    elegirTipo(QStringLiteral("personaje"));
    // The drag is built but not run, so the test keeps it and deletes it.
    const std::unique_ptr<QDrag> arrastre(rejilla()->nuevoArrastre(celda(0)));
    ASSERT_TRUE(arrastre);
    // Size in logical pixels, the unit the hot spot is compared in: on a screen of ratio 2, a
    // pixmap 128 pixels wide counts as 64.
    const QSizeF tam = arrastre->pixmap().deviceIndependentSize();
    EXPECT_EQ(tam, QSizeF(RejillaActivos::kLadoArrastre, RejillaActivos::kLadoArrastre));
    EXPECT_EQ(QPointF(arrastre->hotSpot()), QPointF(tam.width() / 2, tam.height() / 2));
    // Reads the piece back from the drag's data the way a drop target would, so packing and
    // unpacking are checked together.
    const std::optional<Activo> pieza = ArrastreActivo::desempaquetar(arrastre->mimeData());
    ASSERT_TRUE(pieza);
    EXPECT_EQ(pieza->id, panel->piezas()[0].id);
    // An invalid index, such as empty space in the grid, gives no drag.
    EXPECT_FALSE(rejilla()->nuevoArrastre({}));
}

TEST_F(BibliotecaTest, UnaBusquedaAnteriorQueTerminaDespuesNoSeMuestra)
{
    abrirCon();
    std::vector<QStringList> mostrados;
    // Records each list the grid is given, so a stale result shown for a moment is caught even if
    // the right one replaces it afterwards.
    QObject::connect(rejilla()->model(), &QAbstractItemModel::modelReset, panel,
                     [&] { mostrados.push_back(nombres(panel->piezas())); });
    {
        // Both searches are asked for while the store is held, so the first is still unanswered
        // when the second replaces it.
        Bloqueo bloqueo(db);
        panel->buscador()->setText(QStringLiteral("zzz"));
        panel->buscador()->setText(QStringLiteral("aula"));
        EXPECT_TRUE(panel->cargando());
    }
    esperarListo();
    const QStringList esperado = nombres(db.activos(QStringLiteral("escena"), QStringLiteral("aula")).result());
    // The expected list must hold something, or it could not be told from a search that found
    // nothing.
    ASSERT_FALSE(esperado.isEmpty());
    // Exactly one reset, with the results for «aula»: the ones for «zzz» must not have reached the
    // model.
    EXPECT_EQ(mostrados, std::vector<QStringList>{esperado});
    EXPECT_EQ(cuerpoVisible(), rejilla());
}

// A quick refresh leaves the grid in place; the indicator shows only when the store is slow.
TEST_F(BibliotecaTest, ElIndicadorSoloApareceCuandoLaConsultaTarda)
{
    abrirCon();
    ContadorApariciones apariciones;
    // Installed after opening, so an appearance during the first load is not counted.
    panel->indicador()->installEventFilter(&apariciones);
    buscar(QStringLiteral("aul"));
    EXPECT_EQ(apariciones.veces, 0);
    ASSERT_EQ(cuerpoVisible(), rejilla());
    {
        Bloqueo bloqueo(db);
        panel->buscador()->setText(QStringLiteral("aula"));
        QCoreApplication::processEvents();
        // One turn of the loop after typing, the query is pending but the grid is still in place;
        // the wait below lets the panel's delay run out.
        EXPECT_EQ(cuerpoVisible(), rejilla());
        esperarHasta([this] { return cuerpoVisible() == panel->indicador(); });
        EXPECT_EQ(cuerpoVisible(), panel->indicador());
    }
    esperarListo();
    EXPECT_EQ(cuerpoVisible(), rejilla());
}

// A keystroke asks for the pieces alone; a new kind asks for its categories first.
TEST_F(BibliotecaTest, UnaConsultaFallidaDejaElIndicadorYLoAnota)
{
    abrirCon();
    // With the table gone, the queries that follow fail. It is dropped after opening, so the panel
    // starts from a good list, and before the handler is installed, so that only the steps'
    // warnings are gathered.
    db.ejecutar([](Almacen &a) { a.abrir().ejecutar("DROP TABLE activos"); }).waitForFinished();
    const QtMessageHandler anterior = qInstallMessageHandler(guardarAviso);
    const auto restaurar = qScopeGuard([anterior] { qInstallMessageHandler(anterior); });
    // A way to start a query and the name of the store operation that the warning must mention.
    struct Paso
    {
        const char *nombre;
        std::function<void()> accion;
        QString operacion;
    };
    const std::vector<Paso> pasos{
        {"tecla", [this] { panel->buscador()->setText(QStringLiteral("mesa")); }, QStringLiteral("activos(")},
        {"tipo", [this] { QTest::mouseClick(panel->pestanas()[1], Qt::LeftButton); }, QStringLiteral("categorias(")},
    };
    for (const Paso &paso : pasos) {
        SCOPED_TRACE(paso.nombre);
        avisos.clear();
        paso.accion();
        // Waits for the store alone. The failure still has to reach the panel through the event
        // loop, and the indicator has its own delay, so the next line waits for both the warning
        // and the indicator.
        db.esperarPendientes().waitForFinished();
        esperarHasta([this] { return !avisos.isEmpty() && cuerpoVisible() == panel->indicador(); });
        // A failed query leaves the panel loading, so esperarListo cannot be used from here on.
        // The second step also shows that a panel in this state still takes a new choice.
        EXPECT_TRUE(panel->cargando());
        EXPECT_EQ(cuerpoVisible(), panel->indicador());
        // Other code may warn about the missing table too; just the library's own messages are
        // counted, and there must be one per failure.
        const QStringList nuestros = avisos.filter(QStringLiteral("Biblioteca"));
        ASSERT_EQ(nuestros.size(), 1) << avisos.join(u'\n').toStdString();
        EXPECT_TRUE(nuestros[0].contains(paso.operacion)) << nuestros[0].toStdString();
    }
}

TEST_F(BibliotecaTest, LosResultadosQueLleganSinPaginaSeDescartan)
{
    abrirCon();
    {
        Bloqueo bloqueo(db);
        panel->buscador()->setText(QStringLiteral("mesa"));
        // The page dies with its query still pending. From here on panel points to a destroyed
        // widget and must not be used.
        pagina.reset();
    }
    db.esperarPendientes().waitForFinished();
    QCoreApplication::processEvents();
    // A second turn handles what the first one may have posted.
    QCoreApplication::processEvents();
    // Getting here is the test: a result delivered to the destroyed page would touch freed
    // widgets.
    SUCCEED();
}

TEST_F(BibliotecaTest, SoloSeRasterizanLasCeldasALaVistaYUnaVezPorTamano)
{
    abrirCon();
    // The scenes shown on opening are drawn before the count starts, so that
    // a paint of theirs still pending cannot land in it.
    QCoreApplication::processEvents();
    // repaint() draws at once, while update() would wait for the event loop and could fall inside
    // the count.
    rejilla()->viewport()->repaint();
    // Counts the cells that touch the viewport, including those cut by its edge, since these are
    // drawn too.
    const auto aLaVista = [this] {
        int n = 0;
        for (int fila = 0; fila < rejilla()->model()->rowCount(); ++fila)
            n += rejilla()->visualRect(celda(fila)).intersects(rejilla()->viewport()->rect());
        return n;
    };
    quint64 antes = svg.rasterizaciones();
    elegirTipo(QStringLiteral("personaje"));
    rejilla()->viewport()->repaint();
    const int visibles = aLaVista();
    // Some pieces must be out of view, or drawing them all would give the same count.
    ASSERT_LT(visibles, int(panel->piezas().size()));
    // Each pose once, and each character's head once for all its poses.
    std::set<QString> grupos;
    for (int fila = 0; fila < rejilla()->model()->rowCount(); ++fila)
        if (rejilla()->visualRect(celda(fila)).intersects(rejilla()->viewport()->rect()))
            grupos.insert(panel->piezas()[std::size_t(fila)].grupo.value_or(QString()));
    // For example, nine visible poses shared by two characters take 9 + 2 = 11 rasterizations.
    // Pieces without a group would share the empty key and count as one head.
    EXPECT_EQ(svg.rasterizaciones() - antes, quint64(visibles) + grupos.size());

    // Goes to the end and back, so the first cells have been out of view. The count is taken again
    // afterwards, and repainting the top must add nothing to it: the drawings come from the cache.
    rejilla()->verticalScrollBar()->setValue(rejilla()->verticalScrollBar()->maximum());
    rejilla()->viewport()->repaint();
    rejilla()->verticalScrollBar()->setValue(0);
    antes = svg.rasterizaciones();
    rejilla()->viewport()->repaint();
    EXPECT_EQ(svg.rasterizaciones(), antes);
}

// Plain cards are copied from a cache of their looks: a copy must show what a
// direct drawing shows, in either theme, and a theme change must not bring
// back the other theme's looks.
TEST_F(BibliotecaTest, LasTarjetasCopiadasSeVenComoDibujadasEnAmbosTemas)
{
    abrirCon();
    elegirTipo(QStringLiteral("personaje"));
    // Puts the cache back on as well, since an assertion may leave the test while it is off.
    const auto limpiar = qScopeGuard([this] {
        qApp->setStyleSheet(QString());
        svg.setCacheActiva(true);
    });
    // Draws the viewport over a white image of its own size, so that two calls can be compared
    // pixel by pixel.
    const auto vista = [this] {
        QImage imagen(rejilla()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        imagen.fill(Qt::white);
        rejilla()->viewport()->render(&imagen);
        return imagen;
    };
    // Light comes round again after dark, when the cache has already held looks of both themes; a
    // look kept from the wrong one would show here.
    for (Brillo brillo : {Brillo::claro, Brillo::oscuro, Brillo::claro}) {
        SCOPED_TRACE(int(brillo));
        pagina->setPalette(paletaDe(temaZorbalin(brillo)));
        qApp->setStyleSheet(hojaEstilo(temaZorbalin(brillo)));
        QCoreApplication::processEvents();
        svg.setCacheActiva(false); // every card drawn as it is
        const QImage dibujada = vista();
        svg.setCacheActiva(true);
        vista(); // fills the cache
        const QImage copiada = vista();
        // The loops below read the same coordinates in both images, so the sizes must match first.
        ASSERT_EQ(copiada.size(), dibujada.size());
        int distintos = 0;
        for (int y = 0; y < copiada.height(); ++y)
            for (int x = 0; x < copiada.width(); ++x) {
                const QColor a = copiada.pixelColor(x, y), b = dibujada.pixelColor(x, y);
                // Counts pixels, not channels: a pixel differs when at least one channel is more
                // than 2 apart. 200 against 202 passes, 200 against 203 does not.
                distintos += std::abs(a.red() - b.red()) > 2 || std::abs(a.green() - b.green()) > 2
                    || std::abs(a.blue() - b.blue()) > 2;
            }
        EXPECT_EQ(distintos, 0);
    }
}

// A character's card shows the pose with its neutral head, as it lands on a
// panel, and the pose on a line of its own, whole; the tooltip and the name a
// screen reader hears keep the whole name on one line.
TEST_F(BibliotecaTest, LosPersonajesLlevanCabezaYLaPoseEnSuPropiaLinea)
{
    abrirCon();
    elegirTipo(QStringLiteral("personaje"));
    ASSERT_FALSE(panel->piezas().empty());
    // The head fills the top of the figure, which a body alone leaves empty.
    QImage imagen(rejilla()->viewport()->size(), QImage::Format_ARGB32);
    imagen.fill(Qt::white);
    rejilla()->viewport()->render(&imagen);
    const QRect tarjeta = rejilla()->visualRect(celda(0));
    // A point 2 px inside the left edge, in the margin beside the art, gives the bare tile's
    // colour to compare with.
    const QColor losa = imagen.pixelColor(tarjeta.topLeft() + QPoint(2, tarjeta.height() / 2));
    // Samples the middle third of the card's width, from the art's margin down to a quarter of its
    // height, where the head should be. This total counts pixels and hides the fixture's total().
    int arte = 0, total = 0;
    for (int y = tarjeta.top() + TarjetaActivo::kMargenArte; y < tarjeta.top() + tarjeta.height() / 4; ++y)
        for (int x = tarjeta.left() + tarjeta.width() / 3; x < tarjeta.left() + tarjeta.width() * 2 / 3; ++x) {
            const QColor c = imagen.pixelColor(x, y);
            // A pixel counts as art when its three channel differences add up to more than 30, so
            // 10 in each channel is still tile and 10, 10 and 11 is art.
            arte +=
                std::abs(c.red() - losa.red()) + std::abs(c.green() - losa.green()) + std::abs(c.blue() - losa.blue())
                > 30;
            ++total;
        }
    // More than a tenth of the sampled area must be drawn on.
    EXPECT_GT(arte, total / 10) << arte << " of " << total;

    // Measures in the font of the cards' names, to tell whether the pose's line fits the width of
    // a cell without being cut.
    const QFontMetrics medidas(fuentePx(rejilla(), TarjetaActivo::kLetraNombre, QFont::Medium));
    const QAbstractItemModel *modelo = rejilla()->model();
    for (int fila = 0; fila < modelo->rowCount(); ++fila) {
        const Activo &pieza = panel->piezas()[std::size_t(fila)];
        SCOPED_TRACE(pieza.nombre.toStdString());
        // The card's text breaks the name where it has « · »: a name like «Figura · pose feliz»
        // shows as «Figura» over «pose feliz». Joining the lines again must give back the whole
        // name.
        const QStringList lineas = modelo->data(celda(fila), Qt::DisplayRole).toString().split(u'\n');
        EXPECT_EQ(lineas.size(), 2);
        EXPECT_EQ(lineas.join(QStringLiteral(" · ")), pieza.nombre);
        EXPECT_TRUE(lineas.last().startsWith(QStringLiteral("pose ")));
        EXPECT_LE(medidas.horizontalAdvance(lineas.last()), rejilla()->celda().width());
        EXPECT_EQ(modelo->data(celda(fila), Qt::ToolTipRole).toString(), pieza.nombre);
        EXPECT_EQ(modelo->data(celda(fila), Qt::AccessibleTextRole).toString(), pieza.nombre);
    }
    elegirTipo(QStringLiteral("objeto"));
    // Names of other kinds are shown as they are, with no line break.
    EXPECT_EQ(modelo->data(celda(0), Qt::DisplayRole).toString(), panel->piezas()[0].nombre);
}

// The art's dark outlines need a light surface: the tiles are light in either theme.
TEST_F(BibliotecaTest, LasMiniaturasSeVenSobreUnaSuperficieClaraEnAmbosTemas)
{
    abrirCon();
    elegirTipo(QStringLiteral("texto"));
    const auto limpiar = conTemas();
    for (Brillo brillo : {Brillo::claro, Brillo::oscuro}) {
        SCOPED_TRACE(int(brillo));
        setTema(brillo);
        const QRect tarjeta = rejilla()->visualRect(celda(0));
        // Grabs from the page rather than the grid, so what lies behind the card is in the picture
        // too; the card's corner is translated from viewport to page coordinates for that.
        const QImage imagen =
            pagina->grab(QRect(rejilla()->viewport()->mapTo(pagina.get(), tarjeta.topLeft()), tarjeta.size()))
                .toImage();
        // Column 2 falls in the tile's margin, clear of the art. Lightness runs from 0 to 255.
        EXPECT_GE(imagen.pixelColor(2, tarjeta.height() / 2).lightness(), 200);
    }
}

// Chips cut by an edge of the strip fade out under a chevron that scrolls on;
// an edge with nothing past it stays clear, and a chip reached by Tab comes
// whole into view, clear of the fade.
TEST_F(BibliotecaTest, LaTiraDeCategoriasSeFundeDondeSigue)
{
    abrirCon();
    elegirTipo(QStringLiteral("objeto"));
    TiraCategorias *tira = panel->tira();
    QScrollBar *barra = tira->horizontalScrollBar();
    // The chips made anew are laid out on a later turn of the loop.
    esperarHasta([barra] { return barra->maximum() > 0; });
    ASSERT_GT(barra->maximum(), 0);
    const std::vector<Pastilla *> &chips = tira->chips();
    const int ancho = tira->viewport()->width();
    const int medio = tira->height() / 2;
    // The first chip past the right edge, and a later one for the left edge.
    const auto pasado = std::ranges::find_if(chips, [&](Pastilla *c) { return c->geometry().right() >= ancho; });
    // The strip must have two chips that end past its right edge: one to be cut at each side.
    ASSERT_NE(pasado, chips.end());
    ASSERT_NE(pasado + 1, chips.end());
    Pastilla *aLaDerecha = *pasado;
    Pastilla *aLaIzquierda = *(pasado + 1);
    const auto limpiar = conTemas();
    for (Brillo brillo : {Brillo::claro, Brillo::oscuro}) {
        SCOPED_TRACE(int(brillo));
        setTema(brillo);
        // Scrolls the strip to a value, lets it lay out and paint, and returns a picture of the
        // strip alone.
        const auto vista = [&](int valor) {
            barra->setValue(valor);
            QCoreApplication::processEvents();
            return pagina->grab(QRect(tira->mapTo(pagina.get(), QPoint(0, 0)), tira->size())).toImage();
        };
        // Takes two colours as equal when their channel differences add up to 6 or less, which
        // leaves room for a fade that has not quite reached the background.
        const auto igual = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <= 6;
        };
        QImage imagen = vista(0);
        // Taken from the strip's top row, above the chips, as the background a faded edge must
        // match.
        const QColor fondo = imagen.pixelColor(ancho / 2, 0);
        EXPECT_FALSE(igual(imagen.pixelColor(4, medio), fondo)) << "nothing lies left of the start";
        // Puts the chip's centre on the last visible column. With a strip 288 wide and the centre
        // at 400, the value is 400 - 287 = 113, and 400 - 113 lands on column 287. Unfaded, that
        // column would show the chip's colour.
        imagen = vista(aLaDerecha->geometry().center().x() - (ancho - 1));
        EXPECT_TRUE(igual(imagen.pixelColor(ancho - 1, medio), fondo)) << "a chip cut at the right edge fades";
        // Scrolling by the centre's own position brings it to column 0.
        imagen = vista(aLaIzquierda->geometry().center().x());
        EXPECT_TRUE(igual(imagen.pixelColor(0, medio), fondo)) << "a chip cut at the left edge fades";
        imagen = vista(barra->maximum());
        EXPECT_FALSE(igual(imagen.pixelColor(ancho - 4, medio), fondo)) << "nothing lies right of the end";
    }

    // A click on the right edge's chevron scrolls on; it chooses nothing.
    barra->setValue(0);
    const QPoint borde(ancho - 4, medio);
    // Asks which widget is on top at that point and clicks that one, in its own coordinates, as a
    // real pointer would.
    QWidget *bajo = tira->childAt(borde);
    ASSERT_TRUE(bajo);
    QTest::mouseClick(bajo, Qt::LeftButton, {}, bajo->mapFrom(tira, borde));
    EXPECT_GT(barra->value(), 0);
    // The click must not have reached the chip under the chevron.
    EXPECT_EQ(panel->categoria(), std::nullopt);

    // Tab brings the next chip whole into view, clear of the fade.
    barra->setValue(0);
    // The chip just before the cut one takes the focus, so a single Tab moves to the chip that
    // needs scrolling.
    QWidget *antes = *(pasado - 1);
    antes->setFocus(Qt::TabFocusReason);
    QTest::keyClick(antes, Qt::Key_Tab);
    ASSERT_TRUE(aLaDerecha->hasFocus());
    const QRect enTira(aLaDerecha->mapTo(tira, QPoint(0, 0)), aLaDerecha->size());
    // Tests a point 2 px inside each end of the chip. childAt gives the topmost widget, so a fade
    // or chevron still covering an end would be returned instead of the chip.
    for (const QPoint punto : {QPoint(enTira.left() + 2, medio), QPoint(enTira.right() - 2, medio)})
        EXPECT_EQ(tira->childAt(punto), aLaDerecha);
}

TEST_F(BibliotecaTest, UnArchivoQueFaltaMuestraElMarcadorDelServicio)
{
    abrirCon();
    // Changed before the objects' tab is opened: the page starts on the scenes, so the objects are
    // read afterwards, with the path already pointing to no file.
    db.ejecutar([](Almacen &a) {
          a.abrir().ejecutar("UPDATE activos SET ruta = 'assets/objetos/no-existe.svg' WHERE tipo = 'objeto'");
      }).waitForFinished();
    elegirTipo(QStringLiteral("objeto"));
    ASSERT_FALSE(panel->piezas().empty());
    EXPECT_FALSE(svg.valido(panel->piezas()[0].ruta));
    QImage imagen(rejilla()->viewport()->size(), QImage::Format_ARGB32);
    imagen.fill(Qt::white);
    rejilla()->viewport()->render(&imagen);
    // The service's placeholder lays a light grey over the whole art box,
    // which starts inside the tile's margin.
    const QPoint esquina = rejilla()->visualRect(celda(0)).topLeft();
    // One point in the tile's margin and one just inside the art box, at the same height: the
    // first gives the colour that the placeholder is laid over.
    const QColor losa = imagen.pixelColor(esquina + QPoint(2, 20));
    const QColor arte = imagen.pixelColor(esquina + QPoint(TarjetaActivo::kMargenArte + 2, 20));
    const double alfa = 46 / 255.0;
    // Mixes grey 128 over the tile at 46/255, about 18 %: a tile channel of 250 gives 250 × 0.82 +
    // 128 × 0.18, about 228. The tolerance of 2 covers rounding.
    EXPECT_NEAR(arte.red(), losa.red() * (1 - alfa) + 128 * alfa, 2);
    EXPECT_NEAR(arte.blue(), losa.blue() * (1 - alfa) + 128 * alfa, 2);
}

TEST_F(BibliotecaTest, LaBusquedaSeEnlazaComoValorSeaCualSeaElTexto)
{
    abrirCon();
    const int antes = total();
    const QSize tam = pagina->size();
    const QString largo(10000, QLatin1Char('x'));
    struct Caso
    {
        const char *nombre;
        QString texto;
    };
    // Texts with a meaning of their own elsewhere: quotes and comment marks in SQL, % and _ as
    // LIKE wildcards, the backslash as an escape, tags in rich text. The last is simply very long.
    const Caso casos[] = {
        {"comillas", QStringLiteral("'aula\" OR 1=1 --")},
        {"porcentaje", QStringLiteral("%")},
        {"barras", QStringLiteral("\\a\\_\\")},
        {"mezcla", QStringLiteral("50% \"x\" \\ _'")},
        {"etiquetas", QStringLiteral("<b>aula</b>")},
        {"largo", largo},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        buscar(caso.texto);
        // Asks the store for the same text directly, so the panel must have passed it on
        // unchanged. The scenes' tab is the one open from the start.
        const std::vector<Activo> esperado = db.activos(QStringLiteral("escena"), caso.texto).result();
        EXPECT_EQ(panel->piezas(), esperado);
        if (esperado.empty()) {
            EXPECT_EQ(cuerpoVisible(), panel->vacio());
            // The message has to repeat the text literally, tags and percent signs included.
            EXPECT_EQ(panel->vacio()->mensaje(), QStringLiteral("Nada coincide con «%1»").arg(caso.texto));
        }
        // A message that quotes ten thousand characters must not stretch the page.
        EXPECT_EQ(pagina->size(), tam);
    }
    // No text may have altered the catalogue.
    EXPECT_EQ(total(), antes);
}

TEST_F(BibliotecaTest, SinPaqueteDeArteCadaTipoDiceQueNoHayArte)
{
    abrirCon(false);
    EXPECT_EQ(panel->total()->text(), QStringLiteral("0"));
    EXPECT_EQ(panel->total()->toolTip(), QStringLiteral("No se encontró el paquete de arte"));
    EXPECT_FALSE(panel->tira()->isVisible());
    // With no catalogue, a kind is still offered and explains its own emptiness, naming itself by
    // its key.
    for (const BibliotecaActivos::Tipo &tipo : BibliotecaActivos::tipos()) {
        elegirTipo(tipo.clave);
        EXPECT_EQ(cuerpoVisible(), panel->vacio());
        EXPECT_EQ(panel->vacio()->mensaje(), QStringLiteral("Todavía no hay arte de tipo «%1»").arg(tipo.clave));
    }
    // Spaces alone are no search: the message names the kind.
    buscar(QStringLiteral("   "));
    // The loop above ended on «texto», so that is the kind the message names.
    EXPECT_EQ(panel->vacio()->mensaje(), QStringLiteral("Todavía no hay arte de tipo «texto»"));
    // Once there is something besides spaces it is a search, and the message quotes it with its
    // spaces.
    buscar(QStringLiteral(" nube "));
    EXPECT_EQ(panel->vacio()->mensaje(), QStringLiteral("Nada coincide con « nube »"));
}

TEST_F(BibliotecaTest, CadaControlTieneNombreYElTabuladorLosRecorreEnOrden)
{
    abrirCon();
    // Some text is needed for the clear button to show and take its place in the order.
    buscar(QStringLiteral("a"));
    QStringList orden;
    QWidget *w = panel->buscador();
    // The focus chain is a ring, so the walk ends when it returns to the search box. Hidden
    // widgets, those outside the panel and those Tab skips are passed over.
    do {
        if (w->isVisibleTo(panel) && panel->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
            orden << w->accessibleName();
        }
        w = w->nextInFocusChain();
    } while (w != panel->buscador());
    // The import button is missing from the list because it is hidden while the scenes' tab is
    // open.
    QStringList esperado{"Buscar arte", "Borrar la búsqueda", "Escenas",      "Personajes",
                         "Objetos",     "Bocadillos",         "Mis imágenes", "Todo"};
    esperado << panel->categorias() << "Piezas de arte";
    EXPECT_EQ(orden, esperado);
}

} // namespace

namespace {

// Drops files on a widget without a real drag, by sending it the enter and drop events. sendEvent
// returns once they are handled and the data lives on this stack, so the receiver has to take the
// paths before it returns. Any import that follows goes on afterwards, and the caller waits for
// it.
void soltarArchivos(QWidget *destino, QPointF punto, const QStringList &archivos, Qt::KeyboardModifiers teclas)
{
    QMimeData datos;
    QList<QUrl> urls;
    for (const QString &archivo : archivos)
        urls << QUrl::fromLocalFile(archivo);
    datos.setUrls(urls);
    QDragEnterEvent entrar(punto.toPoint(), Qt::CopyAction, &datos, Qt::LeftButton, teclas);
    QApplication::sendEvent(destino, &entrar);
    // A widget that turns the enter event down would not be sent a drop, so there is no point in
    // going on.
    ASSERT_TRUE(entrar.isAccepted());
    QDropEvent soltar(punto, Qt::CopyAction, &datos, Qt::LeftButton, teclas);
    QApplication::sendEvent(destino, &soltar);
}

} // namespace

// Pictures from the desktop are imported into the store and shown newest
// first in their own tab, found by name; what is no picture is refused in a
// notice. Dropped on a panel, a picture is a layer in its own proportions,
// drawn from the store; on an empty panel, or with Shift, the background.
TEST_F(BibliotecaTest, MisImagenesImportaYColocaFotosComoCapaOFondo)
{
    abrirCon();
    // Lets the renderer fetch an imported picture's bytes from the store by their hash; the lookup
    // blocks until the store answers.
    svg.setFuenteImagenes([this](const QString &hash) { return db.datosImagen(hash).result(); });
    CarpetaTemporal archivos;
    QImage foto(400, 200, QImage::Format_RGB32);
    foto.fill(Qt::red);
    ASSERT_TRUE(foto.save(archivos.archivo(QStringLiteral("Patio.png"))));
    foto.fill(Qt::blue);
    ASSERT_TRUE(foto.save(archivos.archivo(QStringLiteral("Cielo.png"))));
    // It has a picture's extension but holds text, so it must be refused by its contents, not by
    // its name.
    archivos.escribir(QStringLiteral("notas.png"), "no soy una imagen");

    // One call with a good file and a bad one: the refusal of the second must not stop the first.
    const auto importada =
        panel->importar({archivos.archivo(QStringLiteral("Patio.png")), archivos.archivo(QStringLiteral("notas.png"))});
    esperar(importada);
    esperarListo();
    // Importing switches to the pictures' tab by itself; the test has not clicked it.
    EXPECT_EQ(panel->tipo(), BibliotecaActivos::tipoImagenes().clave);
    EXPECT_TRUE(panel->botonImportar()->isVisible());
    EXPECT_EQ(nombres(panel->piezas()), QStringList{QStringLiteral("Patio")});
    ASSERT_TRUE(AvisoTransitorio::de(pagina.get()));
    EXPECT_TRUE(AvisoTransitorio::de(pagina.get())->text().contains(QStringLiteral("No se ha importado «notas.png»")));

    // Dropped on the library: imported, listed first.
    soltarArchivos(panel, panel->rect().center(), {archivos.archivo(QStringLiteral("Cielo.png"))}, {});
    // A drop hands back no future to wait on, so the list itself is watched.
    esperarHasta([this] { return panel->piezas().size() == 2; });
    EXPECT_EQ(nombres(panel->piezas()), QStringList({QStringLiteral("Cielo"), QStringLiteral("Patio")}));
    buscar(QStringLiteral("pat"));
    EXPECT_EQ(nombres(panel->piezas()), QStringList{QStringLiteral("Patio")});

    // Panel 1 holds an object: a layer there, twice as wide as tall on screen; the same with Shift: its background.
    const QString ruta = panel->piezas().front().ruta;
    QWidget *vista = lienzo(1)->viewport();
    soltarArchivos(vista, QPointF(vista->width() / 2.0, vista->height() / 2.0),
                   {archivos.archivo(QStringLiteral("Patio.png"))}, {});
    esperarHasta([this] { return estado().guion()->paneles[1]->capas.size() == 2; });
    const CapaPtr capa = estado().guion()->paneles[1]->capas.back();
    EXPECT_EQ(capa->ruta, ruta);
    // alto and ancho are shares of the panel's height and width, so the view's size turns them
    // back into pixels. On a 400 × 300 view, shares of 0.5 wide and 1/3 high give 200 × 100 px: a
    // ratio of 0.5, like the 400 × 200 picture.
    EXPECT_NEAR(capa->alto / capa->ancho * vista->height() / vista->width(), 0.5, 0.03);
    soltarArchivos(vista, QPointF(10, 10), {archivos.archivo(QStringLiteral("Patio.png"))}, Qt::ShiftModifier);
    esperarHasta([this, ruta] { return estado().guion()->paneles[1]->fondoRuta == ruta; });
    // With Shift the picture replaces the background and adds no layer, so the count stays at two.
    EXPECT_EQ(estado().guion()->paneles[1]->capas.size(), 2u);
    // Panel 2 is empty: the picture becomes its background, drawn from the store.
    QWidget *vacia = lienzo(2)->viewport();
    soltarArchivos(vacia, QPointF(20, 20), {archivos.archivo(QStringLiteral("Cielo.png"))}, {});
    esperarHasta([this] { return !estado().guion()->paneles[2]->fondoRuta.isEmpty(); });
    EXPECT_TRUE(estado().guion()->paneles[2]->capas.empty());
    QApplication::processEvents();
    const QImage dibujada = vacia->grab().toImage();
    EXPECT_EQ(dibujada.pixelColor(dibujada.rect().center()), QColor(Qt::blue));
    // By now «Patio» has been imported three times and «Cielo» twice.
    EXPECT_EQ(db.imagenes().result().size(), 2u) << "a picture imported again is stored once";
}

namespace {

// Answers the next question box with the button.
void responder(QMessageBox::StandardButton boton)
{
    // Call it before opening the box: a modal box blocks its caller and runs its own event loop,
    // and the timer fires in there. If no message box is active by then, nothing is clicked.
    QTimer::singleShot(0, [boton] {
        if (auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            caja->button(boton)->click();
    });
}

} // namespace

// Renaming a picture is found by its new name; removing it asks first, and
// once it is gone a panel that showed it draws the placeholder; imported
// again, it comes back.
TEST_F(BibliotecaTest, RenombrarYQuitarUnaImagen)
{
    abrirCon();
    svg.setFuenteImagenes([this](const QString &hash) { return db.datosImagen(hash).result(); });
    CarpetaTemporal archivos;
    QImage foto(400, 200, QImage::Format_RGB32);
    foto.fill(Qt::blue);
    const QString cielo = archivos.archivo(QStringLiteral("Cielo.png"));
    ASSERT_TRUE(foto.save(cielo));
    QWidget *vista = lienzo(2)->viewport();
    // Handles pending events first, so the panel has taken in the latest change before its centre
    // is read.
    const auto colorCentro = [vista] {
        QApplication::processEvents();
        const QImage dibujo = vista->grab().toImage();
        return dibujo.pixelColor(dibujo.rect().center());
    };
    esperar(panel->importar({cielo}));
    estado().anadirActivo(panel->piezas().front(), {.panel = 2});
    // On the empty panel the picture becomes the background, so the centre shows its blue.
    ASSERT_EQ(colorCentro(), QColor(Qt::blue));

    // Queued before renombrarImagen, which blocks on its dialog until this accepts it.
    QTimer::singleShot(0, [] {
        if (auto *dialogo = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            // Typed with spaces around it and a double one inside; the stored name must come out
            // with single spaces and none at the ends.
            dialogo->setTextValue(QStringLiteral("  Cielo de  tarde "));
            dialogo->accept();
        }
    });
    panel->renombrarImagen(panel->piezas().front());
    esperarHasta([this] { return panel->piezas().front().nombre == QStringLiteral("Cielo de tarde"); });
    buscar(QStringLiteral("tarde"));
    EXPECT_EQ(nombres(panel->piezas()), QStringList{QStringLiteral("Cielo de tarde")});

    responder(QMessageBox::Cancel);
    panel->quitarImagen(panel->piezas().front());
    // Cancelling leaves the picture in the store.
    EXPECT_EQ(db.imagenes().result().size(), 1u);
    responder(QMessageBox::Yes);
    panel->quitarImagen(panel->piezas().front());
    // The search for «tarde» is still in force, and its one match is gone.
    esperarHasta([this] { return panel->piezas().empty(); });
    EXPECT_TRUE(db.imagenes().result().empty());
    // The panel still refers to the picture, but its data is no longer in the store to be drawn.
    EXPECT_NE(colorCentro(), QColor(Qt::blue));

    // Nothing is placed on the panel again: importing the same file must be enough for the
    // reference it kept to find its picture.
    esperar(panel->importar({cielo}));
    EXPECT_EQ(colorCentro(), QColor(Qt::blue));
}
