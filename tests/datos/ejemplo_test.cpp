/*
 * Checks the sample storyboard of six panels, which is built from whatever art there is: a scene
 * behind, then objects and characters, and a balloon on top. The plain tests fill an ArteEjemplo
 * by hand and pass it to componerEjemplo, which allows exact sums and odd sizes. The fixture tests
 * write small catalogues, import them through BaseDatos and wait for guionDeEjemplo, so that
 * library order and head paths take part. A null result means that there is neither a scene nor a
 * character to show.
 */
#include "datos/base_datos.h"
#include "datos/ejemplo.h"
#include "datos/importador_catalogo.h"

#include "esperar.h"
#include "paquete_prueba.h"

#include <QFile>

#include <nlohmann/json.hpp>

namespace {

// Makes a library item whose path comes from its id and whose category is fixed. The default size
// is square, so a test gives a size only where the proportions matter.
Activo pieza(const char *id, const char *tipo, const char *nombre, std::optional<QString> grupo = std::nullopt,
             double ancho = 400, double alto = 400)
{
    return Activo{QString::fromUtf8(id),
                  QString::fromUtf8(tipo),
                  QStringLiteral("General"),
                  QString::fromUtf8(nombre),
                  QStringLiteral("assets/") + QString::fromUtf8(id) + QStringLiteral(".svg"),
                  std::move(grupo),
                  ancho,
                  alto};
}

// A character pose of 400 by 600, whose id is also its name. A layer 0.30 wide therefore becomes
// 0.30 / (400 / 600) = 0.45 high.
Activo pose(const char *id, const char *grupo)
{
    return pieza(id, "personaje", id, QString::fromUtf8(grupo), 400, 600);
}

// Lists the items of a panel from the bottom layer up. A layer without an item shows as "?", so it
// fails the comparison instead of being passed over.
std::vector<QString> activosDe(const PanelPtr &panel)
{
    std::vector<QString> ids;
    for (const CapaPtr &c : panel->capas)
        ids.push_back(c->activoId.value_or(QStringLiteral("?")));
    return ids;
}

std::vector<double> zDe(const PanelPtr &panel)
{
    std::vector<double> z;
    for (const CapaPtr &c : panel->capas)
        z.push_back(c->z);
    return z;
}

class EjemploConPaqueteTest : public PaquetePrueba
{
protected:
    // Goes the whole way from the catalogue files to the storyboard. Waiting for the import brings
    // out its errors here, and base must live until esperarValor has its result, because the
    // coroutine works on a reference to it.
    GuionPtr desdePaquete()
    {
        BaseDatos base(datos.ruta(), recursos());
        base.sincronizarCatalogo().waitForFinished();
        return esperarValor(guionDeEjemplo(base));
    }
};

using V = std::vector<QString>;

} // namespace

TEST(EjemploTest, SinEscenasNiPersonajesNoHayEjemplo)
{
    EXPECT_EQ(componerEjemplo({}), nullptr);
    ArteEjemplo arte;
    // Objects and balloons alone aren't enough for a sample.
    arte.objetos = {pieza("obj-libro", "objeto", "Libro")};
    arte.bocadillos = {pieza("globo-redondo", "texto", "Globo")};
    EXPECT_EQ(componerEjemplo(arte), nullptr);
}

