/*
 * Drives the six panel canvases of the editor page with synthetic mouse, key and drop events, and
 * checks what the user would get. Input goes to a canvas viewport. The result is then read back
 * from the shared editor state (selection, layers, undo stack), from the scene items, or from
 * pixels grabbed off the widgets. Tests that need their own document must save it before abrir()
 * loads it. Those that change state and then look at pixels let pending events run first. ColaTest
 * applies the same fixture to balloon growth and tails.
 */
#include "entorno_pagina.h"

#include "editor/arrastre_activo.h"
#include "editor/editor_texto.h"
#include "editor/forma_bocadillo.h"
#include "editor/mango_esquina.h"
#include "editor/tablero.h"
#include "tema/aplicar_tema.h"
#include "tema/aviso_transitorio.h"
#include "tema/hoja_estilo.h"
#include "tema/renderizador_svg.h"
#include "tema/tema.h"

#include <QAccessible>
#include <QDirIterator>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>
#include <QTextCursor>

#include <cmath>
#include <functional>

namespace {

using LienzoTest = EntornoPagina;

TEST_F(LienzoTest, ArrastrarUnaCapaDeOtroPanelLaSeleccionaYSeDeshaceEnUnPaso)
{
    abrir();
    ASSERT_EQ(estado().panelSeleccionado(), 0);
    const CapaPtr antes = capaDe(1, "o");
    // Read before the gesture, so the later comparison counts only what the drag adds to the
    // history.
    const std::size_t pasos = estado().pilaDeshacer().size();
    const QPoint desde = enCapa(1, "o");

    arrastrar(lienzo(1), desde, desde + QPoint(40, -30));

    EXPECT_EQ(estado().panelSeleccionado(), 1);
    EXPECT_EQ(estado().capaSeleccionadaId(), QStringLiteral("o"));
    const CapaPtr despues = capaDe(1, "o");
    const QSizeF tam = lienzo(1)->viewport()->size();
    // Positions are fractions of the viewport: on a canvas 800 px wide, 40 px to the right adds
    // 0.05 to x. The tight tolerance also shows that the result isn't snapped to a grid.
    EXPECT_NEAR(despues->x, antes->x + 40 / tam.width(), 1e-9);
    EXPECT_NEAR(despues->y, antes->y - 30 / tam.height(), 1e-9);
    // The press also changes the selected panel and layer, yet the whole gesture may add just one
    // undo entry.
    EXPECT_EQ(estado().pilaDeshacer().size(), pasos + 1);

    estado().deshacer();
    // Exact equality is intended: undo must bring back the stored numbers, not recompute them by
    // moving the layer the other way.
    EXPECT_EQ(capaDe(1, "o")->x, antes->x);
    EXPECT_EQ(capaDe(1, "o")->y, antes->y);
}

TEST_F(LienzoTest, UnToqueFueraDeLasCapasDelPanelYaSeleccionadoConservaLaCapa)
{
    abrir();
    QTest::mouseClick(lienzo(0)->viewport(), Qt::LeftButton, {}, enCapa(0, "p"));
    ASSERT_EQ(estado().capaSeleccionadaId(), QStringLiteral("p"));
    // This corner point lies on no layer, but its panel is already the selected one, so the layer
    // selection must survive the click.
    QTest::mouseClick(lienzo(0)->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(estado().capaSeleccionadaId(), QStringLiteral("p"));

    // An empty spot in another panel does move the panel selection, and the layer of the old panel
    // is then dropped: the optional id becomes empty.
    QTest::mouseClick(lienzo(2)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(estado().panelSeleccionado(), 2);
    EXPECT_FALSE(estado().capaSeleccionadaId());
}

// The handle's pull is read along the layer's own axes: outward always grows.
TEST_F(LienzoTest, ElMangoDeUnaCapaVolteadaYGiradaLaAgrandaAlTirarHaciaFuera)
{
    abrir();
    struct Caso
    {
        bool voltear;
        double grados;
    };
    // The angles go both ways and past half a turn, where a pull read along the screen's axes
    // instead of the layer's would shrink the layer.
    for (const Caso caso : {Caso{false, 0}, Caso{true, 0}, Caso{true, 35}, Caso{false, -120}, Caso{true, 200}}) {
        SCOPED_TRACE(::testing::Message() << "voltear " << caso.voltear << ", giro " << caso.grados);
        estado().seleccionarPanel(0);
        estado().seleccionarCapa(QStringLiteral("p"));
        estado().setVoltear(QStringLiteral("p"), caso.voltear);
        estado().setRotacion(QStringLiteral("p"), caso.grados);
        CapaItem *item = lienzo(0)->capaItem("p");
        ASSERT_TRUE(item->mango());
        const double anchoAntes = capaDe(0, "p")->ancho;
        const QPoint centro = enCapa(0, "p");
        const QPoint mango = lienzo(0)->mapFromScene(item->mango()->scenePos());
        // Unit vector from the layer's centre to its handle, in viewport pixels. With the handle
        // at (30, 40) from the centre the length is 50, the direction (0.6, 0.8), and the 30 px
        // pull below becomes (18, 24).
        const QPointF hacia = QPointF(mango - centro) / std::hypot(mango.x() - centro.x(), mango.y() - centro.y());
        // Taken after the flip and the rotation, so that their own history entries don't count as
        // part of the drag.
        const std::size_t pasos = estado().pilaDeshacer().size();

        arrastrar(lienzo(0), mango, mango + (hacia * 30).toPoint());

        EXPECT_GT(capaDe(0, "p")->ancho, anchoAntes * 1.1);
        EXPECT_EQ(estado().pilaDeshacer().size(), pasos + 1);
        // Besides checking undo, this gives the next case the same starting width.
        estado().deshacer();
        EXPECT_EQ(capaDe(0, "p")->ancho, anchoAntes);
    }
}

TEST_F(LienzoTest, DobleClicEnUnBocadilloLoEditaEnElSitioYEscribirCambiaLaCapa)
{
    abrir();
    dobleClic(lienzo(0), enCapa(0, "b"));
    ASSERT_EQ(estado().capaEnEdicion(), QStringLiteral("b"));
    EditorTexto *editor = lienzo(0)->capaItem("b")->editorTexto();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->hasFocus());

    // End drops any selection and puts the caret after "Hola", so that the typed text is appended
    // whatever state the editor opened in.
    QTest::keyClick(lienzo(0)->viewport(), Qt::Key_End);
    QTest::keyClicks(lienzo(0)->viewport(), QStringLiteral(" mundo"));
    // The layer is read while the editor is still open: typing reaches the document without a
    // separate confirmation.
    EXPECT_EQ(capaDe(0, "b")->texto, QStringLiteral("Hola mundo"));

    // Escape only gives the focus back; the field stays until the selection moves.
    QTest::keyClick(lienzo(0)->viewport(), Qt::Key_Escape);
    EXPECT_FALSE(editor->hasFocus());
    // Compares pointers: the same editor object must still be there, not a new one made after
    // losing focus.
    EXPECT_EQ(lienzo(0)->capaItem("b")->editorTexto(), editor);
    EXPECT_EQ(estado().capaEnEdicion(), QStringLiteral("b"));

    // One undo takes back all six typed characters, so a run of typing is a single step. It also
    // closes the editor, as the last check shows.
    estado().deshacer();
    EXPECT_EQ(capaDe(0, "b")->texto, QStringLiteral("Hola"));
    EXPECT_FALSE(lienzo(0)->capaItem("b")->editorTexto());
}

// A paste past what a layer's text holds keeps what fits, at once, and says so.
TEST_F(LienzoTest, PegarMasDeLoQueAdmiteUnTextoSeCortaYSeAvisa)
{
    abrir();
    dobleClic(lienzo(0), enCapa(0, "b"));
    EditorTexto *editor = lienzo(0)->capaItem("b")->editorTexto();
    ASSERT_TRUE(editor);
    QTextCursor cursor = editor->textCursor();
    cursor.movePosition(QTextCursor::End);
    // "Hola" already takes 4 characters, so inserting a full 2000 would give 2004 and the last
    // four must go. The insertion goes through the text cursor and sends no key events, so a limit
    // enforced on key presses alone would miss it.
    cursor.insertText(QString(Capa::kMaximoTexto, u'x'));

    EXPECT_EQ(editor->toPlainText().size(), Capa::kMaximoTexto);
    EXPECT_EQ(capaDe(0, "b")->texto, QStringLiteral("Hola") + QString(Capa::kMaximoTexto - 4, u'x'));
    // The notice is looked up from the window that holds the canvas, not from the canvas itself.
    const AvisoTransitorio *aviso = AvisoTransitorio::de(lienzo(0)->window());
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->text(), QStringLiteral("Un texto admite hasta 2000 caracteres: lo demás se ha quedado fuera."));
}

TEST_F(LienzoTest, ElMangoQuedaEncimaDeLasCapasDeArribaYSeAgarraAntes)
{
    abrir();
    estado().seleccionarCapa(QStringLiteral("b"));
    // Balloon "b" (above "p") moved over p's bottom-right corner.
    const CapaPtr p = capaDe(0, "p");
    const CapaPtr b = capaDe(0, "b");
    // x and y are a layer's centre and moverCapa takes an offset, so this puts b's centre on p's
    // corner. With p at 0.5 and 0.2 wide and b at 0.3, the horizontal offset is 0.5 + 0.1 - 0.3 =
    // 0.3.
    estado().moverCapa(QStringLiteral("b"), p->x + p->ancho / 2 - b->x, p->y + p->alto / 2 - b->y);
    // The handle belongs to the selected layer, so p must be selected again after b was moved.
    estado().seleccionarCapa(QStringLiteral("p"));
    MangoEsquina *mango = lienzo(0)->capaItem("p")->mango();
    ASSERT_TRUE(mango);
    const QPoint punto = lienzo(0)->mapFromScene(mango->scenePos());
    // itemAt returns the topmost item at a point, and b covers this one: the handle has to stack
    // above layers that are themselves above its own.
    EXPECT_EQ(lienzo(0)->itemAt(punto), mango);

    const double anchoP = capaDe(0, "p")->ancho;
    const CapaPtr bAntes = capaDe(0, "b");
    arrastrar(lienzo(0), punto, punto + QPoint(25, 25));
    EXPECT_GT(capaDe(0, "p")->ancho, anchoP);
    // Compares the shared pointers, which is stricter than comparing fields: the layer object of b
    // must not even have been replaced.
    EXPECT_EQ(capaDe(0, "b"), bAntes) << "the layer above the handle stays where it was";
}

// The editor painted as the view paints a focused item, against a plain paint.
QImage pintarEditor(EditorTexto *editor, QStyle::State estado)
{
    const QRectF caja = editor->boundingRect();
    // The image is 4 px larger than the editor's box and the painter is shifted by 2 px, so a
    // frame drawn on the box's edge or just outside it would still land in the image.
    QImage imagen(caja.size().toSize() + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.translate(2 - caja.left(), 2 - caja.top());
    QStyleOptionGraphicsItem opcion;
    // The caller's flags stand in for what the view would set on a focused or selected item.
    opcion.state = estado | QStyle::State_Enabled;
    opcion.exposedRect = caja;
    editor->paint(&pintor, &opcion, nullptr);
    return imagen;
}

TEST_F(LienzoTest, ElEditorEnElSitioNoDibujaMarco)
{
    abrir();
    estado().empezarEdicionTexto(QStringLiteral("b"));
    EditorTexto *editor = lienzo(0)->capaItem("b")->editorTexto();
    ASSERT_TRUE(editor);
    // A QGraphicsTextItem draws a dashed frame when its style option says focused or selected.
    // Equal images with and without those flags mean that the frame is suppressed.
    EXPECT_EQ(pintarEditor(editor, QStyle::State_HasFocus | QStyle::State_Selected), pintarEditor(editor, {}));
}

TEST_F(LienzoTest, ElEditorQueDesapareceConSuCapaTerminaLaEdicion)
{
    abrir();
    estado().empezarEdicionTexto(QStringLiteral("b"));
    ASSERT_TRUE(lienzo(0)->capaItem("b")->editorTexto());
    estado().eliminarCapa(QStringLiteral("b"));
    // The editor goes away together with its item, and the state must not go on naming a layer
    // that no longer exists as the one being edited.
    EXPECT_FALSE(estado().capaEnEdicion());
}

TEST_F(LienzoTest, DobleClicEnUnPersonajeNoAbreEdicion)
{
    abrir();
    dobleClic(lienzo(0), enCapa(0, "p"));
    EXPECT_FALSE(estado().capaEnEdicion());
    // The double click still counts as a click: it selects the character although there is no text
    // to edit.
    EXPECT_EQ(estado().capaSeleccionadaId(), QStringLiteral("p"));
}

TEST_F(LienzoTest, SinAyudasNoHayMangoPeroLosGestosSiguen)
{
    abrir();
    estado().seleccionarCapa(QStringLiteral("p"));
    ASSERT_TRUE(lienzo(0)->capaItem("p")->mango());
    // The layer stays selected; hiding the aids alone must take its handle away.
    lienzo(0)->setMostrarAyudas(false);
    EXPECT_FALSE(lienzo(0)->capaItem("p")->mango());
    const double x = capaDe(0, "p")->x;
    // Grabs the body of the layer, since there is no handle left to pull.
    arrastrar(lienzo(0), enCapa(0, "p"), enCapa(0, "p") + QPoint(30, 0));
    EXPECT_GT(capaDe(0, "p")->x, x);
}

// Drops are synthesised: a real drag would need a window system.
void soltar(QWidget *destino, QPointF punto, const Activo &activo)
{
    // The drag events keep a bare pointer to this data, so it has to outlive the three of them.
    const std::unique_ptr<QMimeData> datos = ArrastreActivo::empaquetar(activo);
    QDragEnterEvent entrar(punto.toPoint(), Qt::CopyAction, datos.get(), Qt::LeftButton, {});
    QApplication::sendEvent(destino, &entrar);
    QDragMoveEvent mover(punto.toPoint(), Qt::CopyAction, datos.get(), Qt::LeftButton, {});
    QApplication::sendEvent(destino, &mover);
    // Inside this helper a failed ASSERT returns from the helper alone: the drop isn't sent, the
    // failure is recorded, and the calling test goes on.
    ASSERT_TRUE(mover.isAccepted());
    QDropEvent soltar(punto, Qt::CopyAction, datos.get(), Qt::LeftButton, {});
    QApplication::sendEvent(destino, &soltar);
}

// The id comes from the type, so two pieces of one type share it. Tests that don't care about
// proportions get square art by default.
Activo pieza(const QString &tipo, const QString &ruta, double ancho = 400, double alto = 400)
{
    return {.id = QStringLiteral("act-") + tipo,
            .tipo = tipo,
            .nombre = QStringLiteral("Pieza"),
            .ruta = ruta,
            .ancho = ancho,
            .alto = alto};
}

// Panels are wider than tall, and more so in a small window: a new character
// or object must still show the shape of its art, dropped or added by click.
TEST_F(LienzoTest, ElArteNuevoTieneEnPantallaLaFormaDeSuDibujo)
{
    abrir();
    struct Caso
    {
        const char *tipo;
        double ancho, alto;
    };
    for (const QSize ventana : {QSize(1440, 900), QSize(1000, 640)}) {
        pagina->resize(ventana);
        // Lets the layout settle, so that the viewport size used for the drop point is the one
        // after the resize.
        QCoreApplication::processEvents();
        QWidget *vp = lienzo(2)->viewport();
        for (const Caso caso : {Caso{"objeto", 400, 200}, Caso{"personaje", 400, 600}}) {
            SCOPED_TRACE(::testing::Message() << caso.tipo << " en " << ventana.width() << " x " << ventana.height());
            const Activo activo =
                pieza(QString::fromLatin1(caso.tipo), "assets/objetos/casa.svg", caso.ancho, caso.alto);
            soltar(vp, QPointF(vp->width() / 2.0, vp->height() / 2.0), activo);
            // Must be read before the next call, which selects the layer it adds. That call names
            // no panel; the drop has just selected panel 2, and both layers are looked up there.
            const QString soltada = *estado().capaSeleccionadaId();
            estado().anadirActivo(activo);
            for (const QString &id : {soltada, *estado().capaSeleccionadaId()}) {
                const QRectF caja = lienzo(2)->capaItem(id)->boundingRect();
                // The wide object must have a box half as tall as it is wide, the character one
                // and a half times: a box 200 px wide should be 100 or 300 px tall. The tolerance
                // leaves room for rounding to whole pixels.
                EXPECT_NEAR(caja.height(), caja.width() * caso.alto / caso.ancho, 1.5);
            }
        }
    }
}

// Art keeps its proportions inside whatever box a layer has, even one stored
// by an older build at another panel shape; balloons and text boxes are frames
// for their text and fill their box.
TEST_F(LienzoTest, ElArteCabeEnSuCajaSinDeformarseYLosMarcosDeTextoSeEstiran)
{
    CarpetaTemporal arte;
    arte.escribir(QStringLiteral("assets/cuadro.svg"),
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<rect width="100" height="100" fill="#ff0000"/></svg>)");
    // Hides the fixture's renderer on purpose: this one reads its art from the temporary folder.
    RenderizadorSvg svg{Recursos(arte.ruta())};
    struct Caso
    {
        TipoCapa tipo;
        bool estira;
    };
    for (const Caso caso : {Caso{TipoCapa::personaje, false}, Caso{TipoCapa::objeto, false},
                            Caso{TipoCapa::bocadillo, true}, Caso{TipoCapa::texto, true}}) {
        SCOPED_TRACE(nombreTipoCapa(caso.tipo).toStdString());
        GuionPtr g = tablero();
        auto cuadro = std::make_shared<Capa>(*capa("q", caso.tipo, "assets/cuadro.svg", 0.5, 0.5));
        cuadro->ancho = 0.6;
        cuadro->alto = 0.4;
        g = g->conPanel(2, g->paneles[2]->copia({.capas = std::vector<CapaPtr>{cuadro}}));
        // The save runs in the background, and abrir() must find the finished document.
        db.guardar(g).waitForFinished();
        abrir(QStringLiteral("guion-prueba"), svg);
        const QImage vista = lienzo(2)->viewport()->grab().toImage();
        // Grows into the smallest rectangle holding every pure red pixel, which is the area the
        // art really covers. Blended pixels at its edge don't match, hence the tolerance of 2 px
        // below.
        QRect rojo;
        for (int y = 0; y < vista.height(); ++y)
            for (int x = 0; x < vista.width(); ++x)
                if (vista.pixelColor(x, y) == QColor(Qt::red))
                    rojo |= QRect(x, y, 1, 1);
        const QRectF caja = lienzo(2)->capaItem("q")->mapRectToScene(lienzo(2)->capaItem("q")->boundingRect());
        // With a box close to square, fitted and stretched art would look alike and the checks
        // below would prove nothing.
        ASSERT_GT(caja.width(), caja.height() * 1.2) << "the box must be wider than the art";
        EXPECT_NEAR(rojo.center().x(), caja.center().x(), 1.5);
        EXPECT_NEAR(rojo.center().y(), caja.center().y(), 1.5);
        EXPECT_NEAR(rojo.height(), caja.height(), 2);
        // For a box of 180 x 80 px, square art that keeps its shape is 80 px wide, while a text
        // frame fills the 180.
        EXPECT_NEAR(rojo.width(), caso.estira ? caja.width() : caja.height(), 2);
        // The page draws with the local renderer, so it has to be destroyed before that renderer
        // goes out of scope.
        pagina.reset();
    }
}

// The selection shows as an outline of the layer's box above every layer,
// also where the corner and its handle lie outside the panel; it is an
// editing aid, so it never reaches an export, and it takes no clicks.
TEST_F(LienzoTest, LaCapaSeleccionadaMuestraSuContornoAunqueSuEsquinaQuedeFuera)
{
    abrir();
    estado().seleccionarPanel(1);
    estado().capturaHistorial();
    // Pushes the layer almost half a panel right and down, so that its bottom-right corner, where
    // the handle sits, falls outside the viewport.
    estado().moverCapa(QStringLiteral("o"), 0.48, 0.48);
    QCoreApplication::processEvents();
    QWidget *vp = lienzo(1)->viewport();
    // Reference picture taken after the move but before the selection, so the outline is the only
    // thing that can differ.
    const QImage sinSeleccion = vp->grab().toImage();
    estado().seleccionarCapa(QStringLiteral("o"));
    QCoreApplication::processEvents();
    CapaItem *item = lienzo(1)->capaItem("o");
    const QRect caja = lienzo(1)->mapFromScene(item->mapRectToScene(item->boundingRect())).boundingRect();
    ASSERT_FALSE(vp->rect().contains(caja.bottomRight())) << "the corner must lie outside";
    const QImage conSeleccion = vp->grab().toImage();
    int cambiados = 0;
    // Each comparison adds 0 or 1, which makes the sum the number of pixels the selection changed.
    // In a 400 x 300 viewport with the box starting at (300, 200), the visible top and left edges
    // measure 100 px each, and more than 100 pixels must change.
    for (int y = 0; y < vp->height(); ++y)
        for (int x = 0; x < vp->width(); ++x)
            cambiados += conSeleccion.pixel(x, y) != sinSeleccion.pixel(x, y);
    // Both visible edges of the box, not a handle's worth of pixels.
    EXPECT_GT(cambiados, (vp->width() - caja.left() + vp->height() - caja.top()) / 2);
    // A point 3 px outside the corner must hit nothing, so the outline doesn't widen the area
    // where the layer can be grabbed.
    EXPECT_EQ(lienzo(1)->itemAt(caja.topLeft() - QPoint(3, 3)), nullptr);

    lienzo(1)->setMostrarAyudas(false);
    const QImage exportada = vp->grab().toImage();
    estado().seleccionarCapa(std::nullopt);
    // With the aids off, the picture must be the same whether or not a layer is selected.
    EXPECT_EQ(vp->grab().toImage(), exportada);
}

// The panel is the paper the art was drawn for: an empty one stays light in
// the dark theme, where only the board around it darkens.
TEST_F(LienzoTest, UnPanelVacioEsClaroEnAmbosTemas)
{
    abrir();
    // Style sheet and palette belong to the whole application. The guard resets them even if the
    // test leaves early, so that later tests don't inherit the dark theme.
    const auto limpiar = qScopeGuard([] {
        qApp->setStyleSheet(QString());
        qApp->setPalette(QPalette());
    });
    for (Brillo brillo : {Brillo::claro, Brillo::oscuro}) {
        SCOPED_TRACE(int(brillo));
        qApp->setPalette(paletaDe(temaZorbalin(brillo)));
        qApp->setStyleSheet(hojaEstilo(temaZorbalin(brillo)));
        QCoreApplication::processEvents();
        const QImage vista = lienzo(3)->viewport()->grab().toImage();
        EXPECT_GT(vista.pixelColor(vista.width() / 2, vista.height() / 2).lightness(), 200);
        const QImage tablero = pagina->findChild<Tablero *>()->grab().toImage();
        // The pixel at (2, 2) is in the board's margin, outside the panels. Comparing the two
        // booleans checks both themes at once: dark in the dark one, light in the other.
        EXPECT_EQ(tablero.pixelColor(2, 2).lightness() < 128, brillo == Brillo::oscuro);
    }
}

// Whichever way in-place editing opens, the first keystroke replaces a new balloon's placeholder.
TEST_F(LienzoTest, EscribirEnUnBocadilloNuevoReemplazaElTextoDeEjemplo)
{
    abrir();
    pagina->activateWindow();
    // Keyboard focus needs an active window; without it the keystrokes below could miss the
    // editor.
    ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
    struct Caso
    {
        const char *gesto;
        std::function<void(const QString &id)> abrirEdicion;
    };
    // The double click needs the layer's position, whereas Return acts on the selection, which the
    // new balloon already holds.
    const Caso casos[] = {
        {"doble clic", [&](const QString &id) { dobleClic(lienzo(2), enCapa(2, id)); }},
        {"Intro",
         [&](const QString &) {
             lienzo(2)->setFocus(Qt::OtherFocusReason);
             QTest::keyClick(lienzo(2)->viewport(), Qt::Key_Return);
         }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.gesto);
        estado().anadirActivo(pieza("texto", "assets/globos/grito.svg"), {.panel = 2});
        const QString id = *estado().capaSeleccionadaId();
        ASSERT_EQ(capaDe(2, id)->texto, QStringLiteral("Escribe aquí"));

        caso.abrirEdicion(id);
        ASSERT_EQ(estado().capaEnEdicion(), id);
        QTest::keyClicks(lienzo(2)->viewport(), QStringLiteral("¡AY!"));

        // The exact match shows that the placeholder was selected when editing opened: otherwise
        // the typed text would be added to it.
        EXPECT_EQ(capaDe(2, id)->texto, QStringLiteral("¡AY!"));
        // Moving the selection away closes the editor, so the next case starts without one.
        estado().seleccionarCapa(std::nullopt);
    }
}

TEST_F(LienzoTest, LoSoltadoCercaDeUnBordeQuedaDentroDeLosMargenes)
{
    abrir();
    QWidget *vp = lienzo(2)->viewport();
    const double w = vp->width(), h = vp->height();
    struct Caso
    {
        QPointF punto;
        double fx, fy;
    };
    // Drops in the corners are pulled in to 2% and 98% of the panel: at w = 500 the second point
    // is 0.998 across and ends at 0.98. The last case is too close to the top edge alone, so its x
    // stays at 0.5.
    for (const Caso caso : {Caso{{1, 1}, 0.02, 0.02}, Caso{{w - 1, h - 1}, 0.98, 0.98}, Caso{{w / 2, 2}, 0.5, 0.02}}) {
        soltar(vp, caso.punto, pieza("objeto", "assets/objetos/casa.svg"));
        EXPECT_EQ(estado().panelSeleccionado(), 2);
        const CapaPtr nueva = estado().capaSeleccionada();
        ASSERT_TRUE(nueva);
        EXPECT_NEAR(nueva->x, caso.fx, 1e-9);
        EXPECT_NEAR(nueva->y, caso.fy, 1e-9);
    }
}

TEST_F(LienzoTest, UnaEscenaSoltadaEnUnPanelEsSuFondo)
{
    abrir();
    soltar(lienzo(3)->viewport(), {50, 50}, pieza("escena", "assets/escenas/playa.svg"));
    EXPECT_EQ(estado().guion()->paneles[3]->fondoRuta, QStringLiteral("assets/escenas/playa.svg"));
    // The scene replaces the background path and must not also arrive as a layer.
    EXPECT_TRUE(estado().guion()->paneles[3]->capas.empty());
    EXPECT_EQ(estado().panelSeleccionado(), 3);
}

TEST_F(LienzoTest, SoloSeAceptaArteComoCarga)
{
    abrir();
    QMimeData texto;
    // The text is the path of real-looking art, so what must be refused here is the kind of data,
    // not its content.
    texto.setText(QStringLiteral("assets/escenas/playa.svg"));
    QDragEnterEvent mover(QPoint(20, 20), Qt::CopyAction, &texto, Qt::LeftButton, {});
    QApplication::sendEvent(lienzo(3)->viewport(), &mover);
    EXPECT_FALSE(mover.isAccepted());
    QMimeData roto;
    // Here the type is right but the content can't be parsed: unpacking has to give an empty
    // result.
    roto.setData(ArrastreActivo::kTipoMime, "{no es json");
    EXPECT_FALSE(ArrastreActivo::desempaquetar(&roto));
}

// Counts the paints of each canvas.
class ContadorPintadas : public QObject
{
public:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint)
            ++cuenta[objeto];
        // Returning false lets the event go on to the canvas, so counting doesn't stop the
        // painting.
        return false;
    }
    // Looking up a viewport that was never painted inserts a zero, which is just what the tests
    // for untouched panels compare with.
    std::map<QObject *, int> cuenta;
};

