/*
 * Checks the keyboard on the board: shortcuts that change the selected layer, their limits, how
 * repeated keys join into undo steps, and how Tab and the arrows move between layers and panels.
 * Tests begin with abrirConFoco and send keys to whichever widget has the focus, so a key that
 * moves the focus also decides who gets the next one. The shortcuts run as one parameterised test:
 * each case carries a key and a function that compares the layer before and after. The others
 * follow longer key sequences and count steps on the undo stack.
 */
#include "entorno_pagina.h"

#include "editor/barra_superior.h"
#include "editor/campo_confirmable.h"
#include "editor/editor_texto.h"
#include "editor/racha_teclas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <ostream>

namespace {

// The page with the keyboard on panel 0's canvas, layer "p" selected.
class TecladoTest : public EntornoPagina
{
protected:
    // Activates the window first, because Qt reports a focus widget only for the active window.
    // The last check makes sure that selecting the panel and layer has not moved the focus away.
    // It returns void, as the ASSERT macros require.
    void abrirConFoco()
    {
        abrir();
        pagina->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
        lienzo(0)->setFocus(Qt::OtherFocusReason);
        estado().seleccionarPanel(0);
        estado().seleccionarCapa(QStringLiteral("p"));
        ASSERT_TRUE(lienzo(0)->hasFocus());
    }

    // The focus widget is looked up at each press, so a sequence follows the focus like real
    // typing. Some widget must have the focus.
    static void pulsar(Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), tecla, mods);
    }

    // What a held key sends: presses and releases marked as repeats, then the real release.
    static void mantener(Qt::Key tecla, int pulsaciones)
    {
        QWidget *foco = QApplication::focusWidget();
        QTest::keyPress(foco, tecla);
        // Starts at 1 because the real press above counts as the first: 20 means one press and 19
        // repeats, and a value of 1 sends no repeats.
        for (int i = 1; i < pulsaciones; ++i) {
            QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(foco, &suelta);
            QKeyEvent repetida(QEvent::KeyPress, tecla, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(foco, &repetida);
        }
        QTest::keyRelease(foco, tecla);
    }

    std::size_t pasos() const { return estado().pilaDeshacer().size(); }
};

struct CasoAtajo
{
    // Becomes the last part of the test's name, so it must be unique in the list and use only
    // letters, digits or underscores, as GoogleTest demands.
    const char *nombre;
    Qt::Key tecla;
    Qt::KeyboardModifiers mods;
    // Checks the selected layer "p" (or the balloon "b" for Enter) after the key; `antes` is the layer before.
    std::function<void(const Capa &antes, const EstadoEditor &estado)> comprobar;
};

// The key as the sheet writes it, so that a case's name is the same at every run.
void PrintTo(const CasoAtajo &caso, std::ostream *salida)
{
    *salida << QKeySequence(caso.mods | caso.tecla).toString(QKeySequence::PortableText).toStdString();
}

class AtajoTest : public TecladoTest, public ::testing::WithParamInterface<CasoAtajo>
{
};

// Looks the layer up in the active panel at the time of the call and gives null when the id is
// gone, which the deletion cases rely on. A panel must be active, since the pointer is
// dereferenced.
CapaPtr enActivo(const EstadoEditor &e, const char *id)
{
    return EstadoEditor::capaEn(*e.panelActivo(), QString::fromLatin1(id));
}

// Every key makes exactly one undo step, undoing it restores the layer, and the focus stays on the board.
TEST_P(AtajoTest, CambiaLaCapaEnUnPasoQueSeDeshaceYElFocoSigueEnElTablero)
{
    abrirConFoco();
    // Enter is tried on the balloon "b", the others on "p". The selection is changed before the
    // step count and the storyboard are noted, so it cannot blur the comparison.
    const bool escribe = GetParam().tecla == Qt::Key_Return;
    if (escribe)
        estado().seleccionarCapa(QStringLiteral("b"));
    const CapaPtr antes = enActivo(estado(), escribe ? "b" : "p");
    const GuionPtr guionAntes = estado().guion();
    const std::size_t antesPasos = pasos();

    pulsar(GetParam().tecla, GetParam().mods);

    GetParam().comprobar(*antes, estado());
    EXPECT_EQ(pasos(), antesPasos + 1);
    // isAncestorOf is false for the widget itself, hence the two conditions: after Enter the focus
    // is in the text editor inside the canvas, otherwise on the canvas.
    EXPECT_TRUE(lienzo(0)->isAncestorOf(QApplication::focusWidget()) || lienzo(0)->hasFocus());
    estado().deshacer();
    // Compares the contents, not the pointers, so undo may bring back another object as long as it
    // is equal.
    EXPECT_EQ(*estado().guion(), *guionAntes);
}

