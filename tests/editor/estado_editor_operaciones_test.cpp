/*
 * Runs the editing operations of EstadoEditor against a small board and reads the outcome back
 * from the current guion, the selection and the undo stack. The cases cover placing art, the
 * limits on positions and sizes, layer order, layout changes, expressions and in-place text
 * editing. Several operations act on the selected panel or need the layer to be selected first, so
 * the selection calls at the start of a test are part of what it checks. Rejected input must leave
 * the document as it was.
 */
#include "entorno_editor.h"

#include <cmath>
#include <limits>

namespace {

using Operaciones = EntornoEditor;

// Range checks alone do not stop these values reliably: every ordered comparison with NaN is
// false, so a NaN can slip past a lower and an upper limit alike.
constexpr double kInfinito = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST_F(Operaciones, UnBocadilloDeLaBibliotecaQuedaArribaYSeleccionado)
{
    estado.seleccionarPanel(0);
    estado.anadirActivo(activo(QStringLiteral("texto"), 400, 200));
    const CapaPtr nueva = estado.capaSeleccionada();
    ASSERT_TRUE(nueva);
    EXPECT_TRUE(nueva->id.startsWith(QStringLiteral("txt-")));
    EXPECT_EQ(nueva->tipo, TipoCapa::bocadillo);
    EXPECT_EQ(nueva->x, 0.5);
    EXPECT_EQ(nueva->y, 0.24);
    EXPECT_EQ(nueva->ancho, 0.62);
    // The height follows the proportions of the art: 400 x 200 is twice as wide as high, so a
    // width of 0.62 gives 0.31.
    EXPECT_EQ(nueva->alto, 0.31);
    // One above the highest z in the panel. The two stored layers reach 3, so the new piece gets 4
    // and covers both.
    EXPECT_EQ(nueva->z, 4);
    EXPECT_EQ(nueva->texto, QStringLiteral("Escribe aquí"));
    EXPECT_EQ(nueva->colorTexto, 0xFF10151Cu);
    EXPECT_EQ(nueva->tamTexto, 20);
    EXPECT_EQ(nueva->rutaCabeza, std::nullopt);
    EXPECT_EQ(nueva->activoId, QStringLiteral("act-texto"));
    EXPECT_EQ(nueva->nombre, QStringLiteral("Pieza"));
    EXPECT_EQ(estado.panelActivo()->capas.size(), 3u);
}

TEST_F(Operaciones, ArteSoltadoEnUnPanel)
{
    // The drop point lies outside the panel on both axes. It is brought back into 0 to 1, so 1.4
    // becomes 1.0 and -0.2 becomes 0.0, and the panel that received the drop becomes the selected
    // one.
    estado.anadirActivo(activo(QStringLiteral("personaje"), 300, 0, QStringLiteral("ana")),
                        {.panel = 1, .fx = 1.4, .fy = -0.2});
    EXPECT_EQ(estado.panelSeleccionado(), 1);
    CapaPtr nueva = estado.capaSeleccionada();
    ASSERT_TRUE(nueva);
    EXPECT_EQ(nueva->tipo, TipoCapa::personaje);
    EXPECT_EQ(nueva->z, 1) << "first layer of an empty panel";
    EXPECT_EQ(nueva->x, 1.0);
    EXPECT_EQ(nueva->y, 0.0);
    EXPECT_EQ(nueva->alto, nueva->ancho) << "art without height";
    EXPECT_EQ(nueva->rutaCabeza, QStringLiteral("assets/personajes/ana/neutral.svg"));

    // Without a drop target the piece goes to the selected panel, which is still panel 1.
    estado.anadirActivo(activo(QStringLiteral("personaje"), 400, 400, QStringLiteral("beto")));
    EXPECT_EQ(estado.capaSeleccionada()->rutaCabeza, std::nullopt) << "no neutral head";
    estado.anadirActivo(activo(QStringLiteral("objeto")));
    EXPECT_EQ(estado.capaSeleccionada()->rutaCabeza, std::nullopt);
    EXPECT_EQ(estado.capaSeleccionada()->ancho, 0.22);

    // A scene becomes the panel's background instead of a new layer, so panel 0 keeps its two
    // layers while its path and asset id are both replaced.
    estado.anadirActivo(activo(QStringLiteral("escena")), {.panel = 0});
    EXPECT_EQ(estado.guion()->paneles[0]->fondoRuta, QStringLiteral("assets/escena/pieza.svg"));
    EXPECT_EQ(estado.guion()->paneles[0]->fondoActivoId, QStringLiteral("act-escena"));
    EXPECT_EQ(estado.panelSeleccionado(), 1) << "a background changes no selection";
    EXPECT_EQ(estado.guion()->paneles[0]->capas.size(), 2u);
}

TEST_F(Operaciones, QuitarFondoSoloVaciaLaRuta)
{
    estado.ponerFondo(activo(QStringLiteral("escena")));
    // The asset id outlives the background it came from. Code that needs to know whether a panel
    // shows a background has to look at fondoRuta, because fondoActivoId stays filled in.
    estado.quitarFondo();
    EXPECT_EQ(estado.panelActivo()->fondoRuta, QString());
    EXPECT_EQ(estado.panelActivo()->fondoActivoId, QStringLiteral("act-escena"));
}

TEST_F(Operaciones, MoverYEscalarRespetanSusLimites)
{
    // moverCapa keeps x and y within 0.02 and 0.98, so a piece cannot be moved out of reach.
    // setPosicion, used further down, has no such limit and keeps a y of 1.5.
    estado.moverCapa(QStringLiteral("a"), 5, -5);
    EXPECT_EQ(capaActiva("a")->x, 0.98);
    EXPECT_EQ(capaActiva("a")->y, 0.02);

    // The height must follow the width that was really reached, not the factor asked for. A factor
    // of 1000 stops at a width of 1.6; multiplying the height by 1000 as well would distort the
    // piece.
    const double proporcion = capaActiva("a")->alto / capaActiva("a")->ancho;
    for (const auto &[factor, ancho] : {std::pair{1000.0, 1.6}, {1e-6, 0.04}}) {
        estado.escalarCapa(QStringLiteral("a"), factor);
        EXPECT_EQ(capaActiva("a")->ancho, ancho);
        EXPECT_DOUBLE_EQ(capaActiva("a")->alto / capaActiva("a")->ancho, proporcion);
    }

    // Only y is given, so x keeps the 0.98 left by the move above.
    estado.setPosicion(QStringLiteral("a"), {.y = 1.5});
    EXPECT_EQ(capaActiva("a")->x, 0.98);
    EXPECT_EQ(capaActiva("a")->y, 1.5);
    // The height comes first and the width second; swapping them compiles without complaint, as
    // both are doubles.
    estado.setTamano(QStringLiteral("a"), 0.7, 0.3);
    EXPECT_EQ(capaActiva("a")->alto, 0.7);
    EXPECT_EQ(capaActiva("a")->ancho, 0.3);
    // The angle is stored as given: 725 is not reduced to 5.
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
}

TEST_F(Operaciones, NingunaOperacionDejaUnaMedidaNoFinita)
{
    // Pieces the catalog accepts whatever their size: without a usable one they are placed square.
    for (const auto &[ancho, alto] :
         {std::pair{0.0, 400.0}, {400.0, 0.0}, {kInfinito, 400.0}, {400.0, kNaN}, {-400.0, 400.0}}) {
        // Used directly as a proportion, 400 x 0 would give a layer with no height and 0 x 400 an
        // infinite one.
        estado.anadirActivo(activo(QStringLiteral("objeto"), ancho, alto));
        EXPECT_EQ(estado.capaSeleccionada()->alto, estado.capaSeleccionada()->ancho) << ancho << " x " << alto;
    }

    // A stored layer without width still scales to finite sizes.
    const GuionPtr g = tablero();
    abrir(g->conPanel(0, g->paneles[0]->copia({.capas = std::vector<CapaPtr>{capa("a", 1)->copia({.ancho = 0.0})}})));
    estado.escalarCapa(QStringLiteral("a"), 2);
    // Twice a width of 0 is still 0, which the lower limit raises to 0.04. A zero width gives no
    // proportion to keep, so the height ends up equal to the width.
    EXPECT_EQ(capaActiva("a")->ancho, 0.04);
    EXPECT_EQ(capaActiva("a")->alto, 0.04);

    // A call with one bad argument is dropped whole: moving by NaN and 0.1 must not change y
    // either. Comparing the complete layer catches such a half-applied change.
    const Capa antes = *capaActiva("a");
    estado.escalarCapa(QStringLiteral("a"), kNaN);
    estado.moverCapa(QStringLiteral("a"), kNaN, 0.1);
    estado.setPosicion(QStringLiteral("a"), {.x = kInfinito});
    estado.setTamano(QStringLiteral("a"), kNaN, 0.5);
    estado.setRotacion(QStringLiteral("a"), -kInfinito);
    estado.setTamTexto(QStringLiteral("a"), kNaN);
    EXPECT_EQ(*capaActiva("a"), antes);
}

TEST_F(Operaciones, UnCambioDeCapaCompartePanelesYCapasIntactos)
{
    // These comparisons are between shared pointers, not contents. An edit builds new objects only
    // along the path to the changed layer, so an equal pointer means an untouched panel or layer,
    // and an edit in place would break that.
    const GuionPtr antes = estado.guion();
    estado.moverCapa(QStringLiteral("a"), 0.1, 0);
    EXPECT_EQ(estado.guion()->paneles[1], antes->paneles[1]);
    EXPECT_EQ(estado.guion()->paneles[0]->capas[1], antes->paneles[0]->capas[1]);
    EXPECT_NE(estado.guion()->paneles[0]->capas[0], antes->paneles[0]->capas[0]);
}

TEST_F(Operaciones, DuplicarCopiaLaCapaSeleccionadaDesplazada)
{
    // Starting close to the right edge makes the copy's offset run into the 0.98 limit, while y
    // has room for the full offset.
    estado.setPosicion(QStringLiteral("a"), {.x = 0.95});
    estado.duplicarCapa(QStringLiteral("a"));
    EXPECT_EQ(estado.panelActivo()->capas.size(), 2u) << "not selected: nothing happens";

    estado.seleccionarCapa(QStringLiteral("a"));
    estado.duplicarCapa(QStringLiteral("a"));
    const CapaPtr copia = estado.capaSeleccionada();
    ASSERT_TRUE(copia);
    EXPECT_TRUE(copia->id.startsWith(QStringLiteral("cap-")));
    EXPECT_EQ(copia->x, 0.98);
    EXPECT_NEAR(copia->y, 0.66, 1e-12);
    EXPECT_EQ(copia->z, 4);
    EXPECT_EQ(copia->ruta, capaActiva("a")->ruta);
    EXPECT_EQ(estado.panelActivo()->capas.back(), copia);
}

TEST_F(Operaciones, OrdenarZSoloMueveEsaCapa)
{
    // Raising sets z to the panel's highest plus one, and the layer itself counts: b already leads
    // with 3, so two raises give 4 and then 5. Sending it back takes the lowest, a's 1, minus one,
    // which is 0.
    estado.ordenarZ(QStringLiteral("b"), true);
    estado.ordenarZ(QStringLiteral("b"), true);
    EXPECT_EQ(capaActiva("b")->z, 5);
    estado.ordenarZ(QStringLiteral("b"), false);
    EXPECT_EQ(capaActiva("b")->z, 0);
    EXPECT_EQ(capaActiva("a")->z, 1);
    // An empty panel reports 0, which is why the first layer placed in one gets z 1.
    EXPECT_EQ(EstadoEditor::topeZ(*estado.guion()->paneles[1]), 0);

    estado.eliminarCapa(QStringLiteral("a"));
    estado.ordenarZ(QStringLiteral("b"), false);
    EXPECT_EQ(capaActiva("b")->z, -1) << "the only layer";
}

TEST_F(Operaciones, EliminarCapaLimpiaSoloSuSeleccion)
{
    estado.seleccionarCapa(QStringLiteral("a"));
    estado.eliminarCapa(QStringLiteral("b"));
    EXPECT_EQ(estado.capaSeleccionadaId(), QStringLiteral("a"));
    estado.eliminarCapa(QStringLiteral("a"));
    EXPECT_EQ(estado.capaSeleccionadaId(), std::nullopt);
    EXPECT_TRUE(estado.panelActivo()->capas.empty());
}

TEST_F(Operaciones, CambiarDistribucion)
{
    estado.cambiarDistribucion(2, 3);
    estado.seleccionarPanel(5);
    estado.seleccionarCapa(QStringLiteral("a"));
    // Going from six panels to two leaves the selected index 5 without a panel, so it drops to the
    // last one, 1, and the layer selection is cleared.
    estado.cambiarDistribucion(1, 2);
    EXPECT_EQ(estado.panelSeleccionado(), 1);
    EXPECT_EQ(estado.capaSeleccionadaId(), std::nullopt);
    EXPECT_EQ(estado.guion()->paneles.size(), 2u);

    const GuionPtr antes = estado.guion();
    const std::size_t pasos = estado.pilaDeshacer().size();
    // Both sides must lie between 1 and kMaximoLado. The check has to come before any change, so
    // the same document object and the same number of undo steps remain after the exception.
    for (const auto &[filas, columnas] : {std::pair{0, 3}, {2, -1}, {Guion::kMaximoLado + 1, 1}}) {
        EXPECT_THROW(estado.cambiarDistribucion(filas, columnas), std::invalid_argument);
        EXPECT_EQ(estado.guion(), antes);
        EXPECT_EQ(estado.pilaDeshacer().size(), pasos);
    }
}

TEST_F(Operaciones, UnIndiceDePanelInvalidoNoCambiaNada)
{
    // A change that is then undone leaves something to redo. Recording a step before checking the
    // panel index would throw that away, which the last line of the test would show.
    estado.cambiarTitulo(QStringLiteral("Uno"));
    estado.deshacer();
    const GuionPtr antes = estado.guion();
    EXPECT_THROW(estado.cambiarNota(9, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(estado.anadirActivo(activo(QStringLiteral("objeto")), {.panel = 9}), std::out_of_range);
    EXPECT_EQ(estado.guion(), antes);
    EXPECT_TRUE(estado.puedeRehacer());
}

TEST_F(Operaciones, GrupoDeUnaCapa)
{
    // In these paths the group is the folder directly above the file, provided another folder
    // stands before it. "x/ana/pose_1.svg" gives "ana", but "personajes/pose_1.svg" has a single
    // folder and gives no group.
    const std::vector<std::pair<const char *, const char *>> casos{
        {"personajes/ana/pose_1.svg", "ana"},
        {"assets/personajes/ana/pose_1.svg", "ana"},
        {"x/ana/pose_1.svg", "ana"},
        {"personajes/pose_1.svg", ""},
        {"objetos/mesa.svg", ""},
    };
    for (const auto &[ruta, grupo] : casos) {
        Capa capa;
        capa.ruta = QString::fromUtf8(ruta);
        EXPECT_EQ(EstadoEditor::grupoDe(capa), QString::fromUtf8(grupo)) << ruta;
    }
}

TEST_F(Operaciones, ExpresionesDeUnPersonaje)
{
    EXPECT_EQ(estado.expresionesDe(*capaActiva("a")),
              (QStringList{QStringLiteral("alegre"), QStringLiteral("neutral"), QStringLiteral("triste")}));
    Capa ajena;
    ajena.ruta = QStringLiteral("objetos/mesa.svg");
    EXPECT_TRUE(estado.expresionesDe(ajena).isEmpty());

    // setExpresion ignores a layer that is not selected, and further down also an expression the
    // character lacks. Neither case may record an undo step.
    estado.setExpresion(QStringLiteral("a"), QStringLiteral("alegre"));
    EXPECT_EQ(capaActiva("a")->rutaCabeza, std::nullopt) << "no layer selected";
    estado.seleccionarCapa(QStringLiteral("a"));
    estado.setExpresion(QStringLiteral("a"), QStringLiteral("furioso"));
    EXPECT_FALSE(estado.puedeDeshacer());
    estado.setExpresion(QStringLiteral("a"), QStringLiteral("alegre"));
    EXPECT_EQ(capaActiva("a")->rutaCabeza, QStringLiteral("assets/personajes/ana/alegre.svg"));
}

TEST_F(Operaciones, SeleccionYEdicionEnElSitio)
{
    estado.empezarEdicionTexto(QStringLiteral("a"));
    EXPECT_EQ(estado.capaSeleccionadaId(), QStringLiteral("a"));
    estado.seleccionarCapa(QStringLiteral("a"));
    EXPECT_EQ(estado.capaEnEdicion(), QStringLiteral("a")) << "same layer: editing goes on";
    estado.seleccionarCapa(QStringLiteral("b"));
    EXPECT_EQ(estado.capaEnEdicion(), std::nullopt);

    estado.empezarEdicionTexto(QStringLiteral("b"));
    // An index past the end is brought down to the last panel, 1, whereas cambiarNota throws for
    // one. Changing panel also ends the text edit and drops the layer selection.
    estado.seleccionarPanel(7);
    EXPECT_EQ(estado.panelSeleccionado(), 1);
    EXPECT_EQ(estado.capaSeleccionadaId(), std::nullopt);
    EXPECT_EQ(estado.capaEnEdicion(), std::nullopt);
    EXPECT_FALSE(estado.sucio()) << "starting an edit changes nothing yet";
}
