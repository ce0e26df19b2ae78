/*
 * Runs the edits in the ediciones namespace on small boards and checks the boards they hand back.
 * A test usually takes the three-panel board from tablero(), applies an edit to it and compares
 * the result with the board from before, which stays as it was because an edit returns a new
 * GuionPtr. A null result means there is nothing to record, while anadirActivo and duplicarCapa
 * return the board together with the id of the layer they made. Layers and panels are shared
 * pointers, so some checks compare values and others compare identity, to prove that untouched
 * parts are reused and not rebuilt.
 */
#include "estado/ediciones.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <functional>
#include <limits>
#include <tuple>

// The edits as plain values: no store, no event loop, no application object.
namespace {

constexpr double kInfinito = std::numeric_limits<double>::infinity();
// NaN is unequal even to itself, so the tests never expect it as a result: they expect a null
// board or a finite fallback value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Zero-based index of the middle panel, the one that holds both "a" and "b".
constexpr std::size_t kPanel = 1;

using Edicion = std::function<GuionPtr(const Guion &)>;

// Decodes as UTF-8 because some of the literals, such as "Escribe aquí", are not plain ASCII.
QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Sizes that are exact in binary, so results compare with ==.
CapaPtr capa(const char *id, double z)
{
    auto c = std::make_shared<Capa>();
    c->id = q(id);
    // The folder "ana" matters: it is the group that grupoDe reads from the path, and
    // expresionesDe looks that group up in cabezas().
    c->ruta = q("assets/personajes/ana/pose_1.svg");
    // x and y are the centre of the box, as fractions of the panel. With a height of 0.5 around y
    // 0.5 the layer spans 0.25 to 0.75, which the test of the tail's tip depends on.
    c->x = 0.5;
    c->y = 0.5;
    c->ancho = 0.25;
    c->alto = 0.5;
    c->z = z;
    return c;
}

// 1 x 3 panels: the first empty, the second with "a" (z 1) and "b" (z 3), the
// third with "c", so that every edit of the middle one has neighbours on both sides.
GuionPtr tablero()
{
    // Each of these calls returns a new board, so g has to be reassigned or the step would be
    // lost.
    GuionPtr g = Guion::nuevo(q("Prueba"))->conDistribucion(1, 3);
    g = g->conPanel(1, g->paneles[1]->copia({.capas = std::vector<CapaPtr>{capa("a", 1), capa("b", 3)}}));
    return g->conPanel(2, g->paneles[2]->copia({.capas = std::vector<CapaPtr>{capa("c", 2)}}));
}

// "ana" stored out of order; "beto" without a neutral head.
const CabezasPorGrupo &cabezas()
{
    // Static, so that the returned reference stays valid after the call and the map is built once.
    static const CabezasPorGrupo valor{
        {q("ana"),
         {{q("triste"), q("assets/personajes/ana/triste.svg")},
          {q("neutral"), q("assets/personajes/ana/neutral.svg")},
          {q("alegre"), q("assets/personajes/ana/alegre.svg")}}},
        {q("beto"), {{q("triste"), q("assets/personajes/beto/triste.svg")}}},
    };
    return valor;
}

// Builds an asset whose id and path follow from its type: "escena" gives "act-escena" and
// "assets/escena/pieza.svg". The default 400 x 200 is twice as wide as tall, so expected heights
// are half the width unless the panel's shape comes into it.
Activo activo(const char *tipo, double ancho = 400, double alto = 200, std::optional<QString> grupo = std::nullopt)
{
    return {.id = q("act-") + q(tipo),
            .tipo = q(tipo),
            .nombre = q("Pieza"),
            .ruta = q("assets/") + q(tipo) + q("/pieza.svg"),
            .grupo = std::move(grupo),
            .ancho = ancho,
            .alto = alto};
}

// The result is null when the panel has no layer with that id. A panel index out of range throws
// from at().
CapaPtr capaDe(const GuionPtr &g, std::size_t panel, const QString &id)
{
    return ediciones::capaEn(*g->paneles.at(panel), id);
}

} // namespace