TEST_F(LienzoTest, UnCambioRedibujaSoloSuPanelYNoRasterizaDeNuevo)
{
    abrir();
    ContadorPintadas contador;
    for (int i = 0; i < 6; ++i)
        lienzo(i)->viewport()->installEventFilter(&contador);
    estado().seleccionarPanel(1);
    estado().seleccionarCapa(QStringLiteral("o"));
    QCoreApplication::processEvents();
    // Selecting the panel and the layer causes repaints of its own; they have been processed by
    // now and are forgotten here.
    contador.cuenta.clear();
    const quint64 rasterizadas = svg.rasterizaciones();

    estado().capturaHistorial();
    estado().moverCapa(QStringLiteral("o"), 0.05, 0.02);
    QCoreApplication::processEvents();

    EXPECT_GE(contador.cuenta[lienzo(1)->viewport()], 1);
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_EQ(contador.cuenta[lienzo(i)->viewport()], 0) << "panel " << i;
    // A moved layer keeps its size, so it must be painted again from the raster already made.
    EXPECT_EQ(svg.rasterizaciones(), rasterizadas);
}

TEST_F(LienzoTest, UnaCapaDoceVecesMayorQueElPanelSoloSeRasterizaDondeSeVe)
{
    // Four quadrants of different colours: any misplacement shows.
    CarpetaTemporal arte;
    arte.escribir(QStringLiteral("assets/cuartos.svg"),
                  R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<rect width="50" height="50" fill="#ff0000"/><rect x="50" width="50" height="50" fill="#0000ff"/>
<rect y="50" width="50" height="50" fill="#00ff00"/><rect x="50" y="50" width="50" height="50" fill="#ffff00"/>
<circle cx="47" cy="48" r="2" fill="#000000"/></svg>)");
    RenderizadorSvg svg{Recursos(arte.ruta())};
    GuionPtr g = tablero();
    auto enorme = std::make_shared<Capa>(*capa("g", TipoCapa::objeto, "assets/cuartos.svg", 0.5, 0.5));
    // The panel shows a twelfth of the layer's height around its centre, about 8.3 of the
    // drawing's 100 units, from 45.8 to 54.2. That is where the four colours meet and where the
    // black dot sits.
    enorme->ancho = 12;
    enorme->alto = 12;
    g = g->conPanel(2, g->paneles[2]->copia({.capas = std::vector<CapaPtr>{enorme}}));
    db.guardar(g).waitForFinished();
    abrir(QStringLiteral("guion-prueba"), svg);
    QWidget *vp = lienzo(2)->viewport();
    // Read just before the grab, so pixels rasterised while the page was opening don't count.
    const quint64 antes = svg.pixelesRasterizados();
    const QImage vista = vp->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The layer's full box has 12 x 12 = 144 times the panel's area; the work may not exceed the
    // visible part.
    EXPECT_LE(svg.pixelesRasterizados() - antes, quint64(vp->width() * vp->height()));

    // Drawn where the whole layer puts it: straight from QtSvg, with no raster between.
    QImage esperada(vista.size(), QImage::Format_ARGB32_Premultiplied);
    esperada.fill(Qt::white);
    {
        QPainter p(&esperada);
        p.setRenderHint(QPainter::Antialiasing);
        // Size, centre and offset are rounded separately to land on whole pixels. A 400 x 300
        // viewport gives a box of 4800 x 3600 and an origin of (200 - 2400, 150 - 1800) = (-2200,
        // -1650).
        const QSizeF caja(std::round(12.0 * vp->width()), std::round(12.0 * vp->height()));
        p.translate(std::round(0.5 * vp->width()) + std::round(-caja.width() / 2),
                    std::round(0.5 * vp->height()) + std::round(-caja.height() / 2));
        QSvgRenderer(arte.archivo(QStringLiteral("assets/cuartos.svg")))
            .render(&p, RenderizadorSvg::destino({100, 100}, QRectF(QPointF(), caja), ModoSvg::ajustar));
    }
    int distintos = 0;
    for (int y = 0; y < vista.height(); ++y) {
        for (int x = 0; x < vista.width(); ++x) {
            const QColor a = vista.pixelColor(x, y), b = esperada.pixelColor(x, y);
            // Sums the differences of the three channels and ignores small ones, since smoothing
            // along the edges may vary slightly between the two ways of drawing.
            distintos +=
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 48;
        }
    }
    // Under 1% of the pixels may differ, while a shifted or wrongly scaled drawing would move
    // whole colour borders.
    EXPECT_LT(distintos, vista.width() * vista.height() / 100);
    pagina.reset();
}

} // namespace