TEST(EjemploTest, RepartoYCapasComoEnLaDescripcion)
{
    ArteEjemplo arte;
    // Patio isn't the first scene, so merely cycling through the list would give Bosque for panel
    // one, not the expected Patio. Biblioteca is there as a scene that no panel should take.
    arte.escenas = {pieza("esc-bosque", "escena", "Bosque encantado"), pieza("esc-patio", "escena", "Patio"),
                    pieza("esc-sala", "escena", "Sala de estar"), pieza("esc-biblio", "escena", "Biblioteca")};
    // In each group another pose comes before the wanted one: abuela-01 before 07, nina-01 before
    // 05, nino-03 before 01. Taking the first pose of a group would fail the checks below.
    arte.personajes = {pose("abuela-01", "abuela"), pose("abuela-07", "abuela"), pose("nina-01", "nina"),
                       pose("nina-05", "nina"),     pose("nino-03", "nino"),     pose("nino-01", "nino")};
    // The round balloon comes second, so it must be chosen for what it is and not for its place.
    arte.bocadillos = {pieza("globo-nube", "texto", "Pensamiento", {}, 400, 300),
                       pieza("globo-redondo", "texto", "Habla", {}, 400, 200)};
    // The book can be recognised only by its name, since the id obj-tomo doesn't mention it. Book
    // and tree have different proportions, which the height checks below rely on.
    arte.objetos = {pieza("obj-mesa", "objeto", "Mesa"), pieza("obj-tomo", "objeto", "Libro antiguo", {}, 400, 300),
                    pieza("obj-arbol", "objeto", "Árbol", {}, 200, 400)};
    // For nina the neutral head comes after the happy one, so the first entry would be wrong; nino
    // has no neutral head at all.
    arte.cabezas = {{QStringLiteral("nina"),
                     {{QStringLiteral("feliz"), QStringLiteral("n/f.svg")},
                      {QStringLiteral("neutral"), QStringLiteral("n/n.svg")}}},
                    {QStringLiteral("nino"), {{QStringLiteral("feliz"), QStringLiteral("o/f.svg")}}}};

    const GuionPtr g = componerEjemplo(arte);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->titulo, QStringLiteral("La leyenda del cristal oscuro"));
    EXPECT_TRUE(g->id.startsWith(QStringLiteral("guion-")));
    EXPECT_EQ(g->filas, 2);
    EXPECT_EQ(g->columnas, 3);
    ASSERT_EQ(g->paneles.size(), 6u);

    const std::vector<QString> fondos{QStringLiteral("esc-patio"),  QStringLiteral("esc-patio"),
                                      QStringLiteral("esc-sala"),   QStringLiteral("esc-bosque"),
                                      QStringLiteral("esc-bosque"), QStringLiteral("esc-patio")};
    for (std::size_t i = 0; i < 6; ++i) {
        const PanelPtr &p = g->paneles[i];
        EXPECT_TRUE(p->id.startsWith(QStringLiteral("pnl-")));
        EXPECT_EQ(p->fondoActivoId, fondos[i]);
        EXPECT_EQ(p->fondoRuta, QStringLiteral("assets/") + fondos[i] + QStringLiteral(".svg"));
        // The balloon is the last layer, which puts it above the characters and objects.
        const CapaPtr &bocadillo = p->capas.back();
        EXPECT_EQ(bocadillo->tipo, TipoCapa::bocadillo);
        EXPECT_EQ(bocadillo->activoId, QStringLiteral("globo-redondo"));
        // The round balloon is 400 by 200, so the height is 200 / 400 * 0.62 = 0.31. The factor is
        // 0.62, not the layer's width of 0.56.
        EXPECT_DOUBLE_EQ(bocadillo->alto, 0.5 * 0.62);
        EXPECT_EQ(bocadillo->tamTexto, 17);
        EXPECT_EQ(bocadillo->x, 0.5);
        EXPECT_EQ(bocadillo->y, 0.22);
        EXPECT_EQ(bocadillo->ancho, 0.56);
        EXPECT_TRUE(bocadillo->id.startsWith(QStringLiteral("txt-")));
    }
    EXPECT_EQ(g->paneles[0]->nota,
              QStringLiteral("Plano general, día. El patio huele a lluvia y alguien menciona el cristal."));
    EXPECT_EQ(g->paneles[2]->capas.back()->texto, QStringLiteral("Aquí está: «solo brilla para quien escucha»."));
    EXPECT_EQ(g->paneles[5]->capas.back()->texto, QStringLiteral("Y esa noche, el patio entero escuchó la leyenda."));

    EXPECT_EQ(activosDe(g->paneles[0]), (V{"nina-05", "nino-01", "globo-redondo"}));
    // The book lies below the character, and this panel has one character where the others have
    // two.
    EXPECT_EQ(activosDe(g->paneles[2]), (V{"obj-tomo", "abuela-07", "globo-redondo"}));
    EXPECT_EQ(activosDe(g->paneles[4]), (V{"obj-arbol", "nina-05", "nino-01", "globo-redondo"}));
    // The z values count up from 1 in layer order, so the object is lowest and the balloon
    // highest.
    EXPECT_EQ(zDe(g->paneles[4]), (std::vector<double>{1, 2, 3, 4}));

    const Capa &a = *g->paneles[1]->capas[0];
    EXPECT_EQ(a.tipo, TipoCapa::personaje);
    EXPECT_TRUE(a.id.startsWith(QStringLiteral("per-")));
    EXPECT_DOUBLE_EQ(a.x, 0.36);
    EXPECT_EQ(a.y, 0.68);
    EXPECT_EQ(a.ancho, 0.30);
    // Width divided by the proportions of the pose: 0.30 / (400 / 600) = 0.45.
    EXPECT_DOUBLE_EQ(a.alto, 0.30 / (400.0 / 600.0));
    EXPECT_FALSE(a.voltear);
    // The neutral head is looked up in the group of the pose, here nina.
    EXPECT_EQ(a.rutaCabeza, QStringLiteral("n/n.svg"));
    EXPECT_EQ(a.nombre, QStringLiteral("nina-05"));
    EXPECT_EQ(a.ruta, QStringLiteral("assets/nina-05.svg"));
    EXPECT_EQ(a.colorTexto, 0xFF10151Cu);
    EXPECT_EQ(a.rotacion, 0);
    EXPECT_EQ(a.tamTexto, 20);
    const Capa &b = *g->paneles[1]->capas[1];
    EXPECT_TRUE(b.voltear);
    EXPECT_EQ(b.x, 0.67);
    EXPECT_EQ(b.rutaCabeza, std::nullopt) << "nino has no neutral head";
    // The same character stands at 0.32, 0.36 and 0.33 in panels one, two and six: positions
    // belong to the panel, not to the character.
    EXPECT_EQ(g->paneles[0]->capas[0]->x, 0.32);
    EXPECT_EQ(g->paneles[5]->capas[0]->x, 0.33);
    EXPECT_EQ(g->paneles[5]->capas[1]->x, 0.66);

    const Capa &libro = *g->paneles[2]->capas[0];
    EXPECT_TRUE(libro.id.startsWith(QStringLiteral("obj-")));
    EXPECT_EQ(libro.tipo, TipoCapa::objeto);
    // The book is 400 by 300, so 300 / 400 * 0.34 = 0.255.
    EXPECT_DOUBLE_EQ(libro.alto, 300.0 / 400.0 * 0.34);
    EXPECT_EQ(libro.rutaCabeza, std::nullopt);
    const Capa &abuela = *g->paneles[2]->capas[1];
    EXPECT_EQ(abuela.x, 0.3);
    EXPECT_EQ(abuela.ancho, 0.31);
    // The tree is 200 by 400, taller than wide, so 400 / 200 * 0.42 = 0.84.
    EXPECT_DOUBLE_EQ(g->paneles[4]->capas[0]->alto, 400.0 / 200.0 * 0.42);
}