TEST(EdicionesTest, ElArteNuevoQuedaEncimaConLosValoresDeSuTipo)
{
    struct Caso
    {
        const char *nombre;
        Activo activo;
        std::size_t panel;
        // Empty means that the piece was added without a drop point, which is not the same as a
        // drop at 0.
        std::optional<double> fx, fy;
        TipoCapa tipo;
        const char *prefijo;
        double x, y, ancho, alto, z;
        const char *texto;
        // Set for a character whose group has a "neutral" head. "beto" has none, so his layer is
        // still added but without a head path.
        std::optional<QString> rutaCabeza;
    };
    const QString neutral = q("assets/personajes/ana/neutral.svg");
    const std::optional<double> sin;
    const std::optional<QString> ninguna;
    // The width depends on the type and the height follows the art: an object of 400 x 200 gets
    // 0.22 * 200 / 400 = 0.11, one of 200 x 400 gets 0.44. The character of 300 x 0 has no usable
    // proportion and comes out square, 0.26 by 0.26. The new z is the panel's highest plus one: 3
    // + 1 = 4 in the middle panel, 2 + 1 = 3 in the third, and 1 in the empty one.
    const std::vector<Caso> casos{
        {"bocadillo sin punto", activo("texto"), kPanel, sin, sin, TipoCapa::bocadillo, "txt-", 0.5, 0.24, 0.62, 0.31,
         4, "Escribe aquí", ninguna},
        {"personaje soltado fuera de un panel vacío", activo("personaje", 300, 0, q("ana")), 0, 1.4, -0.2,
         TipoCapa::personaje, "per-", 1, 0, 0.26, 0.26, 1, "", neutral},
        {"personaje sin cabeza neutral", activo("personaje", 400, 400, q("beto")), kPanel, sin, sin,
         TipoCapa::personaje, "per-", 0.5, 0.62, 0.26, 0.26, 4, "", ninguna},
        {"objeto", activo("objeto"), kPanel, 0.3, 0.7, TipoCapa::objeto, "obj-", 0.3, 0.7, 0.22, 0.11, 4, "", ninguna},
        {"tipo desconocido", activo("mueble", 200, 400), 2, sin, sin, TipoCapa::objeto, "obj-", 0.5, 0.62, 0.22, 0.44,
         3, "", ninguna},
    };
    const GuionPtr antes = tablero();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const auto [despues, id] =
            ediciones::anadirActivo(*antes, caso.panel, caso.activo, cabezas(), {.fx = caso.fx, .fy = caso.fy});
        // Both are dereferenced below, so the test has to stop here if either is missing.
        ASSERT_TRUE(despues && id);
        const Panel &panel = *despues->paneles[caso.panel];
        // A new layer goes at the end of the list, which is why back() finds it. The size check
        // also keeps back() from being called on an empty list.
        ASSERT_EQ(panel.capas.size(), antes->paneles[caso.panel]->capas.size() + 1);
        const Capa &nueva = *panel.capas.back();
        EXPECT_EQ(nueva.id, *id);
        EXPECT_TRUE(nueva.id.startsWith(q(caso.prefijo))) << nueva.id.toStdString();
        EXPECT_EQ(nueva.tipo, caso.tipo);
        EXPECT_EQ(nueva.x, caso.x);
        EXPECT_EQ(nueva.y, caso.y);
        EXPECT_EQ(nueva.ancho, caso.ancho);
        // The height comes out of a multiplication and a division, so it may differ from the
        // literal in its last bits; the other numbers are compared exactly.
        EXPECT_DOUBLE_EQ(nueva.alto, caso.alto);
        EXPECT_EQ(nueva.z, caso.z);
        EXPECT_EQ(nueva.texto, q(caso.texto));
        EXPECT_EQ(nueva.rutaCabeza, caso.rutaCabeza);
        EXPECT_EQ(nueva.rotacion, 0);
        EXPECT_FALSE(nueva.voltear);
        EXPECT_EQ(nueva.colorTexto, 0xFF10151Cu);
        EXPECT_EQ(nueva.tamTexto, 20);
        EXPECT_EQ(nueva.ruta, caso.activo.ruta);
        EXPECT_EQ(nueva.activoId, caso.activo.id);
        EXPECT_EQ(nueva.nombre, q("Pieza"));
    }
}

