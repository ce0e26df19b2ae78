/*
 * Drives the inspector column of the editor page as a user or a screen reader would and compares
 * what the widgets show with what the editor state holds. A page test looks up a control by its
 * accessible name, acts on it by mouse, keyboard, signal or accessibility call, then reads the
 * script back through the state; the other way round, it changes the state and reads the widgets.
 * The size of the undo stack, noted before an action, tells how many steps that action cost.
 * Controls of a layer depend on the selection, so tests select a panel and layer first. Style
 * sheets are set on the whole application and cleared by scope guards. Two plain tests cover the
 * layout table and the slider's value text without a page.
 */
#include "entorno_pagina.h"

#include "editor/deslizador.h"
#include "editor/distribuciones.h"
#include "editor/inspector.h"
#include "editor/muestra_color.h"
#include "tema/aplicar_tema.h"
#include "tema/hoja_estilo.h"
#include "tema/iconos.h"
#include "tema/tema.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSlider>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <map>

namespace {

// The editor page of the fixture, with the heads of "nina" known to the store.
class InspectorPaginaTest : public EntornoPagina
{
protected:
    // The heads must be stored before the page opens, hence the wait on the insert ahead of
    // abrir(). The fatal assertion at the end keeps a test body from running with a null
    // inspector.
    void SetUp() override
    {
        db.ejecutar([](Almacen &a) {
              a.abrir().ejecutar("INSERT INTO cabezas (grupo, expresion, ruta) VALUES "
                                 "('nina', 'triste', 'assets/personajes/nina/exp_triste.svg'), "
                                 "('nina', 'neutral', 'assets/personajes/nina/exp_neutral.svg')");
          }).waitForFinished();
        abrir();
        inspector = pagina->findChild<Inspector *>();
        ASSERT_TRUE(inspector);
    }

    // Runs a check with the page in each theme; the style sheet goes afterwards.
    template<typename Comprobar>
    void enAmbosTemas(Comprobar comprobar)
    {
        // The style sheet belongs to the application, so one left in force would reach the tests
        // that follow. The guard clears it however this function is left. The page's own palette
        // is not put back: after the call the page keeps the dark one.
        const auto limpiar = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        for (Brillo brillo : {Brillo::claro, Brillo::oscuro}) {
            SCOPED_TRACE(int(brillo));
            pagina->setPalette(paletaDe(temaZorbalin(brillo)));
            qApp->setStyleSheet(hojaEstilo(temaZorbalin(brillo)));
            // Lets the posted polish and layout events run, so that the check measures sizes and
            // pixels of the new theme and not of the one before.
            QCoreApplication::processEvents();
            comprobar();
        }
    }

    // The control of the inspector a screen reader knows by this name.
    template<typename T = QWidget>
    T *control(const QString &nombre) const
    {
        // Hidden controls are found as well, which is what lets seVe ask about them. The type
        // narrows the search, and among controls of that type the first with the name wins. A miss
        // is recorded as a failure but does not stop the test by itself.
        for (T *w : inspector->findChildren<T *>()) {
            if (w->accessibleName() == nombre)
                return w;
        }
        ADD_FAILURE() << "no control named " << nombre.toStdString();
        return nullptr;
    }

    // Asks whether the control would show if the inspector did, so the answer does not depend on
    // the window being on screen. The control has to exist, shown or hidden.
    bool seVe(const QString &nombre) const { return control(nombre)->isVisibleTo(inspector); }

    // Panels count from 0 here and from 1 in the inspector's heading: panel 1 reads "Casilla 2 de
    // 6". The events are run so that sections which appear or vanish are laid out before a test
    // clicks or measures.
    void seleccionar(int panel, const QString &id)
    {
        estado().seleccionarPanel(panel);
        estado().seleccionarCapa(id);
        QCoreApplication::processEvents();
    }

    // Presses the thumb, moves it in steps by dx pixels and releases it;
    // checks that the thumb stays held while the notifications arrive.
    static void arrastrarAsa(QSlider *slider, int dx, int pasos = 8)
    {
        // The slider must be a direct child of a Deslizador, which knows where its thumb is drawn.
        // Pressing at that centre takes hold of the thumb instead of the groove.
        const QPoint desde = qobject_cast<Deslizador *>(slider->parentWidget())->centroPulgar();
        QTest::mousePress(slider, Qt::LeftButton, {}, desde);
        for (int i = 1; i <= pasos; ++i) {
            // Multiplying before dividing keeps the steps even in whole pixels: with dx 100 and 8
            // steps the offsets are 12, 25, 37 and so on up to exactly 100. Dividing first would
            // give 0 for each step but the last.
            QTest::mouseMove(slider, desde + QPoint(dx * i / pasos, 0));
            EXPECT_TRUE(slider->isSliderDown()) << "step " << i;
        }
        QTest::mouseRelease(slider, Qt::LeftButton, {}, desde + QPoint(dx, 0));
    }

    // Looks the layer up on each call, so that a check made after an edit or an undo reads the
    // script as it stands then and not through a pointer kept from before.
    CapaPtr b() const { return capaDe(0, QStringLiteral("b")); }