TEST(EjemploTest, FallbacksDelReparto)
{
    ArteEjemplo arte;
    arte.escenas = {pieza("e1", "escena", "Uno"), pieza("e2", "escena", "Dos")};
    // nina without 05: its first pose; no nino: the second character; no abuela: maestra-01.
    arte.personajes = {pose("maestra-02", "maestra"), pose("nina-02", "nina"), pose("nina-03", "nina"),
                       pose("maestra-01", "maestra")};
    GuionPtr g = componerEjemplo(arte);
    // The second character is the second entry of the list, whatever its group. That is nina-02,
    // already chosen for the first place, so the same pose appears twice.
    EXPECT_EQ(activosDe(g->paneles[0]), (V{"nina-02", "nina-02"}));
    EXPECT_EQ(activosDe(g->paneles[2]), V{"maestra-01"});
    // Backgrounds cycle through the scenes in library order; no balloons, no props.
    const std::vector<QString> fondos{QStringLiteral("e1"), QStringLiteral("e2"), QStringLiteral("e1"),
                                      QStringLiteral("e2"), QStringLiteral("e1"), QStringLiteral("e2")};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(g->paneles[i]->fondoActivoId, fondos[i]);

    // Neither nina nor nino is there, so the first and second entries take their places. Without
    // maestra-01, the third panel falls back to another pose of maestra.
    arte.personajes = {pose("x-1", "x"), pose("maestra-03", "maestra")};
    g = componerEjemplo(arte);
    EXPECT_EQ(activosDe(g->paneles[0]), (V{"x-1", "maestra-03"}));
    EXPECT_EQ(activosDe(g->paneles[2]), V{"maestra-03"});

    // With a single character there is no second entry, so its place stays empty. The third panel
    // wants abuela or maestra and gets no layer.
    arte.personajes = {pose("solo-1", "solo")};
    // Characters without any scene still make a sample, only with no background.
    arte.escenas.clear();
    g = componerEjemplo(arte);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(activosDe(g->paneles[0]), V{"solo-1"});
    EXPECT_TRUE(g->paneles[2]->capas.empty());
    EXPECT_EQ(g->paneles[0]->fondoRuta, QString());
    EXPECT_EQ(g->paneles[0]->fondoActivoId, std::nullopt);
}