// Pieces added without a drop point step aside from one another instead of
// piling up, staying inside the panel; where they go follows from the layers alone.
TEST(EdicionesTest, ArteSinPuntoSeEscalonaSiSuSitioEstaOcupado)
{
    // The cascade has to start on a panel with no layers, otherwise the first piece might not get
    // the default spot.
    const std::size_t vacio = 0;
    struct Caso
    {
        const char *tipo;
        double x, y;
    };
    for (const Caso caso : {Caso{"objeto", 0.5, 0.62}, Caso{"texto", 0.5, 0.24}}) {
        SCOPED_TRACE(caso.tipo);
        GuionPtr g = tablero();
        std::vector<QPointF> lugares;
        // Twenty pieces go past the sixteen compared for distance below, so the check that a piece
        // stays inside also covers those placed after a full turn.
        for (int i = 0; i < 20; ++i) {
            auto [despues, id] = ediciones::anadirActivo(*g, vacio, activo(caso.tipo), cabezas());
            g = despues;
            const CapaPtr nueva = capaDe(g, vacio, *id);
            lugares.emplace_back(nueva->x, nueva->y);
            // The rectangle is given as origin and size: it runs from 0.1 to 0.9 on both axes.
            EXPECT_TRUE(QRectF(0.1, 0.1, 0.8, 0.8).contains(lugares.back())) << i;
        }
        EXPECT_EQ(lugares[0], QPointF(caso.x, caso.y));
        // A full turn of the cascade before any spot comes round again.
        for (std::size_t i = 1; i < 16; ++i) {
            // Two centres closer than 0.04 of the panel count as the same spot. Piece i is
            // compared with the ones before it, so each pair among the first sixteen is checked
            // once.
            const auto cerca = [&](QPointF antes) { return QLineF(antes, lugares[i]).length() < 0.04; };
            EXPECT_TRUE(std::none_of(lugares.begin(), lugares.begin() + std::ptrdiff_t(i), cerca))
                << "piece " << i << " lands on an earlier one";
        }

        // The default spot freed again is the next one taken: nothing but the layers is remembered.
        const QString primera = g->paneles[vacio]->capas.front()->id;
        // moverCapa takes an offset, not a position: the object goes from 0.5, 0.62 to 0.8, 0.92
        // and the balloon from 0.5, 0.24 to 0.8, 0.54, both short of the 0.98 limit.
        g = ediciones::cambiarCapa(*g, vacio, primera, [](const Capa &c) { return ediciones::moverCapa(c, 0.3, 0.3); });
        const auto [otra, id] = ediciones::anadirActivo(*g, vacio, activo(caso.tipo), cabezas());
        EXPECT_EQ(capaDe(otra, vacio, *id)->x, caso.x);
        EXPECT_EQ(capaDe(otra, vacio, *id)->y, caso.y);
    }

    // A drop point is where the user put the piece, taken or not.
    const auto [encima, id] =
        ediciones::anadirActivo(*tablero(), kPanel, activo("objeto"), cabezas(), {.fx = 0.5, .fy = 0.5});
    // "a" and "b" are both centred on 0.5, 0.5, so this drop lands on a spot taken twice over and
    // still has to stay there.
    EXPECT_EQ(capaDe(encima, kPanel, *id)->x, 0.5);
    EXPECT_EQ(capaDe(encima, kPanel, *id)->y, 0.5);
}

// On a panel drawn twice as wide as tall, a fraction of its width spans twice
// the pixels of the same fraction of its height: a character's or an object's
// box makes up for it, so that its art (here twice as wide as tall) shows in
// its own proportions. A balloon keeps the proportions of its fractions.
TEST(EdicionesTest, LaCajaDelArteNuevoTieneLaFormaDelDibujoEnElPanelDibujado)
{
    struct Caso
    {
        const char *tipo;
        // Width of the drawn panel divided by its height.
        double formaPanel;
        double alto;
    };
    // The height is width * 200 / 400 * formaPanel. For the character on a panel of shape 2 that
    // is 0.26 * 0.5 * 2 = 0.26, a square in fractions that is drawn twice as wide as tall. The
    // balloon ignores the shape and stays at 0.62 * 0.5 = 0.31. A shape of 0 or NaN is unusable
    // and counts as 1, which leaves the object at 0.11.
    const std::vector<Caso> casos{
        {"objeto", 4.0 / 3, 0.22 * 0.5 * 4 / 3},
        {"personaje", 2, 0.26},
        {"objeto", 0.75, 0.22 * 0.5 * 0.75},
        {"texto", 2, 0.31},
        {"objeto", 0, 0.11},
        {"objeto", kNaN, 0.11},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(::testing::Message() << caso.tipo << " en " << caso.formaPanel);
        const auto [guion, id] =
            ediciones::anadirActivo(*tablero(), kPanel, activo(caso.tipo), cabezas(), {.formaPanel = caso.formaPanel});
        const CapaPtr nueva = capaDe(guion, kPanel, *id);
        EXPECT_DOUBLE_EQ(nueva->alto, caso.alto);
    }
}

// A width or height that is zero, negative, infinite or NaN gives no proportion to keep, so the
// box takes its width as its height too. Without that fallback the division could store an
// infinite, NaN or negative height.
TEST(EdicionesTest, ArteDeTamanoInservibleQuedaCuadrado)
{
    const std::vector<std::pair<double, double>> casos{{0, 400}, {400, 0}, {kInfinito, 400}, {400, kNaN}, {-400, 400}};
    for (const auto &[ancho, alto] : casos) {
        const auto [guion, id] = ediciones::anadirActivo(*tablero(), kPanel, activo("objeto", ancho, alto), cabezas());
        const CapaPtr nueva = capaDe(guion, kPanel, *id);
        EXPECT_EQ(nueva->alto, nueva->ancho) << ancho << " x " << alto;
    }
}

