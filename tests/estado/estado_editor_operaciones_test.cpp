/*
 * Checks what the operations of the editor state do to the board and to the selection. Most tests
 * call an operation on the fixture's two-panel board and then look up the layer or panel again,
 * since an edit replaces the board's objects instead of altering them. They cover adding and
 * placing art, changing the fields of a layer, duplicating and deleting, resizing the board and
 * choosing expressions. Rejected input must leave the board, and the history where it is checked,
 * as they were.
 */
#include "entorno_editor.h"

#include <limits>

namespace {

using OperacionesTest = EntornoEditor;

} // namespace

TEST_F(OperacionesTest, ElArteDeLaBibliotecaQuedaSeleccionado)
{
    estado.anadirActivo(activo(QStringLiteral("texto")));
    const CapaPtr nueva = estado.capaSeleccionada();
    ASSERT_TRUE(nueva);
    EXPECT_EQ(estado.panelSeleccionado(), 0);
    // New layers go to the end of the panel's list. Equal pointers show that the selection
    // resolves to that same layer.
    EXPECT_EQ(estado.panelActivo()->capas.back(), nueva);
}

TEST_F(OperacionesTest, ArteSoltadoEnUnPanel)
{
    // The drop point lies outside the 0 to 1 range and the piece has no height; even so a layer
    // must be created, selected and placed in panel 1.
    estado.anadirActivo(activo(QStringLiteral("personaje"), 300, 0, QStringLiteral("ana")),
                        {.panel = 1, .fx = 1.4, .fy = -0.2});
    EXPECT_EQ(estado.panelSeleccionado(), 1);
    const CapaPtr nueva = estado.capaSeleccionada();
    ASSERT_TRUE(nueva);
    EXPECT_EQ(estado.panelActivo()->capas.back(), nueva);
    // The head is chosen by its expression and not by its place: "triste" was stored before
    // "neutral", and "alegre" comes first in sorted order.
    EXPECT_EQ(nueva->rutaCabeza, QStringLiteral("assets/personajes/ana/neutral.svg")) << "the store's heads";

    estado.anadirActivo(activo(QStringLiteral("escena")), {.panel = 0});
    EXPECT_EQ(estado.guion()->paneles[0]->fondoActivoId, QStringLiteral("act-escena"));
    EXPECT_EQ(estado.panelSeleccionado(), 1) << "a background changes no selection";
    EXPECT_EQ(estado.capaSeleccionadaId(), nueva->id);

    // Without a panel argument both calls go to the selected panel, 1. Removing the background
    // empties its path but keeps the asset id, so the id alone does not tell whether a background
    // is shown.
    estado.setFondo(activo(QStringLiteral("escena")));
    estado.quitarFondo();
    EXPECT_EQ(estado.panelActivo()->fondoActivoId, QStringLiteral("act-escena"));
    EXPECT_EQ(estado.panelActivo()->fondoRuta, QString()) << "both act on the selected panel";
    EXPECT_EQ(estado.guion()->paneles[0]->fondoRuta, QStringLiteral("assets/escena/pieza.svg"));
}

TEST_F(OperacionesTest, LosAjustesCambianSuCampoYSoloColorYEspejoRegistranPasos)
{
    // Relative changes are limited: 0.5 + 5 stops at 0.98, and the huge scale factor stops at a
    // width of 1.6.
    estado.moverCapa(QStringLiteral("a"), 5, -5);
    EXPECT_EQ(capaActiva("a")->x, 0.98);
    estado.escalarCapa(QStringLiteral("a"), 1000);
    EXPECT_EQ(capaActiva("a")->ancho, 1.6);

    // Only y is given, so x keeps its value. The direct setters store what they get: 1.5 here and
    // the 725 degrees below are neither limited nor wrapped.
    estado.setPosicion(QStringLiteral("a"), {.y = 1.5});
    EXPECT_EQ(capaActiva("a")->x, 0.98);
    EXPECT_EQ(capaActiva("a")->y, 1.5);
    // The height comes before the width in the arguments, which is easy to swap by mistake.
    estado.setTamano(QStringLiteral("a"), 0.7, 0.3);
    EXPECT_EQ(capaActiva("a")->alto, 0.7);
    EXPECT_EQ(capaActiva("a")->ancho, 0.3);
    estado.setRotacion(QStringLiteral("a"), 725);
    estado.setTamTexto(QStringLiteral("a"), 64);
    estado.setColorTexto(QStringLiteral("a"), 0x80FF0000u);
    estado.setVoltear(QStringLiteral("a"), true);
    const CapaPtr a = capaActiva("a");
    EXPECT_EQ(a->rotacion, 725);
    EXPECT_EQ(a->tamTexto, 64);
    EXPECT_EQ(a->colorTexto, 0x80FF0000u);
    EXPECT_TRUE(a->voltear);
    EXPECT_EQ(estado.pilaDeshacer().size(), 2u) << "only colour and mirror record steps";

    estado.setRotacion(QStringLiteral("a"), std::numeric_limits<double>::quiet_NaN());
    // The pointer is unchanged, so the rejected value did not even produce a new copy of the
    // layer.
    EXPECT_EQ(capaActiva("a"), a) << "a number the store cannot hold changes nothing";
}

TEST_F(OperacionesTest, DuplicarCopiaLaCapaSeleccionada)
{
    estado.duplicarCapa(QStringLiteral("a"));
    EXPECT_EQ(estado.panelActivo()->capas.size(), 2u) << "not selected: nothing happens";

    estado.seleccionarCapa(QStringLiteral("a"));
    estado.duplicarCapa(QStringLiteral("a"));
    const CapaPtr copia = estado.capaSeleccionada();
    ASSERT_TRUE(copia);
    // The copy needs an id of its own, because layers are looked up by id within the panel.
    EXPECT_NE(copia->id, QStringLiteral("a"));
    EXPECT_EQ(estado.panelActivo()->capas.back(), copia);
}