// Builds a checker that holds its offsets by value, since it runs long after the list of cases was
// made. The offset counts from the layer before the key, so the starting position does not matter.
const auto posicion = [](double dx, double dy) {
    return [=](const Capa &antes, const EstadoEditor &e) {
        EXPECT_NEAR(enActivo(e, "p")->x, antes.x + dx, 1e-9);
        EXPECT_NEAR(enActivo(e, "p")->y, antes.y + dy, 1e-9);
    };
};
// Height over width must stay the same and the position must not move at all. Minus uses 1 / 1.1,
// the exact inverse of plus, so one of each gives the first size back.
const auto ancho = [](double factor) {
    return [=](const Capa &antes, const EstadoEditor &e) {
        const CapaPtr p = enActivo(e, "p");
        EXPECT_NEAR(p->ancho, antes.ancho * factor, 1e-9);
        EXPECT_NEAR(p->alto / p->ancho, antes.alto / antes.ancho, 1e-9);
        EXPECT_EQ(p->x, antes.x);
        EXPECT_EQ(p->y, antes.y);
    };
};
// Unlike the checkers above, this expects an absolute angle, so the values 15 and -15 count on "p"
// starting unrotated.
const auto giro = [](double grados) {
    return [=](const Capa &, const EstadoEditor &e) { EXPECT_EQ(enActivo(e, "p")->rotacion, grados); };
};
const auto borrada = [](const Capa &, const EstadoEditor &e) {
    EXPECT_FALSE(enActivo(e, "p"));
    EXPECT_FALSE(e.capaSeleccionadaId());
};

INSTANTIATE_TEST_SUITE_P(
    Lienzo, AtajoTest,
    ::testing::Values(
        CasoAtajo{"Derecha", Qt::Key_Right, Qt::NoModifier, posicion(0.01, 0)},
        CasoAtajo{"Izquierda", Qt::Key_Left, Qt::NoModifier, posicion(-0.01, 0)},
        CasoAtajo{"Arriba", Qt::Key_Up, Qt::NoModifier, posicion(0, -0.01)},
        CasoAtajo{"Abajo", Qt::Key_Down, Qt::NoModifier, posicion(0, 0.01)},
        CasoAtajo{"MayusDerecha", Qt::Key_Right, Qt::ShiftModifier, posicion(0.05, 0)},
        CasoAtajo{"MayusArriba", Qt::Key_Up, Qt::ShiftModifier, posicion(0, -0.05)},
        CasoAtajo{"Mas", Qt::Key_Plus, Qt::NoModifier, ancho(1.1)},
        CasoAtajo{"MasDelTeclado", Qt::Key_Plus, Qt::KeypadModifier, ancho(1.1)},
        CasoAtajo{"Menos", Qt::Key_Minus, Qt::NoModifier, ancho(1 / 1.1)},
        CasoAtajo{"R", Qt::Key_R, Qt::NoModifier, giro(15)},
        CasoAtajo{"MayusR", Qt::Key_R, Qt::ShiftModifier, giro(-15)},
        CasoAtajo{"H", Qt::Key_H, Qt::NoModifier,
                  [](const Capa &, const EstadoEditor &e) { EXPECT_TRUE(enActivo(e, "p")->voltear); }},
        CasoAtajo{"CorcheteDerecho", Qt::Key_BracketRight, Qt::NoModifier,
                  [](const Capa &, const EstadoEditor &e) { EXPECT_EQ(enActivo(e, "p")->z, enActivo(e, "b")->z + 1); }},
        CasoAtajo{"CorcheteIzquierdo", Qt::Key_BracketLeft, Qt::NoModifier,
                  [](const Capa &antes, const EstadoEditor &e) { EXPECT_EQ(enActivo(e, "p")->z, antes.z - 1); }},
        CasoAtajo{"CtrlD", Qt::Key_D, Qt::ControlModifier,
                  [](const Capa &antes, const EstadoEditor &e) {
                      // The panel starts with "p" and "b", so a copy makes three. The copy becomes
                      // the selected layer, with an id of its own and the same picture.
                      EXPECT_EQ(e.panelActivo()->capas.size(), 3u);
                      const CapaPtr copia = e.capaSeleccionada();
                      ASSERT_TRUE(copia);
                      EXPECT_NE(copia->id, antes.id);
                      EXPECT_EQ(copia->ruta, antes.ruta);
                  }},
        CasoAtajo{"Suprimir", Qt::Key_Delete, Qt::NoModifier, borrada},
        CasoAtajo{"Retroceso", Qt::Key_Backspace, Qt::NoModifier, borrada},
        CasoAtajo{"IntroEnUnBocadillo", Qt::Key_Return, Qt::NoModifier,
                  [](const Capa &, const EstadoEditor &e) { EXPECT_EQ(e.capaEnEdicion(), QStringLiteral("b")); }}),
    [](const auto &info) { return std::string(info.param.nombre); });