TEST(EdicionesTest, UnaEscenaSoloCambiaElFondo)
{
    const GuionPtr antes = tablero();
    const auto [despues, id] =
        ediciones::anadirActivo(*antes, kPanel, activo("escena"), cabezas(), {.fx = 0.1, .fy = 0.1});
    // No layer was made, so there is no id to return; the drop point passed above has no effect
    // either.
    EXPECT_EQ(id, std::nullopt);
    const Panel &panel = *despues->paneles[kPanel];
    EXPECT_EQ(panel.fondoRuta, q("assets/escena/pieza.svg"));
    EXPECT_EQ(panel.fondoActivoId, q("act-escena"));
    // Compares the shared pointers in the two lists, so the layers must be the same objects and
    // not equal copies.
    EXPECT_EQ(panel.capas, antes->paneles[kPanel]->capas);

    const GuionPtr sinFondo = ediciones::cambiarPanel(*despues, kPanel, {.fondoRuta = QString()});
    EXPECT_EQ(sinFondo->paneles[kPanel]->fondoRuta, QString());
    EXPECT_EQ(sinFondo->paneles[kPanel]->fondoActivoId, q("act-escena")) << "only the path is cleared";
}

// An imported picture is a layer in its own proportions, unless it is asked
// for as the background or is the first thing an empty panel gets.
TEST(EdicionesTest, UnaImagenImportadaEsCapaOFondoSegunLaCasilla)
{
    const GuionPtr g = tablero();
    Activo foto = activo("imagen", 4000, 3000);
    foto.ruta = q("usuario/abc.jpg");
    struct Caso
    {
        std::size_t panel;
        bool pedido;
        bool alFondo;
    };
    // The panel's content decides first: panel 0 is empty, so the picture becomes its background
    // unasked. The middle panel has layers, so there the request decides.
    for (const Caso &c : {Caso{0, false, true}, Caso{kPanel, false, false}, Caso{kPanel, true, true}}) {
        SCOPED_TRACE(::testing::Message() << c.panel << (c.pedido ? " con Mayús" : ""));
        const auto [despues, id] =
            ediciones::anadirActivo(*g, c.panel, foto, cabezas(), {.formaPanel = 1, .fondo = c.pedido});
        const Panel &panel = *despues->paneles[c.panel];
        EXPECT_EQ(id.has_value(), !c.alFondo);
        // Compares two booleans, so it also fails when the background is set in a case where the
        // picture should have been a layer.
        EXPECT_EQ(panel.fondoRuta == foto.ruta, c.alFondo);
        if (id) {
            EXPECT_EQ(capaDe(despues, c.panel, *id)->ruta, foto.ruta);
            // With a panel of shape 1 the box has the picture's own proportion, 3000 / 4000 =
            // 0.75.
            EXPECT_DOUBLE_EQ(capaDe(despues, c.panel, *id)->alto / capaDe(despues, c.panel, *id)->ancho, 0.75);
        }
    }
    // Pack art asked for as background stays a layer: Shift means nothing to it.
    EXPECT_TRUE(ediciones::anadirActivo(*g, 0, activo("objeto"), cabezas(), {.fondo = true}).capaId);
}

TEST(EdicionesTest, MoverYEscalarRespetanSusLimites)
{
    // The inner lambda captures by value because it outlives the call that makes it.
    const auto mover = [](double dx, double dy) {
        return [=](const Capa &c) { return ediciones::moverCapa(c, dx, dy); };
    };
    const auto escalar = [](double factor) { return [=](const Capa &c) { return ediciones::escalarCapa(c, factor); }; };
    const std::vector<std::tuple<const char *, ediciones::CambioCapa, Capa::Cambios>> casos{
        {"mover", mover(0.25, -0.25), {.x = 0.75, .y = 0.25}},
        {"mover más allá del borde", mover(5, -5), {.x = 0.98, .y = 0.02}},
        {"escalar", escalar(2), {.ancho = 0.5, .alto = 1}},
        {"escalar hasta el máximo", escalar(1000), {.ancho = 1.6, .alto = 3.2}},
        {"escalar hasta el mínimo", escalar(1e-6), {.ancho = 0.04, .alto = 0.08}},
    };
    const CapaPtr original = capa("a", 1);
    for (const auto &[nombre, cambio, esperado] : casos)
        EXPECT_EQ(*cambio(*original), *original->copia(esperado)) << nombre;

    // A width of 0 has no ratio to carry over to the height. Doubled it is still 0, so it rises to
    // the minimum of 0.04 and the height takes the same value.
    const CapaPtr sinAncho = ediciones::escalarCapa(*original->copia({.ancho = 0.0}), 2);
    EXPECT_EQ(sinAncho->ancho, 0.04);
    EXPECT_EQ(sinAncho->alto, 0.04) << "a layer without width scales to a square";
}

