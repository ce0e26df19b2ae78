/*
 * Presses each key that the action table gives for the editor, its canvas and its presentation,
 * one parameterised test per key, and checks the effect. The key's action looks up a pair of
 * steps: one prepares the page, the other checks the result. Between them the test keeps layer "p"
 * as it stands and sends the key to the presentation, if open, or else to the widget with the
 * focus. That order matters, because several checks compare the layer with the one kept. An action
 * in the table without a pair fails its test.
 */
#include "entorno_pagina.h"

#include "editor/historial_versiones.h"
#include "editor/presentacion.h"
#include "tema/aviso_transitorio.h"
#include "tema/hoja_atajos.h"
#include "tema/tabla_acciones.h"

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <map>
#include <ostream>

namespace {

// One key of the shortcut sheet that works on the editor page.
struct Pulsacion
{
    // Holds the key together with its modifiers; the two are split again when the key is sent.
    QKeyCombination tecla;
    Accion accion;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Pulsacion. Failure messages then show the shortcut as text.
void PrintTo(const Pulsacion &pulsacion, std::ostream *salida)
{
    *salida << QKeySequence(pulsacion.tecla).toString(QKeySequence::PortableText).toStdString();
}

// Every key of the places the page itself answers, those the sheet leaves
// out included: they work too.
std::vector<Pulsacion> teclasDeLaPagina()
{
    // A row with several shortcuts yields one entry for each, so alternative keys are tested
    // separately. This runs while tests are being registered, before any page exists.
    std::vector<Pulsacion> teclas;
    for (const TablaAcciones::Grupo &grupo : TablaAcciones::grupos()) {
        if (grupo.ambito != Ambito::editor && grupo.ambito != Ambito::lienzo && grupo.ambito != Ambito::presentacion)
            continue;
        for (const TablaAcciones::Fila &fila : grupo.filas)
            for (const TablaAcciones::Atajo &atajo : fila.atajos)
                teclas.push_back({atajo.tecla, atajo.accion});
    }
    return teclas;
}

// One step in screen terms, with y growing downwards, so Up is (0, -1). A key other than the four
// arrows makes at() throw, so only actions bound to arrows may use this.
QPoint sentido(Qt::Key tecla)
{
    const std::map<Qt::Key, QPoint> sentidos{
        {Qt::Key_Left, {-1, 0}}, {Qt::Key_Right, {1, 0}}, {Qt::Key_Up, {0, -1}}, {Qt::Key_Down, {0, 1}}};
    return sentidos.at(tecla);
}

// The page shown and active, the keyboard on panel 0's canvas with layer "p"
// selected; each action's case may move the focus or the selection first,
// then the key goes to whatever holds the focus.
class TeclaDeLaHojaTest : public EntornoPagina, public ::testing::WithParamInterface<Pulsacion>
{
protected:
    // preparar runs before the key and before antes_ is taken; comprobar runs after the key.
    struct Caso
    {
        std::function<void()> preparar;
        std::function<void()> comprobar;
    };

    Qt::Key tecla() const { return GetParam().tecla.key(); }
    // Looked up anew on each call, so it gives the layer as it is now, and null once it has been
    // deleted.
    CapaPtr p() const { return capaDe(0, "p"); }
    // Null until a presentation has been opened, which the test uses to decide where the key goes.
    Presentacion *presentacion() const { return pagina->findChild<Presentacion *>(); }
    QString titulo() const { return estado().guion()->titulo; }
    // Runs from the back of the drawing to the front: front() is the bottom layer and back() the
    // top one.
    std::vector<CapaPtr> apiladas() const { return LienzoPanel::capasApiladas(*estado().guion()->paneles[0]); }

    void enfocarCasilla(int indice)
    {
        estado().seleccionarPanel(indice);
        lienzo(indice)->setFocus(Qt::OtherFocusReason);
    }

    // Opens the presentation with F5, as a user would, then jumps to the panel. The ASSERT keeps
    // ir() from being called on a null pointer.
    void presentarDesdeLaCasilla(int indice)
    {
        QTest::keyClick(lienzo(0), Qt::Key_F5);
        ASSERT_TRUE(presentacion());
        presentacion()->ir(indice);
    }

    // For Right and a step of 0.01, x must grow by 0.01 and y stay put; checking both axes catches
    // a move along the wrong one. It needs antes_ to keep the old position while p() returns the
    // new one.
    void moverse(double paso)
    {
        const QPoint hacia = sentido(tecla());
        EXPECT_NEAR(p()->x, antes_->x + hacia.x() * paso, 1e-9);
        EXPECT_NEAR(p()->y, antes_->y + hacia.y() * paso, 1e-9);
    }