TEST(EjemploTest, PiezasDeTamanoCero)
{
    ArteEjemplo arte;
    // One pose has no height and the other no width, so both ways of getting a useless ratio are
    // tried.
    arte.personajes = {pieza("p-1", "personaje", "p", QStringLiteral("p"), 400, 0),
                       pieza("q-1", "personaje", "q", {}, 0, 600)};
    arte.objetos = {pieza("arbol", "objeto", "a", {}, 0, 300)};
    arte.bocadillos = {pieza("g", "texto", "g", {}, 0, 100)};
    const GuionPtr g = componerEjemplo(arte);
    // The fifth panel is used because it holds every kind of layer at once: object, two characters
    // and balloon.
    const PanelPtr &p5 = g->paneles[4];
    ASSERT_EQ(p5->capas.size(), 4u);
    // A width of zero is counted as 1, so the height is 300 * 0.42 = 126 and the division stays
    // defined.
    EXPECT_DOUBLE_EQ(p5->capas[0]->alto, 300 * 0.42);
    // With either side at zero, 1.5 takes the place of width divided by height: 0.30 / 1.5 = 0.2.
    EXPECT_DOUBLE_EQ(p5->capas[1]->alto, 0.30 / 1.5);
    EXPECT_DOUBLE_EQ(p5->capas[2]->alto, 0.29 / 1.5) << "a zero width would give an infinite height";
    EXPECT_DOUBLE_EQ(p5->capas[3]->alto, 100 * 0.62);
    // The storyboard must survive being written as text and read back, even with these odd sizes.
    EXPECT_NO_THROW(Guion::fromTexto(g->aTexto()));
}

TEST_F(EjemploConPaqueteTest, PaqueteVacio)
{
    // No catalogue was written, so the import has to cope with a pack that has none and leave the
    // library empty.
    EXPECT_EQ(desdePaquete(), nullptr);
}

TEST_F(EjemploConPaqueteTest, SoloObjetosYBocadillos)
{
    generico(R"([{"id": "obj-libro", "tipo": "objeto", "ruta": "assets/objetos/libro.svg", "nombre": "Libro"},
                 {"id": "globo-redondo", "tipo": "texto", "ruta": "assets/globos/redondo.svg"}])");
    EXPECT_EQ(desdePaquete(), nullptr);
}