// To the front means the panel's highest z plus one, to the back its lowest minus one. "a" goes to
// 3 + 1 = 4 and "b" to 1 - 1 = 0. The layer itself is counted, so "b", already on top, still goes
// from 3 to 4 and then to 5. The rotation of 725 shows that cambiarCapa keeps an angle beyond a
// full turn as given.
TEST(EdicionesTest, CambiarCapaYOrdenarZ)
{
    struct Caso
    {
        const char *nombre;
        Edicion edicion;
        std::size_t panel;
        const char *id;
        // Applied to the layer from before the edit, so the comparison also covers the fields that
        // must not change.
        Capa::Cambios esperado;
    };
    const auto ordenar = [](std::size_t panel, const char *id, bool alFrente) {
        return [=](const Guion &g) { return ediciones::ordenarZ(g, panel, q(id), alFrente); };
    };
    const Edicion girar = [](const Guion &g) {
        return ediciones::cambiarCapa(g, kPanel, q("b"), [](const Capa &c) { return c.copia({.rotacion = 725}); });
    };
    // The board returned by the inner call is a temporary that lives until the whole expression
    // ends, long enough for the outer call to read it.
    const Edicion dosVecesAlFrente = [](const Guion &g) {
        return ediciones::ordenarZ(*ediciones::ordenarZ(g, kPanel, q("b"), true), kPanel, q("b"), true);
    };
    const std::vector<Caso> casos{
        {"cambiarCapa", girar, kPanel, "b", {.rotacion = 725}},
        {"al frente", ordenar(kPanel, "a", true), kPanel, "a", {.z = 4}},
        {"la de arriba al frente", ordenar(kPanel, "b", true), kPanel, "b", {.z = 4}},
        {"dos veces al frente", dosVecesAlFrente, kPanel, "b", {.z = 5}},
        {"al fondo", ordenar(kPanel, "b", false), kPanel, "b", {.z = 0}},
        {"la única al fondo", ordenar(2, "c", false), 2, "c", {.z = 1}},
    };
    const GuionPtr antes = tablero();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const GuionPtr despues = caso.edicion(*antes);
        ASSERT_TRUE(despues);
        const CapaPtr original = capaDe(antes, caso.panel, q(caso.id));
        EXPECT_EQ(*capaDe(despues, caso.panel, q(caso.id)), *original->copia(caso.esperado));
    }
}

// These edits answer with a null board, so a caller has to test the result before using it. One
// value that is not finite is enough to refuse the whole change, even when the other fields are
// fine, as with a width of 0.5 next to a NaN height.
TEST(EdicionesTest, SinEsaCapaONumerosNoFinitosNoHayNadaQueRegistrar)
{
    const auto cambio = [](ediciones::CambioCapa c) {
        return [c](const Guion &g) { return ediciones::cambiarCapa(g, kPanel, q("a"), c); };
    };
    const std::vector<std::pair<const char *, Edicion>> casos{
        {"cambiar otra capa",
         [](const Guion &g) {
             // "c" does exist, but in the third panel: the search covers just the panel it is
             // given.
             return ediciones::cambiarCapa(g, kPanel, q("c"), [](const Capa &c) { return c.copia({}); });
         }},
        {"ordenar otra capa", [](const Guion &g) { return ediciones::ordenarZ(g, kPanel, q("nadie"), true); }},
        {"duplicar otra capa", [](const Guion &g) { return ediciones::duplicarCapa(g, kPanel, q("nadie")).guion; }},
        {"mover NaN", cambio([](const Capa &c) { return ediciones::moverCapa(c, kNaN, 0.1); })},
        {"escalar NaN", cambio([](const Capa &c) { return ediciones::escalarCapa(c, kNaN); })},
        {"x infinita", cambio([](const Capa &c) { return c.copia({.x = kInfinito}); })},
        {"alto NaN", cambio([](const Capa &c) { return c.copia({.ancho = 0.5, .alto = kNaN}); })},
        {"rotación infinita", cambio([](const Capa &c) { return c.copia({.rotacion = -kInfinito}); })},
        {"tamaño de texto NaN", cambio([](const Capa &c) { return c.copia({.tamTexto = kNaN}); })},
    };
    const GuionPtr antes = tablero();
    for (const auto &[nombre, edicion] : casos)
        EXPECT_EQ(edicion(*antes), nullptr) << nombre;
}