    // Building the map runs none of the steps; they only capture this, and the inner lambdas copy
    // their index because they outlive the call that makes them.
    std::map<Accion, Caso> casos()
    {
        const auto nada = [] {};
        const auto cambiarTitulo = [this] { estado().cambiarTitulo(QStringLiteral("Otro")); };
        const auto seleccionarB = [this] { estado().seleccionarCapa(QStringLiteral("b")); };
        const auto enPresentacion = [this](int indice) { return [this, indice] { presentarDesdeLaCasilla(indice); }; };
        const auto casillaActual = [this](int indice) {
            return [this, indice] { EXPECT_EQ(presentacion()->actual(), indice); };
        };
        return {
            {Accion::guardar,
             {cambiarTitulo,
              [this] {
                  // Saving finishes later, so the notice is awaited before the database is read
                  // back to confirm that the new title was stored.
                  esperarHasta([this] { return AvisoTransitorio::de(pagina.get()) != nullptr; });
                  ASSERT_TRUE(AvisoTransitorio::de(pagina.get()));
                  EXPECT_EQ(AvisoTransitorio::de(pagina.get())->text(),
                            QStringLiteral("Guion guardado. Puedes cerrar la app sin perder nada."));
                  EXPECT_EQ(db.cargar(QStringLiteral("guion-prueba")).result()->titulo, QStringLiteral("Otro"));
              }}},
            {Accion::guardarVersion,
             {nada,
              [this] {
                  QLineEdit *campo = nullptr;
                  // The condition also assigns campo: while the focus is on something other than a
                  // line edit the cast gives null and the wait goes on.
                  esperarHasta(
                      [&] { return (campo = qobject_cast<QLineEdit *>(QApplication::focusWidget())) != nullptr; });
                  ASSERT_TRUE(campo);
                  EXPECT_EQ(campo->accessibleName(), QStringLiteral("Nombre de la versión"));
                  EXPECT_TRUE(pagina->historial()->abierto());
                  QTest::keyClick(campo, Qt::Key_Escape);
              }}},
            {Accion::deshacer, {cambiarTitulo, [this] { EXPECT_EQ(titulo(), QStringLiteral("Prueba")); }}},
            {Accion::rehacer,
             {[this] {
                  // Redo needs something undone, so the title is changed and the change taken back
                  // first.
                  estado().cambiarTitulo(QStringLiteral("Otro"));
                  estado().deshacer();
              },
              [this] { EXPECT_EQ(titulo(), QStringLiteral("Otro")); }}},
            {Accion::exportarPng,
             {nada,
              [this] {
                  // The request for a file name may come later than the key, so it is awaited;
                  // exactly one is expected.
                  esperarHasta([this] { return !dialogo.preguntas.empty(); });
                  ASSERT_EQ(dialogo.preguntas.size(), 1u);
                  EXPECT_EQ(dialogo.preguntas[0].nombre, QStringLiteral("Prueba.png"));
              }}},
            {Accion::historial, {nada, [this] { EXPECT_TRUE(pagina->historial()->abierto()); }}},
            {Accion::presentar,
             {nada,
              [this] {
                  ASSERT_TRUE(presentacion());
                  EXPECT_TRUE(presentacion()->isVisible());
              }}},
            {Accion::verAtajos,
             {nada,
              [this] {
                  auto *hoja = pagina->findChild<HojaAtajos *>();
                  ASSERT_TRUE(hoja);
                  EXPECT_TRUE(hoja->isVisible());
              }}},

            {Accion::capaSiguiente,
             {[this] { estado().seleccionarCapa(std::nullopt); },
              [this] { EXPECT_EQ(estado().capaSeleccionadaId(), apiladas().front()->id); }}},
            {Accion::capaAnterior,
             {[this] { estado().seleccionarCapa(apiladas().back()->id); },
              [this] { EXPECT_EQ(estado().capaSeleccionadaId(), apiladas().front()->id); }}},
            // 2 rows of 3: the top middle cell has a neighbour left, right and
            // below, the bottom middle one above.
            {Accion::casillaVecina,
             {[this] { enfocarCasilla(tecla() == Qt::Key_Up ? 4 : 1); },
              [this] {
                  const QPoint hacia = sentido(tecla());
                  // Panels are numbered row by row, 3 to a row, so a vertical step is worth 3.
                  // Down from 1 gives 1 + 3 = 4, Up from 4 gives 1, Left and Right from 1 give 0
                  // and 2.
                  const int destino = (tecla() == Qt::Key_Up ? 4 : 1) + hacia.x() + 3 * hacia.y();
                  EXPECT_EQ(estado().panelSeleccionado(), destino);
                  EXPECT_TRUE(lienzo(destino)->hasFocus());
              }}},
            {Accion::quitarSeleccion, {nada, [this] { EXPECT_FALSE(estado().capaSeleccionadaId()); }}},
            {Accion::mover, {nada, [this] { moverse(0.01); }}},
            {Accion::moverLargo, {nada, [this] { moverse(0.05); }}},
            {Accion::agrandar, {nada, [this] { EXPECT_NEAR(p()->ancho, antes_->ancho * 1.1, 1e-9); }}},
            {Accion::reducir, {nada, [this] { EXPECT_NEAR(p()->ancho, antes_->ancho / 1.1, 1e-9); }}},
            {Accion::girarDerecha, {nada, [this] { EXPECT_EQ(p()->rotacion, 15); }}},
            {Accion::girarIzquierda, {nada, [this] { EXPECT_EQ(p()->rotacion, -15); }}},
            {Accion::voltear, {nada, [this] { EXPECT_TRUE(p()->voltear); }}},
            {Accion::cambiarCola,
             {seleccionarB,
              [this] {
                  // With balloon "b" selected, the key must point its tail at a layer, here "p".
                  EXPECT_EQ(capaDe(0, "b")->cola.tipo, ColaBocadillo::Tipo::capa);
                  EXPECT_EQ(capaDe(0, "b")->cola.capaId, QStringLiteral("p"));
              }}},
            {Accion::alFrente, {nada, [this] { EXPECT_EQ(apiladas().back()->id, QStringLiteral("p")); }}},
            {Accion::alFondo, {seleccionarB, [this] { EXPECT_EQ(apiladas().front()->id, QStringLiteral("b")); }}},
            {Accion::duplicar,
             {nada,
              [this] {
                  // The panel starts with two layers, so the copy makes three, and the selection
                  // must leave the original.
                  EXPECT_EQ(estado().guion()->paneles[0]->capas.size(), 3u);
                  EXPECT_NE(estado().capaSeleccionadaId(), QStringLiteral("p"));
              }}},
            {Accion::eliminar, {nada, [this] { EXPECT_FALSE(p()); }}},
            {Accion::escribir, {seleccionarB, [this] { EXPECT_EQ(estado().capaEnEdicion(), QStringLiteral("b")); }}},

            {Accion::casillaSiguiente, {enPresentacion(2), casillaActual(3)}},
            {Accion::casillaAnterior, {enPresentacion(2), casillaActual(1)}},
            {Accion::primeraCasilla, {enPresentacion(2), casillaActual(0)}},
            {Accion::ultimaCasilla, {enPresentacion(2), casillaActual(5)}},
            {Accion::reproducir, {enPresentacion(0), [this] { EXPECT_TRUE(presentacion()->reproduciendo()); }}},
            {Accion::notas, {enPresentacion(0), [this] { EXPECT_FALSE(presentacion()->notasVisibles()); }}},
            {Accion::volverAlEditor, {enPresentacion(0), [this] { EXPECT_FALSE(presentacion()->isVisible()); }}},
        };
    }