TEST_F(EjemploConPaqueteTest, EscenasSinPersonajes)
{
    // No scene matches what the panels look for, so the backgrounds cycle. The balloon has no name
    // and isn't the round one, yet it must be imported and used on every panel.
    generico(R"([{"id": "esc-a", "tipo": "escena", "ruta": "assets/escenas/a.svg", "nombre": "Playa"},
                 {"id": "esc-b", "tipo": "escena", "ruta": "assets/escenas/b.svg", "nombre": "Calle"},
                 {"id": "esc-c", "tipo": "escena", "ruta": "assets/escenas/c.svg", "nombre": "Cocina"},
                 {"id": "obj-arbol", "tipo": "objeto", "ruta": "assets/objetos/arbol.svg", "nombre": "Árbol"},
                 {"id": "globo-grito", "tipo": "texto", "ruta": "assets/globos/grito.svg", "ancho": 400, "alto": 300}])");
    const GuionPtr g = desdePaquete();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->paneles.size(), 6u);
    // Library order is category then name: Calle, Cocina, Playa.
    const std::vector<QString> fondos{QStringLiteral("esc-b"), QStringLiteral("esc-c"), QStringLiteral("esc-a"),
                                      QStringLiteral("esc-b"), QStringLiteral("esc-c"), QStringLiteral("esc-a")};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(g->paneles[i]->fondoActivoId, fondos[i]) << i;
        const PanelPtr &p = g->paneles[i];
        // Only the fifth panel asks for the tree. The third one wants a book, which this pack
        // doesn't have, so it gets just the balloon.
        if (i == 4) {
            EXPECT_EQ(activosDe(p), (V{"obj-arbol", "globo-grito"}));
            EXPECT_EQ(zDe(p), (std::vector<double>{1, 2}));
        } else {
            EXPECT_EQ(activosDe(p), V{"globo-grito"});
            // Layers left out leave no gap: the balloon takes z 1 when it is alone.
            EXPECT_EQ(zDe(p), std::vector<double>{1});
        }
    }
    // Opens the same folder again after the sample was made, to look at what was really stored.
    BaseDatos base(datos.ruta(), recursos());
    EXPECT_TRUE(base.proyectos().result().empty()) << "the sample is not stored";
}

TEST_F(EjemploConPaqueteTest, SinAbuelaSaleLaMaestra)
{
    generico(R"([{"id": "esc-sala", "tipo": "escena", "ruta": "assets/escenas/sala.svg", "nombre": "Sala"}])");
    // Each position makes one character, named by id and position, such as maestra-03. Each
    // expression makes a head for the group, with a path like exp_neutral.svg under baseRuta.
    personajes(
        R"([{"id": "nina", "baseRuta": "assets/personajes/nina", "posiciones": ["01", "05"], "expresiones": ["neutral"]},
                   {"id": "maestra", "baseRuta": "assets/personajes/maestra", "nombre": "Maestra",
                    "posiciones": ["03", "01"], "expresiones": ["feliz", "neutral"]}])");
    const GuionPtr g = desdePaquete();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(activosDe(g->paneles[2]), V{"maestra-01"});
    EXPECT_EQ(g->paneles[2]->capas[0]->rutaCabeza, QStringLiteral("assets/personajes/maestra/exp_neutral.svg"));
    // No "nino": B is the second character in library order ("Maestra · pose 03" sorts before "nina · …").
    EXPECT_EQ(activosDe(g->paneles[0]), (V{"nina-05", "maestra-03"}));
    EXPECT_EQ(g->paneles[0]->capas[0]->rutaCabeza, QStringLiteral("assets/personajes/nina/exp_neutral.svg"));
    // A single scene serves as the background of all six panels.
    for (const PanelPtr &p : g->paneles)
        EXPECT_EQ(p->fondoActivoId, QStringLiteral("esc-sala"));
}