TEST(EdicionesTest, DuplicarPoneLaCopiaDesplazadaYEncima)
{
    // x starts at 0.95 so that the copy's offset runs into the 0.98 limit, and voltear is set so
    // that a field away from its default has to be carried over.
    const GuionPtr antes = ediciones::cambiarCapa(*tablero(), kPanel, q("a"),
                                                  [](const Capa &c) { return c.copia({.x = 0.95, .voltear = true}); });
    const auto [despues, id] = ediciones::duplicarCapa(*antes, kPanel, q("a"));
    ASSERT_TRUE(despues && id);
    const CapaPtr copia = despues->paneles[kPanel]->capas.back();
    EXPECT_EQ(copia->id, *id);
    EXPECT_TRUE(id->startsWith(q("cap-")));
    // The copy moves down by 0.06, a sum that is not exact in binary, hence the tolerance.
    EXPECT_NEAR(copia->y, 0.56, 1e-12);
    const Capa &original = *capaDe(antes, kPanel, q("a"));
    // y is taken from the copy itself, since it was checked above and would make this exact
    // comparison fail on rounding. The z is 4, above "b" at 3 and not just above the original at
    // 1.
    EXPECT_EQ(*copia, *original.copia({.id = *id, .x = 0.98, .y = copia->y, .z = 4})) << "every other field copied";
}

TEST(EdicionesTest, EliminarQuitaSoloEsaCapa)
{
    const GuionPtr antes = tablero();
    const std::vector<CapaPtr> &capas = antes->paneles[kPanel]->capas;
    // The remaining "b" must be the same shared object as before.
    EXPECT_EQ(ediciones::eliminarCapa(*antes, kPanel, q("a"))->paneles[kPanel]->capas, std::vector{capas[1]});
    // Unlike cambiarCapa, ordenarZ and duplicarCapa, removing a layer that is not there returns a
    // board and not null.
    const GuionPtr sinCambio = ediciones::eliminarCapa(*antes, kPanel, q("nadie"));
    ASSERT_TRUE(sinCambio) << "a step is recorded even then";
    EXPECT_EQ(sinCambio->paneles[kPanel]->capas, capas);
}

// Views redraw a panel only when its pointer changes, and the undo stacks hold
// every step: an edit may rebuild only the panel and the layer it changes.
TEST(EdicionesTest, CadaEdicionCompartePanelesYCapasIntactos)
{
    struct Caso
    {
        const char *nombre;
        Edicion edicion;
        // The one layer of the middle panel the edit may replace; none when it adds or removes one.
        const char *cambiada;
    };
    const std::vector<Caso> casos{
        {"anadirActivo",
         [](const Guion &g) { return ediciones::anadirActivo(g, kPanel, activo("objeto"), cabezas()).guion; }, nullptr},
        {"escena", [](const Guion &g) { return ediciones::anadirActivo(g, kPanel, activo("escena"), cabezas()).guion; },
         nullptr},
        {"cambiarCapa",
         [](const Guion &g) {
             return ediciones::cambiarCapa(g, kPanel, q("a"),
                                           [](const Capa &c) { return ediciones::moverCapa(c, 0.1, 0); });
         },
         "a"},
        {"ordenarZ", [](const Guion &g) { return ediciones::ordenarZ(g, kPanel, q("a"), true); }, "a"},
        {"duplicarCapa", [](const Guion &g) { return ediciones::duplicarCapa(g, kPanel, q("a")).guion; }, nullptr},
        {"eliminarCapa", [](const Guion &g) { return ediciones::eliminarCapa(g, kPanel, q("a")); }, nullptr},
        {"cambiarPanel", [](const Guion &g) { return ediciones::cambiarPanel(g, kPanel, {.nota = q("Plano")}); },
         nullptr},
        {"cambiarDuracion", [](const Guion &g) { return ediciones::cambiarDuracion(g, kPanel, 3.5); }, nullptr},
    };
    const GuionPtr antes = tablero();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const GuionPtr despues = caso.edicion(*antes);
        ASSERT_TRUE(despues);
        // These checks compare pointers: a neighbour rebuilt with equal contents would fail them.
        EXPECT_EQ(despues->paneles[0], antes->paneles[0]);
        EXPECT_EQ(despues->paneles[2], antes->paneles[2]);
        EXPECT_NE(despues->paneles[kPanel], antes->paneles[kPanel]);
        for (const CapaPtr &vieja : antes->paneles[kPanel]->capas) {
            const CapaPtr nueva = capaDe(despues, kPanel, vieja->id);
            // The edit removed this layer, so there is nothing to compare; the ones that remain
            // are still checked.
            if (!nueva)
                continue;
            const bool cambiada = caso.cambiada && vieja->id == q(caso.cambiada);
            // Works both ways: an untouched layer must keep its pointer and the edited one must
            // have a new one.
            EXPECT_EQ(nueva == vieja, !cambiada) << vieja->id.toStdString();
        }
    }
}