    // Layer "p" just before the key is sent, for checks that measure a change.
    CapaPtr antes_;
};

TEST_P(TeclaDeLaHojaTest, LaTeclaHaceSuAccion)
{
    abrir();
    pagina->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
    enfocarCasilla(0);
    estado().seleccionarCapa(QStringLiteral("p"));
    const std::map<Accion, Caso> todos = casos();
    const auto caso = todos.find(GetParam().accion);
    // Stops here when the action has no entry, since the iterator is dereferenced next.
    ASSERT_NE(caso, todos.end()) << "a key of the sheet whose action nothing here checks";
    caso->second.preparar();
    // Taken after the preparation, so that only the key's own effect is measured.
    antes_ = p();

    // The presentation is a window of its own, which the offscreen platform
    // never makes the active one.
    QWidget *foco = presentacion() ? presentacion() : QApplication::focusWidget();
    // The modifiers are passed apart because tecla() returns the bare key.
    QTest::keyClick(foco, tecla(), GetParam().tecla.keyboardModifiers());

    caso->second.comprobar();
    // A presentation is a separate window, so it is closed here instead of being left open after
    // the check.
    if (Presentacion *abierta = presentacion())
        abierta->close();
}

INSTANTIATE_TEST_SUITE_P(Editor, TeclaDeLaHojaTest, ::testing::ValuesIn(teclasDeLaPagina()),
                         [](const ::testing::TestParamInfo<Pulsacion> &info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "Ctrl+S" at index 3 becomes "3_Ctrl_S". The index keeps names
                             // unique when two shortcuts differ only in a symbol: "Ctrl++" and
                             // "Ctrl+-" both turn into "Ctrl__".
                             QString nombre = QKeySequence(info.param.tecla).toString(QKeySequence::PortableText);
                             for (QChar &letra : nombre)
                                 if (!letra.isLetterOrNumber())
                                     letra = QLatin1Char('_');
                             return std::to_string(info.index) + '_' + nombre.toStdString();
                         });

} // namespace