// Each value is set close to a limit so that one key would pass it. Right with Shift takes x from
// 0.96 to 1.01, held at 0.98; up takes y from 0.03 to -0.02, held at 0.02. Plus makes 1.5 into
// 1.65, held at 1.6, and minus makes 0.042 into about 0.038, held at 0.04.
TEST_F(TecladoTest, LosMovimientosYLasEscalasSeDetienenEnLosLimitesDeArrastreYMango)
{
    abrirConFoco();
    const QString p = QStringLiteral("p");
    estado().setPosicion(p, {.x = 0.96, .y = 0.03});
    pulsar(Qt::Key_Right, Qt::ShiftModifier);
    pulsar(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(capaDe(0, "p")->x, 0.98);
    EXPECT_EQ(capaDe(0, "p")->y, 0.02);

    estado().setTamano(p, 1.5, 1.5);
    pulsar(Qt::Key_Plus);
    EXPECT_EQ(capaDe(0, "p")->ancho, 1.6);
    estado().setTamano(p, 0.042, 0.042);
    pulsar(Qt::Key_Minus);
    EXPECT_EQ(capaDe(0, "p")->ancho, 0.04);

    // Turning stays within the inspector's half turns either way.
    estado().setRotacion(p, 175);
    // 175 + 15 = 190 wraps to -170, and from there -185 wraps back to 175, so the angle goes round
    // and does not stop at the limit.
    pulsar(Qt::Key_R);
    EXPECT_EQ(capaDe(0, "p")->rotacion, -170);
    pulsar(Qt::Key_R, Qt::ShiftModifier);
    EXPECT_EQ(capaDe(0, "p")->rotacion, 175);
}

// Presses join one undo step while key and modifiers stay the same and the gaps are short. Another
// key, another modifier, a pause or an undo starts a new step.
TEST_F(TecladoTest, UnaTeclaMantenidaOUnaRafagaEsUnPasoYCadaTeclaOPausaOtro)
{
    abrirConFoco();
    const double x0 = capaDe(0, "p")->x;
    const std::size_t inicio = pasos();

    mantener(Qt::Key_Right, 20);
    EXPECT_NEAR(capaDe(0, "p")->x, x0 + 0.20, 1e-9);
    EXPECT_EQ(pasos(), inicio + 1);

    // A few quick taps of the same key go on with the same step.
    for (int i = 0; i < 3; ++i)
        pulsar(Qt::Key_Right);
    EXPECT_EQ(pasos(), inicio + 1);

    pulsar(Qt::Key_Down);
    pulsar(Qt::Key_Down);
    EXPECT_EQ(pasos(), inicio + 2);
    pulsar(Qt::Key_Down, Qt::ShiftModifier);
    // Started right after the press, so the wait below measures the pause since the last key and
    // not since some earlier point.
    QElapsedTimer trasLaTecla;
    trasLaTecla.start();
    EXPECT_EQ(pasos(), inicio + 3);

    esperarQuePase(trasLaTecla, RachaTeclas::kPausaMs);
    pulsar(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(pasos(), inicio + 4);

    // An undo in the middle of a run ends it: the next press is a step of its own.
    estado().deshacer();
    // Selects the layer again so that the next key has a target, whatever the undo left selected.
    estado().seleccionarCapa(QStringLiteral("p"));
    pulsar(Qt::Key_Down, Qt::ShiftModifier);
    // The undo went down to inicio + 3 and this press adds one. It also empties the redo list, as
    // a new edit must.
    EXPECT_EQ(pasos(), inicio + 4);
    EXPECT_FALSE(estado().puedeRehacer());

    // Three undos remove the steps made with Down and leave only the run to the right: 20 held
    // presses and 3 taps of 0.01 make 0.23. One more undo takes back all 23 at once.
    estado().deshacer();
    estado().deshacer();
    estado().deshacer();
    EXPECT_NEAR(capaDe(0, "p")->x, x0 + 0.23, 1e-9);
    estado().deshacer();
    EXPECT_EQ(capaDe(0, "p")->x, x0);
}

TEST_F(TecladoTest, NingunAtajoActuaMientrasEscribeUnCampoOElEditorEnElSitio)
{
    abrirConFoco();
    const GuionPtr antes = estado().guion();
    QWidget *titulo = pagina->barra()->titulo()->campo();
    titulo->setFocus(Qt::OtherFocusReason);
    for (Qt::Key tecla : {Qt::Key_Right, Qt::Key_H, Qt::Key_R, Qt::Key_Plus, Qt::Key_Delete, Qt::Key_Escape})
        pulsar(tecla);
    pulsar(Qt::Key_D, Qt::ControlModifier);
    // The same pointer as before means the layer was not even replaced by an equal one.
    EXPECT_EQ(capaDe(0, "p"), antes->paneles[0]->capas[0]);
    EXPECT_EQ(estado().capaSeleccionadaId(), QStringLiteral("p"));

    lienzo(0)->setFocus(Qt::OtherFocusReason);
    estado().seleccionarCapa(QStringLiteral("b"));
    pulsar(Qt::Key_Return);
    EditorTexto *editor = lienzo(0)->capaItem("b")->editorTexto();
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->hasFocus());
    const CapaPtr b = capaDe(0, "b");
    // Traced on "Hola": End and H give "Holah", two steps left put the cursor before the "a", and
    // Delete removes it, leaving "Holh". On the board the same keys would flip, move or delete the
    // balloon.
    for (Qt::Key tecla : {Qt::Key_End, Qt::Key_H, Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete})
        pulsar(tecla);
    EXPECT_EQ(capaDe(0, "b")->x, b->x);
    EXPECT_EQ(capaDe(0, "b")->texto, QStringLiteral("Holh"));
    EXPECT_EQ(estado().capaSeleccionadaId(), QStringLiteral("b"));

    // Escape leaves the text; a second one, now on the board, clears the selection.
    pulsar(Qt::Key_Escape);
    EXPECT_EQ(estado().capaEnEdicion(), QStringLiteral("b"));
    pulsar(Qt::Key_Escape);
    EXPECT_FALSE(estado().capaSeleccionadaId());
    EXPECT_TRUE(lienzo(0)->hasFocus());
}

TEST_F(TecladoTest, TabRecorreLasCapasDeAbajoArribaYSaleDeLaCasillaPorLosExtremos)
{
    abrirConFoco();
    estado().seleccionarCapa(std::nullopt);
    // "b" drawn below "p".
    estado().seleccionarCapa(QStringLiteral("b"));
    estado().ordenarZ(QStringLiteral("b"), false);
    // With nothing selected, the first Tab must take the lowest layer, here "b".
    estado().seleccionarCapa(std::nullopt);

    pulsar(Qt::Key_Tab);
    EXPECT_EQ(estado().capaSeleccionadaId(), QStringLiteral("b"));
    pulsar(Qt::Key_Tab);
    EXPECT_EQ(estado().capaSeleccionadaId(), QStringLiteral("p"));
    EXPECT_TRUE(lienzo(0)->hasFocus());
    pulsar(Qt::Key_Tab);
    EXPECT_FALSE(lienzo(0)->hasFocus());
    EXPECT_EQ(estado().capaSeleccionadaId(), QStringLiteral("p"));

    // "p" is still selected, so going backwards continues from it: first "b", then no layer with
    // the focus still on the canvas, and only then out of the cell.
    lienzo(0)->setFocus(Qt::BacktabFocusReason);
    pulsar(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(estado().capaSeleccionadaId(), QStringLiteral("b"));
    // Shift+Tab can arrive as Tab with Shift or as Backtab, so both forms are sent.
    pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(estado().capaSeleccionadaId());
    EXPECT_TRUE(lienzo(0)->hasFocus());
    pulsar(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(lienzo(0)->hasFocus());

    // A panel without layers is one stop.
    lienzo(2)->setFocus(Qt::TabFocusReason);
    pulsar(Qt::Key_Tab);
    EXPECT_FALSE(lienzo(2)->hasFocus());
    // Passing through a cell with Tab must not select its panel: the selection stays on panel 0.
    EXPECT_EQ(estado().panelSeleccionado(), 0);
}

TEST_F(TecladoTest, CtrlAltYUnaFlechaSeleccionanLaCasillaVecinaDelTablero)
{
    abrirConFoco();
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    struct Paso
    {
        Qt::Key tecla;
        int panel;
    };
    // 2 rows of 3: from the first cell right, down, right, right at the edge, up, left.
    for (const Paso paso :
         {Paso{Qt::Key_Right, 1}, Paso{Qt::Key_Down, 4}, Paso{Qt::Key_Right, 5}, Paso{Qt::Key_Right, 5},
          Paso{Qt::Key_Down, 5}, Paso{Qt::Key_Up, 2}, Paso{Qt::Key_Left, 1}}) {
        pulsar(paso.tecla, ctrlAlt);
        EXPECT_EQ(estado().panelSeleccionado(), paso.panel);
        EXPECT_TRUE(lienzo(paso.panel)->hasFocus()) << paso.panel;
    }
    // Layer "p" was selected at the start; moving to another panel must not keep it selected.
    EXPECT_FALSE(estado().capaSeleccionadaId());
}

} // namespace