TEST(EdicionesTest, LaDuracionQuedaEnSusLimitesYRepetirlaNoEsUnPaso)
{
    // Pairs of the duration asked for and the one stored. Both limits, 0.5 and 20, are themselves
    // allowed, and NaN falls back to 2.
    const std::tuple<double, double> casos[] = {{0.5, 0.5}, {20, 20}, {0.1, 0.5}, {-4, 0.5}, {300, 20}, {kNaN, 2}};
    for (const auto &[pedida, puesta] : casos) {
        const GuionPtr g = ediciones::cambiarDuracion(*tablero(), kPanel, pedida);
        ASSERT_TRUE(g) << pedida;
        EXPECT_EQ(g->paneles[kPanel]->duracion, puesta) << pedida;
        // The comparison is made after limiting: 300 was stored as 20, and asking for 300 again
        // gives 20 once more, so there is no change and the result is null.
        EXPECT_FALSE(ediciones::cambiarDuracion(*g, kPanel, pedida)) << pedida;
    }
    // Unset is not the default: setting 2 s stores it.
    EXPECT_TRUE(ediciones::cambiarDuracion(*tablero(), kPanel, Panel::kDuracionPorDefecto));
}

TEST(EdicionesTest, OtraDistribucionConservaLosPrimerosPaneles)
{
    // Panels are kept by their place in the list, whatever row or column that becomes. Going to 1
    // x 2 drops the third, and going to 2 x 2 keeps all three and adds an empty fourth.
    const GuionPtr antes = tablero();
    const GuionPtr menor = ediciones::cambiarDistribucion(*antes, 1, 2);
    EXPECT_EQ(menor->paneles, (std::vector{antes->paneles[0], antes->paneles[1]}));
    const GuionPtr mayor = ediciones::cambiarDistribucion(*antes, 2, 2);
    // Has to hold before the next two lines, which read as many panels as the old board had and
    // then index 3.
    ASSERT_EQ(mayor->paneles.size(), 4u);
    EXPECT_TRUE(std::equal(antes->paneles.begin(), antes->paneles.end(), mayor->paneles.begin()));
    EXPECT_TRUE(mayor->paneles[3]->capas.empty());
}

TEST(EdicionesTest, UnaVersionRestauradaConservaElIdYTienePaneles)
{
    const GuionPtr actual = tablero();
    // Zero rows by two columns leaves the version without panels; restored, it becomes 1 x 2 and
    // so has two.
    const GuionPtr vacia = Guion::nuevo(q("Vieja"))->conDistribucion(0, 2);
    const GuionPtr restaurada = ediciones::restaurar(*actual, *vacia);
    EXPECT_EQ(restaurada->id, actual->id);
    EXPECT_EQ(restaurada->titulo, q("Vieja"));
    EXPECT_EQ(restaurada->paneles.size(), 2u) << "a board without panels gets one row";
}

TEST(EdicionesTest, GrupoDeUnaCapa)
{
    // In these paths the group is the folder that holds the file, provided there is another folder
    // above it. That upper folder need not be "personajes", as "x/ana" shows, and with a single
    // folder the group is empty.
    const std::vector<std::pair<const char *, const char *>> casos{
        {"personajes/ana/pose_1.svg", "ana"},
        {"assets/personajes/ana/pose_1.svg", "ana"},
        {"x/ana/pose_1.svg", "ana"},
        {"personajes/pose_1.svg", ""},
        {"objetos/mesa.svg", ""},
    };
    for (const auto &[ruta, grupo] : casos) {
        Capa capa;
        capa.ruta = q(ruta);
        EXPECT_EQ(ediciones::grupoDe(capa), q(grupo)) << ruta;
    }
}

TEST(EdicionesTest, ExpresionesDeUnPersonajeEnOrden)
{
    // The names come back sorted, although cabezas() stores them as "triste", "neutral", "alegre".
    EXPECT_EQ(ediciones::expresionesDe(*capa("a", 1), cabezas()),
              (QStringList{q("alegre"), q("neutral"), q("triste")}));
    // Its path gives no group, so there is nothing to look up and the list is empty.
    Capa ajena;
    ajena.ruta = q("objetos/mesa.svg");
    EXPECT_TRUE(ediciones::expresionesDe(ajena, cabezas()).isEmpty());
}