TEST_F(EjemploConPaqueteTest, ElPaqueteRealDaSeisVinetasCompletas)
{
    const QString real = QStringLiteral(ZORBALIN_DATA_FUENTE);
    if (!QFile::exists(real + QStringLiteral("/assets/catalogo.json")))
        GTEST_SKIP() << "the art pack is not there yet";
    const Recursos recursos(real);
    BaseDatos base(datos.ruta(), recursos);
    // Nothing of the real pack is skipped: every entry and every pose makes a row.
    std::size_t esperado = 0;
    for (const char *catalogo : {ImportadorCatalogo::kCatalogoGenerico, ImportadorCatalogo::kCatalogoPersonajes}) {
        // A missing catalogue becomes empty text. Parsing is told not to throw, so bad text gives
        // a value that is no array, and the assertion below stops the test.
        const QByteArray texto = recursos.leer(QString::fromLatin1(catalogo)).value_or("");
        const nlohmann::json raiz = nlohmann::json::parse(texto.constBegin(), texto.constEnd(), nullptr, false);
        // A catalogue may be a bare array or an object that holds the array under "activos".
        const nlohmann::json &entradas = raiz.is_object() ? raiz["activos"] : raiz;
        ASSERT_TRUE(entradas.is_array()) << catalogo;
        // An entry with positions counts once for each of them: ["01", "05"] adds 2, and an entry
        // without the key adds 1.
        for (const auto &e : entradas)
            esperado += e.contains("posiciones") ? e["posiciones"].size() : 1;
    }
    // The import returns how many rows it made, so one skipped entry or pose shows as a
    // difference.
    EXPECT_EQ(base.sincronizarCatalogo().result(), int(esperado));
    const GuionPtr g = esperarValor(guionDeEjemplo(base));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->paneles.size(), 6u);
    // Characters per panel: the third has one, the others two. The real pack must fill these
    // places, each with a head.
    const std::vector<std::size_t> personajes{2, 2, 1, 2, 2, 2};
    for (std::size_t i = 0; i < 6; ++i) {
        const PanelPtr &p = g->paneles[i];
        SCOPED_TRACE(i + 1);
        ASSERT_TRUE(p->fondoActivoId.has_value());
        // It isn't enough that the path is set; it must lead to something in the pack.
        EXPECT_TRUE(recursos.resolver(p->fondoRuta).has_value()) << p->fondoRuta.toStdString();
        std::size_t conCabeza = 0, bocadillos = 0;
        for (const CapaPtr &c : p->capas) {
            EXPECT_TRUE(recursos.resolver(c->ruta).has_value()) << c->ruta.toStdString();
            if (c->tipo == TipoCapa::personaje) {
                // Stops the test when the head is missing, because the next line reads the
                // optional's value.
                ASSERT_TRUE(c->rutaCabeza.has_value()) << c->ruta.toStdString();
                EXPECT_TRUE(recursos.resolver(*c->rutaCabeza).has_value()) << c->rutaCabeza->toStdString();
                ++conCabeza;
            }
            // The comparison counts as 0 or 1, so this adds up the balloons of the panel.
            bocadillos += c->tipo == TipoCapa::bocadillo;
        }
        EXPECT_EQ(conCabeza, personajes[i]);
        EXPECT_EQ(bocadillos, 1u);
        EXPECT_FALSE(p->nota.isEmpty());
    }
    // The pack names what the sample looks for.
    EXPECT_TRUE(g->paneles[0]->fondoRuta.contains(QStringLiteral("patio")));
    EXPECT_TRUE(g->paneles[3]->fondoRuta.contains(QStringLiteral("bosque")));
    EXPECT_EQ(g->paneles[0]->capas[0]->activoId, QStringLiteral("nina-05"));
    EXPECT_EQ(g->paneles[0]->capas[1]->activoId, QStringLiteral("nino-01"));
    // Index 1, because the book lies below the character as layer 0.
    EXPECT_EQ(g->paneles[2]->capas[1]->activoId, QStringLiteral("abuela-07"));
    EXPECT_TRUE(g->paneles[2]->capas[0]->activoId->contains(QStringLiteral("libro")));
    EXPECT_TRUE(g->paneles[4]->capas[0]->activoId->contains(QStringLiteral("arbol")));
    EXPECT_TRUE(g->paneles[0]->capas.back()->activoId->contains(QStringLiteral("redondo")));
}