TEST_F(OperacionesTest, EliminarCapaLimpiaSoloSuSeleccion)
{
    estado.seleccionarCapa(QStringLiteral("a"));
    estado.eliminarCapa(QStringLiteral("b"));
    // Deleting another layer leaves the selection in place; only deleting the selected one clears
    // it.
    EXPECT_EQ(estado.capaSeleccionadaId(), QStringLiteral("a"));
    estado.eliminarCapa(QStringLiteral("a"));
    EXPECT_EQ(estado.capaSeleccionadaId(), std::nullopt);
    EXPECT_TRUE(estado.panelActivo()->capas.empty());
}

TEST_F(OperacionesTest, CambiarDistribucion)
{
    estado.cambiarDistribucion(2, 3);
    estado.seleccionarPanel(5);
    estado.seleccionarCapa(QStringLiteral("a"));
    // Every listener may read the selected panel, the first one included.
    const auto conexion = QObject::connect(&estado, &EstadoEditor::cambiado, [this] { estado.panelActivo(); });
    // The selected panel, 5, vanishes with this change. The selection must be moved to a valid
    // index before the first signal goes out, or the listener's panelActivo would fail.
    EXPECT_NO_THROW(estado.cambiarDistribucion(1, 2));
    QObject::disconnect(conexion);
    EXPECT_EQ(estado.panelSeleccionado(), 1);
    EXPECT_EQ(estado.capaSeleccionadaId(), std::nullopt);
    EXPECT_EQ(estado.guion()->paneles.size(), 2u);

    const GuionPtr antes = estado.guion();
    const std::size_t pasos = estado.pilaDeshacer().size();
    // A zero side, a negative one and one past the limit. The same board pointer and step count
    // show that the check comes before any change.
    for (const auto &[filas, columnas] : {std::pair{0, 3}, {2, -1}, {Guion::kMaximoLado + 1, 1}}) {
        EXPECT_THROW(estado.cambiarDistribucion(filas, columnas), std::invalid_argument);
        EXPECT_EQ(estado.guion(), antes);
        EXPECT_EQ(estado.pilaDeshacer().size(), pasos);
    }
    // The largest side is still a board.
    EXPECT_NO_THROW(estado.cambiarDistribucion(Guion::kMaximoLado, Guion::kMaximoLado));
    EXPECT_EQ(estado.guion()->paneles.size(), std::size_t(Guion::kMaximoLado * Guion::kMaximoLado));
}

TEST_F(OperacionesTest, UnIndiceDePanelInvalidoNoCambiaNada)
{
    // Leaves a step to redo. A rejected edit must not discard it, so the index has to be checked
    // before the history is touched.
    estado.cambiarTitulo(QStringLiteral("Uno"));
    estado.deshacer();
    const GuionPtr antes = estado.guion();
    // Editing a panel that does not exist throws, whereas seleccionarPanel accepts an index that
    // is too high and takes the last panel.
    EXPECT_THROW(estado.cambiarNota(9, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(estado.anadirActivo(activo(QStringLiteral("objeto")), {.panel = 9}), std::out_of_range);
    EXPECT_EQ(estado.guion(), antes);
    EXPECT_TRUE(estado.puedeRehacer());
}

TEST_F(OperacionesTest, ExpresionesDeUnPersonaje)
{
    // The fixture's layer mentions "ana" only in its image path, which is enough to find the
    // character. The names come back sorted, not in stored order.
    EXPECT_EQ(estado.expresionesDe(*capaActiva("a")),
              (QStringList{QStringLiteral("alegre"), QStringLiteral("neutral"), QStringLiteral("triste")}));

    estado.setExpresion(QStringLiteral("a"), QStringLiteral("alegre"));
    EXPECT_EQ(capaActiva("a")->rutaCabeza, std::nullopt) << "no layer selected";
    estado.seleccionarCapa(QStringLiteral("a"));
    estado.setExpresion(QStringLiteral("a"), QStringLiteral("furioso"));
    // An expression the store does not know records no step, and neither did the earlier call made
    // without a selection.
    EXPECT_FALSE(estado.puedeDeshacer());
    estado.setExpresion(QStringLiteral("a"), QStringLiteral("alegre"));
    EXPECT_EQ(capaActiva("a")->rutaCabeza, QStringLiteral("assets/personajes/ana/alegre.svg"));
}

TEST_F(OperacionesTest, SeleccionYEdicionEnElSitio)
{
    estado.empezarEdicionTexto(QStringLiteral("a"));
    EXPECT_EQ(estado.capaSeleccionadaId(), QStringLiteral("a"));
    estado.seleccionarCapa(QStringLiteral("a"));
    EXPECT_EQ(estado.capaEnEdicion(), QStringLiteral("a")) << "same layer: editing goes on";
    estado.seleccionarCapa(QStringLiteral("b"));
    EXPECT_EQ(estado.capaEnEdicion(), std::nullopt);

    estado.empezarEdicionTexto(QStringLiteral("b"));
    // Index 7 becomes 1, the last panel. Changing panel also clears the selected layer and the
    // open edit, which belonged to the old one.
    estado.seleccionarPanel(7);
    EXPECT_EQ(estado.panelSeleccionado(), 1);
    EXPECT_EQ(estado.capaSeleccionadaId(), std::nullopt);
    EXPECT_EQ(estado.capaEnEdicion(), std::nullopt);
    EXPECT_FALSE(estado.sucio()) << "starting an edit changes nothing yet";
}