    // Found among the page's children and owned by the page, so it is not deleted here.
    Inspector *inspector = nullptr;
};

// The order of the labels matters as much as their text, because the drop-down's index is a
// position in this table: 3 is "Tira 4" and 6 is "Cuadrícula 6". The plural stays even for one
// cell.
TEST(DistribucionesTest, EtiquetasYCoincidencias)
{
    QStringList etiquetas;
    for (const Distribucion &d : distribuciones)
        etiquetas << d.etiqueta();
    EXPECT_EQ(etiquetas,
              (QStringList{
                  "Tira 1 · 1 casillas",
                  "Tira 2 · 2 casillas",
                  "Tira 3 · 3 casillas",
                  "Tira 4 · 4 casillas",
                  "Tira 6 · 6 casillas",
                  "Cuadrícula 4 · 4 casillas",
                  "Cuadrícula 6 · 6 casillas",
                  "Cuadrícula 8 · 8 casillas",
                  "Cuadrícula 9 · 9 casillas",
                  "Cuadrícula 12 · 12 casillas",
              }));
    // The two arguments are not interchangeable: 2 by 3 is entry 6, while 3 by 2 has as many cells
    // and yet no entry.
    EXPECT_EQ(indiceDistribucion(2, 3), 6);
    EXPECT_EQ(indiceDistribucion(3, 2), std::nullopt);
    EXPECT_EQ(indiceDistribucion(5, 5), std::nullopt);
}

// The cases tell this rounding from its neighbours. Rounding halves to even would turn 12.5 into
// 12, and adding a half and taking the floor would turn -12.5 into -12. The case of -0.4 asks for
// a plain zero, with no minus sign left over.
TEST(DeslizadorTest, ElValorSeRedondeaConLasMitadesLejosDelCero)
{
    struct Caso
    {
        double medida;
        const char *sufijo;
        const char *texto;
    };
    for (const Caso caso : {Caso{12.6, "°", "13°"},
                            {12.5, "°", "13°"},
                            {-12.5, "°", "-13°"},
                            {-0.4, "°", "0°"},
                            {20, " pt", "20 pt"},
                            {0.5, "", "1"},
                            {0.49, "", "0"},
                            {1.2, "", "1"}}) {
        // The degree sign takes two bytes in UTF-8, so both suffix and expected text are decoded
        // as such; read as Latin-1 they would come out as two characters.
        EXPECT_EQ(Deslizador::textoDe(caso.medida, QString::fromUtf8(caso.sufijo)), QString::fromUtf8(caso.texto))
            << caso.medida;
    }
}

TEST_F(InspectorPaginaTest, LaDistribucionMuestraLaActualYCambiaElTablero)
{
    auto *combo = control<QComboBox>(QStringLiteral("Distribución"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Cuadrícula 6 · 6 casillas"));
    // Labelled on screen as the text fields are, so a sighted user knows what it sets.
    const auto rotulos = inspector->findChildren<QLabel *>();
    EXPECT_TRUE(std::ranges::any_of(rotulos, [combo](const QLabel *l) {
        return l->text() == QStringLiteral("Distribución") && l->buddy() == combo && l->isVisibleTo(combo->window());
    }));
    // Only the growth from here on is checked, so the test does not depend on how many steps the
    // stack already held.
    const std::size_t pasos = estado().pilaDeshacer().size();
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user. The test therefore does both: it moves the index and then sends the signal. Entry 3 is
    // the strip of four, one row by four columns.
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    EXPECT_EQ(estado().guion()->filas, 1);
    EXPECT_EQ(estado().guion()->columnas, 4);
    EXPECT_EQ(estado().pilaDeshacer().size(), pasos + 1);

    // A grid of 5 by 5 is not in the table, so the drop-down shows no entry. Activating that empty
    // index must leave the script alone.
    estado().cambiarDistribucion(5, 5);
    EXPECT_EQ(combo->currentIndex(), -1);
    emit combo->activated(-1);
    EXPECT_EQ(estado().guion()->filas, 5);
    // Two undos take back the 5 by 5 grid and then the strip of four. Had the activation of -1
    // pushed a step of its own, the second undo would stop at the strip and the text below would
    // not match.
    estado().deshacer();
    estado().deshacer();
    EXPECT_EQ(combo->currentText(), QStringLiteral("Cuadrícula 6 · 6 casillas"));
    EXPECT_EQ(estado().guion()->paneles[0]->capas.size(), 2u) << "one undo brings dropped panels back";
}

// A balloon's tail is aimed by name at a character of its panel, or taken
// away, in one undo step; a character has no tail to aim.
TEST_F(InspectorPaginaTest, ApuntarAOfreceLosPersonajesDeLaCasillaYSinCola)
{
    seleccionar(0, QStringLiteral("b"));
    auto *combo = control<QComboBox>(QStringLiteral("Apuntar la cola a"));
    ASSERT_TRUE(combo);
    EXPECT_TRUE(combo->isVisibleTo(inspector));
    QStringList entradas;
    for (int i = 0; i < combo->count(); ++i)
        entradas << combo->itemText(i);
    EXPECT_EQ(
        entradas,
        QStringList({QStringLiteral("La cola del dibujo"), QStringLiteral("Personaje"), QStringLiteral("Sin cola")}));
    // A balloon starts with the tail as drawn, which is the first entry. The character's name
    // comes between the two fixed entries.
    EXPECT_EQ(combo->currentIndex(), 0);

    const std::size_t pasos = estado().pilaDeshacer().size();
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(b()->cola, ColaBocadillo::haciaCapa(QStringLiteral("p")));
    EXPECT_EQ(estado().pilaDeshacer().size(), pasos + 1);
    // This time the index is not moved by hand, so finding it at 2 afterwards shows that the
    // drop-down follows the state.
    emit combo->activated(2);
    EXPECT_EQ(b()->cola, ColaBocadillo::sinCola());
    EXPECT_EQ(combo->currentIndex(), 2);

    // The same widget is asked again after the selection moves to a character: it is hidden rather
    // than destroyed, and the pointer stays good.
    seleccionar(0, QStringLiteral("p"));
    EXPECT_FALSE(combo->isVisibleTo(inspector));
}

TEST_F(InspectorPaginaTest, LaDuracionAvanzaEnMediosSegundosYCadaPasoSeDeshace)
{
    auto *selector = control<QDoubleSpinBox>(QStringLiteral("Duración"));
    EXPECT_EQ(selector->value(), 2.0) << "a panel without one shows the default";
    EXPECT_EQ(estado().guion()->paneles[0]->duracion, std::nullopt);
    const std::size_t pasos = estado().pilaDeshacer().size();
    // The first step starts from the default shown, not from a stored value: 2.0 becomes 2.5, and
    // only now does the panel have a duration of its own.
    selector->stepUp();
    EXPECT_EQ(estado().guion()->paneles[0]->duracion, 2.5);
    // A typed value goes to the nearest half second: 7.3 is 14.6 halves, rounded to 15, which is
    // 7.5. The selector must show the rounded value too, and correcting it must not cost a third
    // undo step.
    selector->setValue(7.3);
    EXPECT_EQ(estado().guion()->paneles[0]->duracion, 7.5);
    EXPECT_EQ(selector->value(), 7.5);
    EXPECT_EQ(estado().pilaDeshacer().size(), pasos + 2);

    estado().seleccionarPanel(1);
    EXPECT_EQ(selector->value(), 2.0) << "it follows the selected panel";
    // Back to the first panel before undoing, because the selector shows the duration of the
    // selected one.
    estado().seleccionarPanel(0);
    estado().deshacer();
    EXPECT_EQ(selector->value(), 2.5);
    estado().deshacer();
    // The last undo leaves the panel without a duration again, not with the default of 2.0 written
    // into it.
    EXPECT_EQ(estado().guion()->paneles[0]->duracion, std::nullopt);
}

// The drop-down stands in the column of text fields and takes their height, in either theme.
TEST_F(InspectorPaginaTest, LaDistribucionTieneElAltoDeLosCampos)
{
    auto *combo = control<QComboBox>(QStringLiteral("Distribución"));
    auto *titulo = control<QLineEdit>(QStringLiteral("Título"));
    EXPECT_EQ(combo->height(), titulo->height());
    // The heights are read anew inside the check, since each style sheet may bring its own
    // paddings and fonts.
    enAmbosTemas([&] { EXPECT_EQ(combo->height(), titulo->height()); });
}

// The layer's four buttons wrap two by two, never one alone on a line, at the
// editor's usual window sizes, with the column's scroll bar or without it.
TEST_F(InspectorPaginaTest, LosBotonesDeLaCapaNoDejanUnoSoloEnSuFila)
{
    // With its icons, as the program draws them: they widen the buttons.
    ASSERT_TRUE(cargarIconos(recursos));
    seleccionar(0, QStringLiteral("b"));
    const QStringList nombres{"Traer", "Enviar", "Duplicar", "Borrar"};
    enAmbosTemas([&] {
        for (const QSize tamano : {QSize(1366, 768), QSize(1600, 1000), QSize(1440, 2000)}) {
            SCOPED_TRACE(testing::Message() << tamano.width() << "x" << tamano.height());
            pagina->resize(tamano);
            QCoreApplication::processEvents();
            std::map<int, int> porFila;
            // Buttons with the same top edge count as one row. Four in a row or two and two pass;
            // three and one fails on the row that holds a single button.
            for (const QString &nombre : nombres)
                ++porFila[control(nombre)->y()];
            for (const auto &[y, cuantos] : porFila)
                EXPECT_GE(cuantos, 2) << "row at " << y;
        }
    });
}

// A note that fits shows no scroll bar; a long one, once left, shows its beginning.
TEST_F(InspectorPaginaTest, LaNotaQueCabeNoMuestraBarraYAlConfirmarVuelveAlPrincipio)
{
    auto *nota = control<QPlainTextEdit>(QStringLiteral("Nota al pie (acción, cámara, duración…)"));
    enAmbosTemas([&] {
        // "Plano general" has to come last: it is the text left in the note when the loop ends,
        // and the lines typed further down are added to it.
        for (const char *texto : {"Línea uno\nLínea dos", "Plano general"}) {
            estado().cambiarNota(0, QString::fromUtf8(texto));
            QCoreApplication::processEvents();
            EXPECT_FALSE(nota->verticalScrollBar()->isVisible()) << texto;
        }
    });
    nota->setFocus();
    nota->moveCursor(QTextCursor::End);
    for (const QString &palabra : {QStringLiteral("con"), QStringLiteral("muchas"), QStringLiteral("lineas")}) {
        QTest::keyClick(nota, Qt::Key_Return);
        QTest::keyClicks(nota, palabra);
    }
    // Makes sure that the four lines really have scrolled the field. Without this, finding the bar
    // at 0 at the end would prove nothing.
    ASSERT_GT(nota->verticalScrollBar()->value(), 0);
    // Taking the focus away is what confirms the note, and the return to the top is expected at
    // that same moment.
    control(QStringLiteral("Título"))->setFocus();
    EXPECT_EQ(estado().guion()->paneles[0]->nota, QStringLiteral("Plano general\ncon\nmuchas\nlineas"));
    EXPECT_EQ(nota->verticalScrollBar()->value(), 0);
}

TEST_F(InspectorPaginaTest, LasSeccionesSiguenLaSeleccion)
{
    const auto textos = [this] {
        QStringList t;
        // Labels of hidden sections remain children of the inspector, so they are left out here;
        // otherwise the checks for an absent text would find them.
        for (const QLabel *l : inspector->findChildren<QLabel *>()) {
            if (l->isVisibleTo(inspector))
                t << l->text();
        }
        return t;
    };
    // With no layer selected the column describes the panel alone and shows a hint in place of the
    // layer's controls.
    estado().seleccionarCapa(std::nullopt);
    EXPECT_TRUE(textos().contains(QStringLiteral("Casilla 1 de 6")));
    EXPECT_TRUE(textos().contains(QStringLiteral("Fondo colocado")));
    EXPECT_TRUE(textos().contains(QStringLiteral("Pulsa un dibujo del tablero para ajustar su tamaño, giro y capas.")));
    EXPECT_FALSE(seVe(QStringLiteral("Posición X")));

    // Which layers show the expression picker and the text controls.
    struct Caso
    {
        int panel;
        const char *id;
        bool expresion, texto;
    };
    // A character has expressions, a balloon has text, and the layer of the second panel has
    // neither, yet all three can be turned. The order counts: the last case leaves the second
    // panel selected, and the checks after the loop read its number and its missing background.
    for (const Caso caso : {Caso{0, "p", true, false}, {0, "b", false, true}, {1, "o", false, false}}) {
        seleccionar(caso.panel, QString::fromLatin1(caso.id));
        EXPECT_FALSE(
            textos().contains(QStringLiteral("Pulsa un dibujo del tablero para ajustar su tamaño, giro y capas.")));
        EXPECT_TRUE(seVe(QStringLiteral("Rotación"))) << caso.id;
        EXPECT_EQ(textos().contains(QStringLiteral("Expresión")), caso.expresion) << caso.id;
        EXPECT_EQ(seVe(QStringLiteral("Letra")), caso.texto) << caso.id;
        EXPECT_EQ(seVe(QStringLiteral("Rojo")), caso.texto) << caso.id;
        EXPECT_EQ(seVe(QStringLiteral("Escribir en el bocadillo")), caso.texto) << caso.id;
    }
    EXPECT_TRUE(textos().contains(QStringLiteral("Casilla 2 de 6")));
    EXPECT_TRUE(textos().contains(QStringLiteral("Sin fondo")));
    EXPECT_FALSE(seVe(QStringLiteral("Quitar")));
}

TEST_F(InspectorPaginaTest, LosBotonesLlamanASuOperacion)
{
    seleccionar(0, QStringLiteral("p"));
    // The button named "triste" comes from the row that SetUp stored, and pressing it must put
    // that row's path on the layer.
    QTest::mouseClick(control<QAbstractButton>(QStringLiteral("triste")), Qt::LeftButton);
    EXPECT_EQ(capaDe(0, "p")->rutaCabeza, QStringLiteral("assets/personajes/nina/exp_triste.svg"));

    seleccionar(0, QStringLiteral("b"));
    QTest::mouseClick(control<QAbstractButton>(QStringLiteral("Rojo")), Qt::LeftButton);
    EXPECT_EQ(b()->colorTexto, 0xFFB3261Eu);
    EXPECT_TRUE(control<MuestraColor>(QStringLiteral("Rojo"))->activa());
    EXPECT_FALSE(control<MuestraColor>(QStringLiteral("Negro"))->activa());
    auto *voltear = control<QAbstractButton>(QStringLiteral("Voltear horizontal"));
    // Without a position the click would land on the centre of the widget. This one lands 8 pixels
    // from the left edge, a point that does not shift with the column's width.
    QTest::mouseClick(voltear, Qt::LeftButton, {}, QPoint(8, voltear->height() / 2));
    EXPECT_TRUE(b()->voltear);

    // The character is the only other layer of the panel and does not move, so its depth serves as
    // the mark: sending the balloon back puts it one below, bringing it forward one above.
    const double zP = capaDe(0, "p")->z;
    QTest::mouseClick(control<QAbstractButton>(QStringLiteral("Enviar")), Qt::LeftButton);
    EXPECT_EQ(b()->z, zP - 1);
    QTest::mouseClick(control<QAbstractButton>(QStringLiteral("Traer")), Qt::LeftButton);
    EXPECT_EQ(b()->z, zP + 1);
    QTest::mouseClick(control<QAbstractButton>(QStringLiteral("Escribir en el bocadillo")), Qt::LeftButton);
    EXPECT_EQ(estado().capaEnEdicion(), QStringLiteral("b"));

    // The copy gets an id of its own and becomes the selection, so the delete that follows must
    // remove the copy and not the original. That returns the panel to its two layers and leaves
    // nothing selected.
    QTest::mouseClick(control<QAbstractButton>(QStringLiteral("Duplicar")), Qt::LeftButton);
    const CapaPtr copia = estado().capaSeleccionada();
    ASSERT_TRUE(copia);
    EXPECT_NE(copia->id, QStringLiteral("b"));
    QTest::mouseClick(control<QAbstractButton>(QStringLiteral("Borrar")), Qt::LeftButton);
    EXPECT_EQ(estado().panelActivo()->capas.size(), 2u);
    EXPECT_FALSE(estado().capaSeleccionada());

    // Works on the panel and not on a layer, so it is still there with nothing selected. Once the
    // background is gone the button has nothing to remove and hides.
    QTest::mouseClick(control<QAbstractButton>(QStringLiteral("Quitar")), Qt::LeftButton);
    EXPECT_TRUE(estado().panelActivo()->fondoRuta.isEmpty());
    EXPECT_FALSE(seVe(QStringLiteral("Quitar")));
}

TEST_F(InspectorPaginaTest, LosCamposConfirmanSuOperacion)
{
    auto *titulo = control<QLineEdit>(QStringLiteral("Título"));
    titulo->setFocus();
    titulo->selectAll();
    QTest::keyClicks(titulo, QStringLiteral("Otro"));
    QTest::keyClick(titulo, Qt::Key_Return);
    EXPECT_EQ(estado().guion()->titulo, QStringLiteral("Otro"));

    auto *sinopsis = control<QPlainTextEdit>(QStringLiteral("Sinopsis"));
    sinopsis->setFocus();
    QTest::keyClicks(sinopsis, QStringLiteral("Trama"));
    // In a field of several lines the Return key starts a new one, so the synopsis is confirmed by
    // moving the focus elsewhere, unlike the title above.
    titulo->setFocus();
    EXPECT_EQ(estado().guion()->sinopsis, QStringLiteral("Trama"));
}

TEST_F(InspectorPaginaTest, LaNotaVaALaCasillaSeleccionadaAlConfirmar)
{
    auto *nota = control<QPlainTextEdit>(QStringLiteral("Nota al pie (acción, cámara, duración…)"));
    EXPECT_EQ(nota->toPlainText(), QStringLiteral("Plano general"));
    nota->setFocus();
    nota->selectAll();
    QTest::keyClicks(nota, QStringLiteral("Zoom"));
    // Notifications while typing keep what was typed, a change of panel included.
    estado().setRotacion(QStringLiteral("b"), 30);
    estado().seleccionarPanel(1);
    EXPECT_EQ(nota->toPlainText(), QStringLiteral("Zoom"));
    // The note is written when the focus leaves, to the panel selected at that moment and not to
    // the one where typing began: the second panel gets "Zoom" and the first keeps its text.
    control(QStringLiteral("Título"))->setFocus();
    EXPECT_EQ(estado().guion()->paneles[1]->nota, QStringLiteral("Zoom"));
    EXPECT_EQ(estado().guion()->paneles[0]->nota, QStringLiteral("Plano general"));
}

TEST_F(InspectorPaginaTest, CadaDeslizadorLlegaASuExtremoEnUnSoloPaso)
{
    struct Caso
    {
        const char *nombre;
        // A pointer to the member that the slider edits, so that one loop can read a different
        // measure of the layer in each case.
        double Capa::*campo;
        double maximo;
        const char *texto;
    };
    for (const Caso caso : {Caso{"Posición X", &Capa::x, 1.0, "100 %"},
                            {"Posición Y", &Capa::y, 1.0, "100 %"},
                            {"Tamaño", &Capa::ancho, 1.2, "120 %"},
                            {"Rotación", &Capa::rotacion, 180, "180°"},
                            {"Letra", &Capa::tamTexto, 60, "60 pt"}}) {
        SCOPED_TRACE(caso.nombre);
        seleccionar(0, QStringLiteral("b"));
        auto *slider = control<QSlider>(QString::fromUtf8(caso.nombre));
        // Only the size slider changes the width, and the height has to follow it. For the other
        // sliders the proportion must simply stay as it was.
        const double proporcion = b()->alto / b()->ancho;
        const std::size_t pasos = estado().pilaDeshacer().size();
        // The way is longer than the slider itself, so the thumb runs past the end wherever it
        // started and must stop at the maximum. The eight moves of the drag must still add up to
        // one undo step.
        arrastrarAsa(slider, slider->width() + 40);
        EXPECT_EQ(estado().pilaDeshacer().size(), pasos + 1);
        // Compared exactly: the end of the slider must give the limit itself, not a fraction close
        // to it.
        EXPECT_EQ((*b()).*caso.campo, caso.maximo);
        EXPECT_DOUBLE_EQ(b()->alto / b()->ancho, proporcion);
        EXPECT_EQ(qobject_cast<Deslizador *>(slider->parentWidget())->textoValor(), QString::fromUtf8(caso.texto));
        estado().deshacer();
        EXPECT_NE((*b()).*caso.campo, caso.maximo) << "one undo takes the whole drag back";
    }
}

// Fractions of the panel are shown and heard in percent, turns in degrees.
TEST_F(InspectorPaginaTest, UnLectorDePantallaOyeLaMedidaYPuedeCambiarla)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(EstadoEditor &)> fijar;
        const char *texto;
        // These and the requested value are in the unit shown on screen, while the expected one is
        // in the layer's own: a request for 25 percent must store 0.25. Degrees are the same in
        // both.
        double valor, minimo, maximo;
        double pedido;
        double Capa::*campo;
        double esperado;
        const char *textoPedido;
    };
    const QString id = QStringLiteral("b");
    // Each first action changes the state directly, past the slider, so the text read next shows
    // that the slider follows. The size call takes the height first and the width second, so 0.2
    // and 0.3 read as 30 percent.
    const Caso casos[] = {
        {"Rotación", [&](EstadoEditor &e) { e.setRotacion(id, 45); }, "45°", 45, -180, 180, -90, &Capa::rotacion, -90,
         "-90°"},
        {"Posición X", [&](EstadoEditor &e) { e.setPosicion(id, {.x = 0.52}); }, "52 %", 52, 0, 100, 25, &Capa::x, 0.25,
         "25 %"},
        {"Tamaño", [&](EstadoEditor &e) { e.setTamano(id, 0.2, 0.3); }, "30 %", 30, 4, 120, 60, &Capa::ancho, 0.6,
         "60 %"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        seleccionar(0, id);
        caso.fijar(estado());
        QCoreApplication::processEvents();
        auto *slider = control<QSlider>(QString::fromUtf8(caso.nombre));
        EXPECT_EQ(qobject_cast<Deslizador *>(slider->parentWidget())->textoValor(), QString::fromUtf8(caso.texto));
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface *acceso = QAccessible::queryAccessibleInterface(slider);
        ASSERT_TRUE(acceso && acceso->valueInterface());
        EXPECT_EQ(acceso->role(), QAccessible::Slider);
        EXPECT_EQ(acceso->text(QAccessible::Name), QString::fromUtf8(caso.nombre));
        EXPECT_EQ(acceso->text(QAccessible::Value), QString::fromUtf8(caso.texto));
        // The thumb stands on the nearest of the slider's fine steps.
        EXPECT_NEAR(acceso->valueInterface()->currentValue().toDouble(), caso.valor, 0.02);
        EXPECT_NEAR(acceso->valueInterface()->minimumValue().toDouble(), caso.minimo, 1e-9);
        EXPECT_NEAR(acceso->valueInterface()->maximumValue().toDouble(), caso.maximo, 1e-9);

        // Counted after the state was prepared, so that only the change asked for by the screen
        // reader is measured.
        const std::size_t pasos = estado().pilaDeshacer().size();
        acceso->valueInterface()->setCurrentValue(caso.pedido);
        EXPECT_NEAR((*b()).*caso.campo, caso.esperado, 1e-4);
        EXPECT_EQ(acceso->text(QAccessible::Value), QString::fromUtf8(caso.textoPedido));
        EXPECT_EQ(estado().pilaDeshacer().size(), pasos + 1);
    }
}

// The sliders and their value texts fill their own background, so that a step
// of a drag repaints them alone: in either theme, that fill must be what the
// column shows behind them.
TEST_F(InspectorPaginaTest, LosDeslizadoresSeVenIgualConSuPropioFondo)
{
    seleccionar(0, QStringLiteral("b"));
    enAmbosTemas([this] {
        int vistos = 0;
        for (Deslizador *deslizador : inspector->findChildren<Deslizador *>()) {
            if (!deslizador->isVisibleTo(inspector))
                continue;
            ++vistos;
            SCOPED_TRACE(deslizador->slider()->accessibleName().toStdString());
            // The page grabs in its own coordinates, so the slider's corner is translated to them
            // first. Grabbing the page and not the slider is what brings in the column behind it.
            const QRect zona(deslizador->mapTo(pagina.get(), QPoint(0, 0)), deslizador->size());
            const QImage conFondo = pagina->grab(zona).toImage();
            const QList<QWidget *> partes = deslizador->findChildren<QWidget *>();
            for (QWidget *parte : partes)
                parte->setAutoFillBackground(false);
            const QImage sinFondo = pagina->grab(zona).toImage();
            // The fill is put back on all the parts, so that the pass in the second theme again
            // starts from filled ones.
            for (QWidget *parte : partes)
                parte->setAutoFillBackground(true);
            EXPECT_EQ(conFondo, sinFondo);
        }
        // Keeps the test from passing without having compared anything, should the sliders be
        // hidden or not found.
        EXPECT_GE(vistos, 4);
    });
}

// A swatch whose colour is close to the column's own must still stand out,
// or "Negro" vanishes on the dark theme and "Blanco" on the light one.
TEST_F(InspectorPaginaTest, CadaMuestraSeDistingueDelFondoEnAmbosTemas)
{
    seleccionar(0, QStringLiteral("b"));
    enAmbosTemas([this] {
        for (MuestraColor *muestra : inspector->findChildren<MuestraColor *>()) {
            SCOPED_TRACE(muestra->accessibleName().toStdString());
            // The column may run past the window's bottom: scrolled to, once its range has caught up.
            esperarHasta([&] {
                inspector->ensureWidgetVisible(muestra);
                return pagina->rect().contains(QRect(muestra->mapTo(pagina.get(), QPoint(0, 0)), muestra->size()));
            });
            const QImage vista =
                pagina->grab(QRect(muestra->mapTo(pagina.get(), QPoint(0, 0)), muestra->size())).toImage();
            // The corner pixel stands for the column behind the swatch and the middle of the top
            // edge for its outline. Their lightness runs from 0 to 255 and must differ by 45 or
            // more in either direction: 30 against 75 passes, 30 against 74 does not.
            const QColor fondo = vista.pixelColor(0, 0);
            const QColor borde = vista.pixelColor(vista.width() / 2, 0);
            EXPECT_GE(std::abs(borde.lightness() - fondo.lightness()), 45)
                << qPrintable(borde.name()) << " on " << qPrintable(fondo.name());
        }
    });
}

// The sliders draw themselves from pieces kept between paints: in either
// theme, with the focus or without, they must look as the style sheet draws
// a slider of the same size and value.
TEST_F(InspectorPaginaTest, LosDeslizadoresSeVenComoLosDibujaLaHojaDeEstilo)
{
    seleccionar(0, QStringLiteral("b"));
    auto *propio = control<QSlider>(QStringLiteral("Rotación"));
    const QPalette paletaPrevia = qApp->palette();
    // This test also sets the application's palette, which enAmbosTemas does not touch, so it
    // needs a guard of its own. The saved palette is declared before the guard and therefore
    // outlives it.
    const auto limpiar = qScopeGuard([&paletaPrevia] {
        qApp->setStyleSheet(QString());
        qApp->setPalette(paletaPrevia);
    });
    // In the same window, so that either can hold the focus.
    auto *hoja = new QSlider(Qt::Horizontal, pagina.get());
    hoja->setFocusPolicy(Qt::StrongFocus);
    // With the same range, the same value puts both thumbs at the same fraction of the way.
    hoja->setRange(propio->minimum(), propio->maximum());
    hoja->show();
    const auto vista = [](QSlider *slider, bool foco) {
        if (foco)
            slider->setFocus();
        else
            slider->clearFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(slider->hasFocus(), foco);
        QImage imagen(slider->size(), QImage::Format_ARGB32_Premultiplied);
        // Only the slider and its children are rendered, without the window's background, so the
        // image is filled beforehand; otherwise the untouched pixels would hold leftover memory.
        imagen.fill(slider->palette().color(QPalette::Window));
        slider->render(&imagen, {}, {}, QWidget::DrawChildren);
        return imagen;
    };
    for (Brillo brillo : {Brillo::claro, Brillo::oscuro}) {
        // As the theme puts itself in force: the application's palette and style sheet.
        qApp->setPalette(paletaDe(temaZorbalin(brillo)));
        qApp->setStyleSheet(hojaEstilo(temaZorbalin(brillo)));
        for (const bool foco : {false, true}) {
            for (const int valor : {propio->minimum(), propio->maximum() / 3, propio->maximum()}) {
                SCOPED_TRACE(testing::Message() << int(brillo) << " foco " << foco << " valor " << valor);
                propio->setValue(valor);
                hoja->setValue(valor);
                // Repeated on each turn, because a style sheet may change the size of the slider
                // under test.
                hoja->resize(propio->size());
                const QImage a = vista(propio, foco), b = vista(hoja, foco);
                // Edges may fall a pixel apart and be smoothed otherwise: a
                // pixel matches when the other image has its colour nearby.
                const auto cerca = [](const QImage &una, const QImage &otra, int x, int y) {
                    const QColor c = una.pixelColor(x, y);
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            // At the border of the image some neighbours do not exist; they are
                            // passed over and the remaining ones decide.
                            if (!otra.rect().contains(x + dx, y + dy))
                                continue;
                            const QColor o = otra.pixelColor(x + dx, y + dy);
                            // The differences of the three channels are added up: 20 in each makes
                            // 60 and still matches, 61 in all does not.
                            if (std::abs(c.red() - o.red()) + std::abs(c.green() - o.green())
                                    + std::abs(c.blue() - o.blue())
                                <= 60)
                                return true;
                        }
                    return false;
                };
                int distintos = 0;
                // Compared in both directions, because one is not enough: a thin line present only
                // in the first image goes unnoticed when the pixels of the second look for their
                // colour in the first.
                for (int y = 0; y < a.height(); ++y)
                    for (int x = 0; x < a.width(); ++x)
                        distintos += !cerca(a, b, x, y) || !cerca(b, a, x, y);
                EXPECT_LE(distintos, 4);
            }
        }
    }
}

TEST_F(InspectorPaginaTest, LasMedidasFueraDelRangoSoloMuevenElPulgar)
{
    // The width of 1.5 lies above the slider's limit of 1.2, and the letter size of 8 below its
    // minimum of 10. Thumb and text stop at the limit, while the layer must keep its values:
    // showing a measure is not an edit.
    estado().setTamano(QStringLiteral("b"), 0.5, 1.5);
    estado().setTamTexto(QStringLiteral("b"), 8);
    estado().setColorTexto(QStringLiteral("b"), 0xFF123456u);
    seleccionar(0, QStringLiteral("b"));
    auto *tamano = control<QSlider>(QStringLiteral("Tamaño"));
    auto *letra = control<QSlider>(QStringLiteral("Letra"));
    EXPECT_EQ(tamano->value(), tamano->maximum());
    EXPECT_EQ(qobject_cast<Deslizador *>(tamano->parentWidget())->textoValor(), QStringLiteral("120 %"));
    EXPECT_EQ(letra->value(), letra->minimum());
    EXPECT_EQ(qobject_cast<Deslizador *>(letra->parentWidget())->textoValor(), QStringLiteral("10 pt"));
    EXPECT_EQ(b()->ancho, 1.5);
    EXPECT_EQ(b()->tamTexto, 8);
    // The colour set above is none of the swatches' own, so not one of them may appear chosen.
    for (const MuestraColor *muestra : inspector->findChildren<MuestraColor *>())
        EXPECT_FALSE(muestra->activa()) << muestra->accessibleName().toStdString();
}

TEST_F(InspectorPaginaTest, UnaCapaSinAnchoQuedaFinita)
{
    // With a width of 0 there is no proportion to keep: dividing the height by it would give
    // infinity. The drag must still leave a finite height above zero.
    estado().setTamano(QStringLiteral("b"), 0.4, 0);
    seleccionar(0, QStringLiteral("b"));
    auto *tamano = control<QSlider>(QStringLiteral("Tamaño"));
    arrastrarAsa(tamano, tamano->width() / 2);
    EXPECT_GT(b()->ancho, 0.04);
    EXPECT_TRUE(std::isfinite(b()->alto));
    EXPECT_GT(b()->alto, 0);

    // The corner handle scales through the same rule.
    estado().setTamano(QStringLiteral("b"), 0.4, 0);
    // Twice zero is still zero, so the width is raised to the smallest allowed, 0.04. The height
    // takes that same value instead of keeping 0.4, since there was no proportion to scale by.
    estado().escalarCapa(QStringLiteral("b"), 2);
    EXPECT_EQ(b()->ancho, 0.04);
    EXPECT_EQ(b()->alto, 0.04);
    // Written to text and read back, the height must come out the same.
    const GuionPtr leido = Guion::fromTexto(estado().guion()->aTexto());
    EXPECT_EQ(EstadoEditor::capaEn(*leido->paneles[0], QStringLiteral("b"))->alto, 0.04);
}

TEST_F(InspectorPaginaTest, CadaControlTieneNombreYLaColumnaSeDesplaza)
{
    seleccionar(0, QStringLiteral("b"));
    // A wheel turned over the column scrolls it; it changes no unfocused control.
    const std::size_t pasos = estado().pilaDeshacer().size();
    for (const char *nombre : {"Rotación", "Distribución", "Duración"}) {
        QWidget *w = control(QString::fromUtf8(nombre));
        const QPointF centro = QRectF(w->rect()).center();
        // One notch of the wheel downwards, sent straight to the control so that it gets the event
        // first. The slider, the drop-down and the number field would each change their value if
        // they accepted it.
        QWheelEvent rueda(centro, w->mapToGlobal(centro), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &rueda);
    }
    EXPECT_EQ(estado().pilaDeshacer().size(), pasos);
    EXPECT_EQ(b()->rotacion, 0);

    for (const QWidget *w : inspector->findChildren<QWidget *>()) {
        // Whatever visible control the Tab key can reach needs a name to be read aloud. Scroll
        // bars are exempt.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(inspector) && !qobject_cast<const QScrollBar *>(w)) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->metaObject()->className();
        }
    }
    // The content must need more than 600 pixels, or the window shrunk to that height below would
    // give no reason for a scroll bar.
    EXPECT_GT(inspector->widget()->minimumSizeHint().height(), 600);
    pagina->resize(1440, 600);
    QCoreApplication::processEvents();
    EXPECT_TRUE(inspector->verticalScrollBar()->isVisible());
}

} // namespace