namespace {

// A panel with two characters and a balloon, in list order "ana", "b", "luis".
Panel panelConPersonajes()
{
    Panel panel;
    for (const char *id : {"ana", "b", "luis"}) {
        // Copies the layer into a new object so that its type can be set before it joins the
        // panel.
        auto c = std::make_shared<Capa>(*capa(id, 1));
        // The wrapper makes == compare the characters; on bare const char pointers it would
        // compare addresses.
        c->tipo = QLatin1String(id) == QLatin1String("b") ? TipoCapa::bocadillo : TipoCapa::personaje;
        panel.capas.push_back(c);
    }
    return panel;
}

} // namespace

// Each press aims at the next character, then takes the tail away, then gives
// the art's tail back; a tail aimed where no character is starts over.
TEST(EdicionesTest, LaColaRecorreLosPersonajesDelPanelYLuegoNinguna)
{
    const Panel panel = panelConPersonajes();
    const ColaBocadillo ana = ColaBocadillo::haciaCapa(q("ana"));
    const ColaBocadillo luis = ColaBocadillo::haciaCapa(q("luis"));
    // From "ana" the tail goes straight to "luis": the balloon "b" lies between them in the list
    // but is not a character. A point, or the id of a layer no longer there, counts as no position
    // in the round, so the next stop is the first character.
    const std::pair<ColaBocadillo, ColaBocadillo> pasos[] = {
        {ColaBocadillo{}, ana},
        {ana, luis},
        {luis, ColaBocadillo::sinCola()},
        {ColaBocadillo::sinCola(), ColaBocadillo{}},
        {ColaBocadillo::haciaPunto(0.2, 0.2), ana},
        {ColaBocadillo::haciaCapa(q("borrada")), ana},
    };
    for (const auto &[antes, despues] : pasos)
        EXPECT_EQ(ediciones::siguienteCola(panel, antes), despues);
    // With no characters to visit, the first press already takes the tail away.
    EXPECT_EQ(ediciones::siguienteCola(Panel{}, ColaBocadillo{}), ColaBocadillo::sinCola());
}

// puntaCola returns an empty value when there is nothing to aim at: no target set, a point outside
// 0 to 1 or with NaN, or an id that is missing or is not a character's, such as the balloon's own
// "b". The edge itself is accepted, as y 1 shows.
TEST(EdicionesTest, LaPuntaDeLaColaEsElPuntoOLaCabezaDelPersonajeSiSigueEnElPanel)
{
    const Panel panel = panelConPersonajes();
    const Capa &bocadillo = *panel.capas[1];
    const auto punta = [&](const ColaBocadillo &cola) {
        return ediciones::puntaCola(panel, *bocadillo.copia({.cola = cola}));
    };
    EXPECT_EQ(punta(ColaBocadillo::haciaPunto(0.25, 1)), QPointF(0.25, 1));
    EXPECT_FALSE(punta(ColaBocadillo::haciaPunto(1.5, 0.5)));
    EXPECT_FALSE(punta(ColaBocadillo::haciaPunto(kNaN, 0.5)));
    EXPECT_FALSE(punta(ColaBocadillo::haciaCapa(q("borrada"))));
    EXPECT_FALSE(punta(ColaBocadillo::haciaCapa(q("b"))));
    EXPECT_FALSE(punta(ColaBocadillo{}));
    EXPECT_FALSE(punta(ColaBocadillo::sinCola()));
    // The head is in the top part of the character's box (y 0.25 to 0.75).
    const std::optional<QPointF> cabeza = punta(ColaBocadillo::haciaCapa(q("ana")));
    // Stops the test before the optional is dereferenced.
    ASSERT_TRUE(cabeza);
    EXPECT_EQ(cabeza->x(), 0.5);
    EXPECT_GT(cabeza->y(), 0.25);
    // 0.4 lies 0.15 below the top of a box 0.5 high, so the tip has to fall within its upper 30
    // percent.
    EXPECT_LT(cabeza->y(), 0.4);

    // Setting a tail limits the point to the panel, so -3, 7 is stored as 0, 1, whereas puntaCola
    // rejects an outside point and does not move it.
    EXPECT_EQ(ediciones::conCola(bocadillo, ColaBocadillo::haciaPunto(-3, 7))->cola, ColaBocadillo::haciaPunto(0, 1));
}