namespace {

using ColaTest = EntornoPagina;

// A long text makes the balloon taller on the board, inside the panel, with
// every letter shown at the chosen size; the stored box stays as it was.
TEST_F(ColaTest, UnTextoLargoAgrandaElBocadilloDentroDeLaCasilla)
{
    abrir();
    const CapaPtr antes = capaDe(0, "b");
    const QRectF corto = lienzo(0)->capaItem("b")->sceneBoundingRect();
    estado().setTextoVivo(QStringLiteral("b"), QStringLiteral("Una\ndos\ntres\ncuatro\ncinco"));
    CapaItem *item = lienzo(0)->capaItem("b");
    const QRectF largo = item->sceneBoundingRect();
    EXPECT_GT(largo.height(), corto.height());
    // Scene coordinates match viewport pixels here, so the panel spans from 0 to the viewport's
    // height.
    EXPECT_GE(largo.top(), 0);
    EXPECT_LE(largo.bottom(), lienzo(0)->viewport()->height());
    EXPECT_FALSE(item->ajuste().recortado);
    EXPECT_EQ(capaDe(0, "b")->alto, antes->alto);
}

// The tail follows its character, points nowhere once the character is gone,
// and its handle aims it at a point in one undo step.
TEST_F(ColaTest, LaColaApuntaAlPersonajeLoSigueYSuMangoLaLleva)
{
    abrir();
    estado().seleccionarPanel(0);
    estado().seleccionarCapa(QStringLiteral("b"));
    lienzo(0)->setFocus();
    QTest::keyClick(lienzo(0), Qt::Key_T);
    ASSERT_EQ(capaDe(0, "b")->cola, ColaBocadillo::haciaCapa(QStringLiteral("p")));
    CapaItem *item = lienzo(0)->capaItem("b");
    // The tip is given in fractions of the panel, like layer positions: (0.5, 0.25) on a 400 x 300
    // canvas is the scene point (200, 75).
    const QPointF cabeza = item->vista().punta.value();
    const QSizeF tam = lienzo(0)->viewport()->size();
    const QPointF enEscena(cabeza.x() * tam.width(), cabeza.y() * tam.height());
    // The item's bounds must reach the tip, give or take 2 px, because a scene repaints an item
    // only within its bounds.
    EXPECT_TRUE(item->sceneBoundingRect().adjusted(-2, -2, 2, 2).contains(enEscena));
    QAccessibleInterface *casilla = QAccessible::queryAccessibleInterface(lienzo(0));
    QStringList nombres;
    for (int i = 0; i < casilla->childCount(); ++i)
        nombres << casilla->child(i)->text(QAccessible::Name);
    // The tail must also be told to screen readers, through the name of one of the canvas's
    // accessible children.
    EXPECT_TRUE(nombres.join(u'|').contains(QStringLiteral("apunta a"))) << nombres.join(u'|').toStdString();

    // Moves the character alone; the balloon's tip has to go left with it.
    estado().setPosicion(QStringLiteral("p"), {.x = 0.2});
    EXPECT_LT(lienzo(0)->capaItem("b")->vista().punta.value().x(), cabeza.x());

    ASSERT_TRUE(item->mangoCola());
    const std::size_t pasos = estado().pilaDeshacer().size();
    const QPoint desde = lienzo(0)->mapFromScene(item->mangoCola()->scenePos());
    // The target is an absolute point, 20 px from the left and 10 px above the bottom, and not an
    // offset from the handle.
    arrastrar(lienzo(0), desde, QPoint(20, int(tam.height()) - 10));
    const ColaBocadillo cola = capaDe(0, "b")->cola;
    EXPECT_EQ(cola.tipo, ColaBocadillo::Tipo::punto);
    EXPECT_NEAR(cola.x, 20 / tam.width(), 0.02);
    EXPECT_EQ(estado().pilaDeshacer().size(), pasos + 1);
    estado().deshacer();
    // Undo must restore the link to the character, not merely a fixed point at the place where the
    // character was.
    EXPECT_EQ(capaDe(0, "b")->cola, ColaBocadillo::haciaCapa(QStringLiteral("p")));

    estado().seleccionarCapa(QStringLiteral("p"));
    estado().eliminarCapa(QStringLiteral("p"));
    EXPECT_FALSE(lienzo(0)->capaItem("b")->vista().punta);
}

// The canvas draws a tail of its own over the art's body alone: every balloon
// of the pack has that body, or is one already.
TEST_F(ColaTest, CadaBocadilloDelPaqueteTieneUnCuerpoSinColaDibujable)
{
    QDirIterator bocadillos(QStringLiteral(ZORBALIN_DATA_FUENTE "/assets/globos"), {QStringLiteral("*.svg")},
                            QDir::Files);
    int vistos = 0;
    while (bocadillos.hasNext()) {
        const QString ruta = QStringLiteral("assets/globos/") + QFileInfo(bocadillos.next()).fileName();
        EXPECT_TRUE(svg.valido(FormaBocadillo::de(ruta).rutaSinCola())) << ruta.toStdString();
        ++vistos;
    }
    // An empty or wrong folder would skip the loop and pass unnoticed.
    EXPECT_GT(vistos, 0);
}

} // namespace
