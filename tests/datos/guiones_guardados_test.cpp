/*
 * Checks saving, loading, renaming, copying, deleting and listing storyboards on a real database
 * file, and the format of the time stamps. The fixture shares one connection between the object
 * under test and the tests' own SQL, so a test can plant rows that a save would not write and look
 * at the tables after a call. A save writes the current document to proyecto and its history to
 * version, which is thinned as it grows, with a summary in resumen_version that the list can use.
 * The list puts the most recently updated row first, and many checks by position depend on that.
 */
#include "datos/almacen.h"
#include "datos/fondos_documento.h"
#include "datos/guiones_guardados.h"
#include "datos/marca_tiempo.h"
#include "datos/versiones_guardadas.h"

#include "anidado.h"
#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <map>

namespace {

class GuionesGuardadosTest : public ::testing::Test
{
protected:
    // The order of these members matters: the store needs the folder's path, db refers to the
    // store's connection and guiones works on db. They are destroyed in reverse, so the store goes
    // before its folder.
    CarpetaTemporal tmp;
    Almacen almacen{tmp.ruta()};
    Conexion &db = almacen.abrir();
    GuionesGuardados guiones{db};

    std::int64_t contar(const char *sql, const QString &id)
    {
        Sentencia s = db.preparar(sql);
        s.enlazar(1, id);
        return s.paso() ? s.entero(0) : -1;
    }

    // Oldest first, since ids grow with each insert: front is the oldest version kept and back the
    // newest.
    std::vector<std::int64_t> versiones(const QString &id)
    {
        std::vector<std::int64_t> ids;
        Sentencia s = db.preparar("SELECT id FROM version WHERE proyecto_id = ? ORDER BY id");
        s.enlazar(1, id);
        while (s.paso())
            ids.push_back(s.entero(0));
        return ids;
    }

    // Writes a row directly, without a version or a summary, so the list has only the row and its
    // document to go by. A null pointer or nullopt is stored as NULL. Columns are fixed at 3, so
    // the default of 2 rows makes a board of 6 panels.
    void insertarFila(const char *id, const char *titulo, const char *datos, const char *actualizado,
                      std::optional<int> filas = 2)
    {
        Sentencia s = db.preparar(
            "INSERT INTO proyecto (id, titulo, filas, columnas, datos, actualizado) VALUES (?, ?, ?, 3, ?, ?)");
        s.enlazar(1, std::string_view(id));
        titulo ? s.enlazar(2, std::string_view(titulo)) : s.enlazar(2, nullptr);
        filas ? s.enlazar(3, *filas) : s.enlazar(3, nullptr);
        datos ? s.enlazar(4, std::string_view(datos)) : s.enlazar(4, nullptr);
        s.enlazar(5, std::string_view(actualizado));
        s.ejecutar();
    }
};

} // namespace

TEST_F(GuionesGuardadosTest, PrimerGuardadoEscribeFilaYVersion)
{
    const GuionPtr g = Guion::nuevo(QStringLiteral("Uno"));
    guiones.guardar(*g);
    Sentencia s = db.preparar("SELECT titulo, sinopsis, filas, columnas, datos, creado, actualizado FROM proyecto");
    ASSERT_TRUE(s.paso());
    EXPECT_EQ(s.texto(0), QStringLiteral("Uno"));
    // A new storyboard has 2 rows and 3 columns.
    EXPECT_EQ(s.entero(2), 2);
    EXPECT_EQ(s.entero(3), 3);
    EXPECT_EQ(std::string(s.utf8(4)), g->aTexto());
    // On a first save the creation and update stamps are the same value, not two readings of the
    // clock.
    EXPECT_EQ(s.texto(5), s.texto(6));
    EXPECT_EQ(versiones(g->id).size(), 1u);
    EXPECT_EQ(*guiones.cargar(g->id), *g);
    // An unknown id gives null, whereas a row that exists but cannot be read throws, as a later
    // test checks.
    EXPECT_EQ(guiones.cargar(QStringLiteral("no-existe")), nullptr);
}

TEST_F(GuionesGuardadosTest, CuatroDiasDeGuardadosDejanLasRecientesUnaPorHoraYUnaPorDia)
{
    // Every half hour from midnight for four days, with a clock the test moves.
    QDateTime reloj(QDate(2025, 1, 10), QTime(0, 0));
    // The lambda holds reloj by reference, so moving that variable is enough to change the time of
    // the next save.
    GuionesGuardados conReloj(db, [&reloj] {
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(reloj.toMSecsSinceEpoch()));
    });
    const GuionPtr g = Guion::nuevo();
    const GuionPtr otro = Guion::nuevo();
    conReloj.guardar(*otro);
    // Saved at midnight on the first day, so age alone would remove it and only the name keeps it.
    // The name is expected with its outer spaces cut and the inner run reduced to one.
    const std::int64_t nombrada = conReloj.guardarConNombre(*g, QStringLiteral("  Primera   idea ")).version;
    // These 191 saves and the named one make 192, the last at 23:30 on 13 January. The 37 hourly
    // ones are 12 from the morning of the 13th, 24 from the 12th and one from 23:00 on the 11th.
    // That last one also stands for its day, so only the 10th adds a daily version.
    for (int i = 1; i < 4 * 48; ++i) {
        reloj = reloj.addSecs(30 * 60);
        conReloj.guardar(*g);
    }
    // The newest 24 (from 12:00 on the last day), one for each hour back to
    // 23:00 two days before (37), the last of the first day, and the named one.
    EXPECT_EQ(versiones(g->id).size(), 24u + 37u + 1u + 1u);
    EXPECT_EQ(versiones(otro->id).size(), 1u) << "another storyboard's history is its own";
    Sentencia s = db.preparar("SELECT nombre FROM nombre_version WHERE version_id = ?");
    s.enlazar(1, nombrada);
    ASSERT_TRUE(s.paso());
    EXPECT_EQ(s.texto(0), QStringLiteral("Primera idea"));
}

TEST_F(GuionesGuardadosTest, GuardarConNombreNombraLaUltimaSiEsLaMismaYSinNombreLaQuitaLaPoda)
{
    const GuionPtr g = Guion::nuevo(QStringLiteral("Uno"));
    guiones.guardar(*g);
    // The newest version holds this same document and has no name yet, so it is named in place and
    // the history stays at one entry.
    const std::int64_t primera = guiones.guardarConNombre(*g, QStringLiteral("Boceto")).version;
    EXPECT_EQ(versiones(g->id), std::vector<std::int64_t>{primera}) << "the same document is not saved twice";
    // The document has not changed, but the newest version is already called Boceto, so a second
    // version is made to carry the new name.
    const std::int64_t segunda = guiones.guardarConNombre(*g, QStringLiteral("Otra")).version;
    EXPECT_NE(segunda, primera) << "a named version keeps its name";
    const GuionPtr cambiado = g->copia({.titulo = QStringLiteral("Dos")});
    EXPECT_NE(guiones.guardarConNombre(*cambiado, QStringLiteral("Tercera")).version, segunda);

    // One name is only blanks and the other is a single character past the limit.
    for (const QString &malo : {QStringLiteral("   "), QString(kLargoNombreVersion + 1, QLatin1Char('x'))}) {
        const auto antes = versiones(g->id);
        // The storyboard is a new one under the old id, so its document differs from the last
        // version and a save made before checking the name would add an entry.
        EXPECT_THROW(guiones.guardarConNombre(*Guion::nuevo()->copia({.id = g->id}), malo), std::invalid_argument);
        EXPECT_EQ(versiones(g->id), antes) << "a refused name writes nothing";
    }

    VersionesGuardadas(db).quitarNombre(primera);
    // Thirty saves fill the newest 24 places, and being made moments later they also take the
    // hourly and daily places from primera. The version called Otra is just as old and stays
    // because of its name.
    for (int i = 0; i < 30; ++i)
        guiones.guardar(*cambiado);
    const auto quedan = versiones(g->id);
    EXPECT_EQ(std::count(quedan.begin(), quedan.end(), primera), 0) << "an ordinary version again";
    EXPECT_EQ(std::count(quedan.begin(), quedan.end(), segunda), 1);
}

TEST_F(GuionesGuardadosTest, RelojQueRetrocedeNoBorraLoMasNuevo)
{
    const GuionPtr g = Guion::nuevo();
    // These rows get ids 1 to 24 and the real save gets 25. Newest goes by id, so 2 to 25 are kept
    // and 1 is dropped. Going by date would drop the new save instead, since the others claim to
    // be from 2099.
    for (int i = 0; i < 24; ++i) {
        db.preparar("INSERT INTO version (proyecto_id, datos, creada) VALUES (?, '{}', '2099-01-01T00:00:00.000')")
            .enlazar(1, g->id)
            .ejecutar();
    }
    guiones.guardar(*g);
    const auto ids = versiones(g->id);
    ASSERT_EQ(ids.size(), 24u);
    EXPECT_EQ(ids.front(), 2);
    EXPECT_EQ(ids.back(), 25) << "today's save survives a clock that went back";
}

TEST_F(GuionesGuardadosTest, RenombrarCambiaFilaYDocumentoSinVersion)
{
    const GuionPtr a = Guion::nuevo(QStringLiteral("A"));
    const GuionPtr b = Guion::nuevo(QStringLiteral("B"));
    guiones.guardar(*a);
    guiones.guardar(*b);
    guiones.renombrar(a->id, QStringLiteral("Ña «nuevo»"));
    const auto lista = guiones.proyectos();
    ASSERT_EQ(lista.size(), 2u);
    // B was saved last, so A comes first only because renaming also renews the update stamp.
    EXPECT_EQ(lista[0].id, a->id);
    EXPECT_EQ(lista[0].titulo, QStringLiteral("Ña «nuevo»"));
    EXPECT_EQ(guiones.cargar(a->id)->titulo, QStringLiteral("Ña «nuevo»"));
    // Still the single version from the save: a rename adds nothing to the history.
    EXPECT_EQ(versiones(a->id).size(), 1u);
    // Renaming an id that has no row does nothing, without an error.
    EXPECT_NO_THROW(guiones.renombrar(QStringLiteral("nadie"), QStringLiteral("x")));
}

TEST_F(GuionesGuardadosTest, RenombrarEscribeElDocumentoComoUnGuardadoYNoTocaElQueSoloSeLeeRecortado)
{
    // Reads the stored text as it is, because loading would parse it and hide differences in
    // spacing or key order.
    const auto datos = [&](const char *id) {
        Sentencia s = db.preparar("SELECT datos FROM proyecto WHERE id = ?");
        s.enlazar(1, std::string_view(id));
        return s.paso() ? std::string(s.utf8(0)) : std::string();
    };
    // Spaced out and with its keys in another order: written back as any save writes it.
    insertarFila("suelto", "Viejo", R"({ "paneles" : [], "titulo" : "Viejo", "id" : "suelto", "filas" : 0 })",
                 "2026-01-01T00:00:00.000");
    guiones.renombrar(QStringLiteral("suelto"), QStringLiteral("Nuevo"));
    // The planted text has no columnas, and the rewritten one is expected to carry 3 as well as
    // the new title.
    const GuionPtr esperado =
        Guion::fromTexto(R"({"id":"suelto","titulo":"Nuevo","filas":0,"columnas":3,"paneles":[]})");
    EXPECT_EQ(datos("suelto"), esperado->aTexto());

    std::string capas;
    // The loop includes kMaximoCapas itself, so the panel gets one layer more than the limit.
    for (std::size_t i = 0; i <= Panel::kMaximoCapas; ++i)
        capas += std::string(i ? "," : "") + R"({"id":"c"})";
    const std::string lleno = R"({"id":"lleno","filas":1,"columnas":1,"paneles":[{"id":"p","capas":[)" + capas + "]}]}";
    insertarFila("lleno", "Lleno", lleno.c_str(), "2026-01-01T00:00:00.000");
    // Reading this document drops a layer, so writing it back would lose data. The new title
    // therefore goes into the row alone, and both the list and the editor have to take it from
    // there.
    guiones.renombrar(QStringLiteral("lleno"), QStringLiteral("Otro"));
    EXPECT_EQ(datos("lleno"), lleno) << "renaming never drops the layers past the limit";
    const auto lista = guiones.proyectos();
    EXPECT_EQ(std::ranges::find(lista, QStringLiteral("lleno"), &ResumenProyecto::id)->titulo, QStringLiteral("Otro"));
    const GuionPtr abierto = guiones.cargar(QStringLiteral("lleno"));
    EXPECT_EQ(abierto->titulo, QStringLiteral("Otro")) << "the editor shows the name the list shows";
    EXPECT_TRUE(abierto->recortado) << "and still warns that it opened cut";
}

TEST_F(GuionesGuardadosTest, DuplicarGuardaUnaCopiaConIdNuevo)
{
    const GuionPtr g = Guion::nuevo(QStringLiteral("Cuento"));
    guiones.guardar(*g);
    const QString id = guiones.duplicar(g->id);
    EXPECT_NE(id, g->id);
    EXPECT_TRUE(id.startsWith(QStringLiteral("guion-")));
    const GuionPtr copia = guiones.cargar(id);
    EXPECT_EQ(copia->titulo, QStringLiteral("Cuento (copia)"));
    // Only the storyboard gets a new id; its panels keep theirs.
    EXPECT_EQ(copia->paneles[0]->id, g->paneles[0]->id);
    // The copy starts its own history with one version and does not take over that of the
    // original.
    EXPECT_EQ(versiones(id).size(), 1u);
    // Caught by hand because the message is checked too, and EXPECT_THROW looks only at the type.
    // FAIL is reached if nothing is thrown.
    try {
        guiones.duplicar(QStringLiteral("guion-x"));
        FAIL();
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "No existe el guion guion-x");
    }
}

TEST_F(GuionesGuardadosTest, BorrarQuitaFilaYVersiones)
{
    const GuionPtr g = Guion::nuevo();
    guiones.guardar(*g);
    // A second save gives the storyboard two versions, so the test shows that the whole history
    // goes and not just the newest entry.
    guiones.guardar(*g);
    guiones.borrar(g->id);
    EXPECT_TRUE(guiones.proyectos().empty());
    EXPECT_TRUE(versiones(g->id).empty());
    EXPECT_NO_THROW(guiones.borrar(QStringLiteral("nadie")));
}

TEST_F(GuionesGuardadosTest, GuardarDentroDeOtraTransaccionSeDeshaceConElla)
{
    const GuionPtr g = Guion::nuevo();
    {
        // The transaction is never committed, so leaving the block rolls it back. This works only
        // if guardar, called inside it, does not commit on its own.
        Transaccion t(db);
        guiones.guardar(*g);
    }
    EXPECT_TRUE(guiones.proyectos().empty());
    EXPECT_TRUE(versiones(g->id).empty());
    // The summary has to vanish with the row and the version. Nothing else was saved in this
    // store, so the whole table can be counted.
    Sentencia resumenes = db.preparar("SELECT COUNT(*) FROM resumen_version");
    ASSERT_TRUE(resumenes.paso());
    EXPECT_EQ(resumenes.entero(0), 0);
}

TEST_F(GuionesGuardadosTest, ListaFilasDanadasConValoresSeguros)
{
    // The dates fall from one row to the next, so the list keeps the order of insertion and each
    // row can be checked by its position.
    insertarFila("roto", "No JSON", "no es json", "2026-01-03T00:00:00.000");
    insertarFila("sin-titulo", nullptr, R"({"paneles":[{"id":"p","fondoRuta":"a.svg"}]})", "2026-01-02T00:00:00.000");
    insertarFila("lista", "Lista", "[1,2]", "2026-01-01T00:00:00.000", std::nullopt);
    insertarFila("sin-datos", "Nulo", nullptr, "2025-12-31T00:00:00.000");
    const auto lista = guiones.proyectos();
    ASSERT_EQ(lista.size(), 4u);
    EXPECT_EQ(lista[0].id, QStringLiteral("roto"));
    EXPECT_TRUE(lista[0].fondos.empty());
    // The count comes from the row's own columns, 2 by 3, so it survives a document that cannot be
    // read.
    EXPECT_EQ(lista[0].casillas, 6);
    EXPECT_EQ(lista[1].titulo, QStringLiteral("Guion sin título"));
    EXPECT_EQ(lista[1].fondos, std::vector<QString>{QStringLiteral("a.svg")});
    // This row has NULL for its number of rows, so there is no product to show and the count is 0.
    EXPECT_EQ(lista[2].casillas, 0);
    EXPECT_TRUE(lista[2].fondos.empty());
    EXPECT_TRUE(lista[3].fondos.empty());

    // Listing tolerates these rows, but opening one has to throw: a null result would mean that
    // the storyboard does not exist.
    EXPECT_THROW(guiones.cargar(QStringLiteral("roto")), ErrorLectura);
    EXPECT_THROW(guiones.cargar(QStringLiteral("lista")), ErrorLectura);
    EXPECT_THROW(guiones.cargar(QStringLiteral("sin-datos")), ErrorLectura);
}

TEST_F(GuionesGuardadosTest, DocumentoAnidadoSinFinSeRechazaAlAbrirYDuplicarPeroSeListaYRenombra)
{
    // The background comes before the 100,000 nested objects, so the empty list expected below
    // shows that nothing is kept from a document that is too deep.
    const std::string profundo = R"({"titulo":"Hondo","paneles":[{"id":"p","fondoRuta":"a.svg","x":)"
        + anidado(100000, "0", R"({"a":)", "}") + "}]}";
    insertarFila("hondo", "Hondo", profundo.c_str(), "2026-01-01T00:00:00.000");
    EXPECT_THROW(guiones.cargar(QStringLiteral("hondo")), ErrorLectura);
    EXPECT_THROW(guiones.duplicar(QStringLiteral("hondo")), ErrorLectura);
    // Renaming works although the document cannot be parsed, because the list takes the title from
    // the row.
    guiones.renombrar(QStringLiteral("hondo"), QStringLiteral("Nuevo"));
    const auto lista = guiones.proyectos();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].titulo, QStringLiteral("Nuevo"));
    EXPECT_TRUE(lista[0].fondos.empty());
    EXPECT_EQ(lista[0].casillas, 6);
}

TEST_F(GuionesGuardadosTest, GuardarUnaMedidaNoFinitaFallaSinTocarLoGuardado)
{
    auto capa = std::make_shared<Capa>(Capa{.id = QStringLiteral("c")});
    const GuionPtr g = Guion::nuevo();
    const GuionPtr bien = g->conPanel(0, g->paneles[0]->copia({.capas = std::vector<CapaPtr>{capa}}));
    guiones.guardar(*bien);
    // The same panel and layer as in bien, except for an infinite height. JSON has no way to write
    // infinity, so making the document text has to fail.
    const GuionPtr mal = bien->conPanel(
        0,
        g->paneles[0]->copia(
            {.capas = std::vector<CapaPtr>{capa->copia({.alto = std::numeric_limits<double>::infinity()})}}));
    EXPECT_THROW(guiones.guardar(*mal), std::domain_error);
    // The earlier document and its single version are intact, so the failure left no half-written
    // save behind.
    EXPECT_EQ(*guiones.cargar(g->id), *bien);
    EXPECT_EQ(versiones(g->id).size(), 1u);
}

TEST_F(GuionesGuardadosTest, UnTableroMasAllaDelMaximoSeListaSinCasillasYNoSeAbre)
{
    // The largest side allowed, the first one past it and one well beyond. The row and the
    // document state the same number, so both the list and the opening meet it.
    const int lados[] = {Guion::kMaximoLado, Guion::kMaximoLado + 1, 100};
    for (int filas : lados) {
        const std::string id = "lado-" + std::to_string(filas);
        const std::string datos = R"({"filas":)" + std::to_string(filas) + R"(,"columnas":3})";
        insertarFila(id.c_str(), "Grande", datos.c_str(), "2026-01-01T00:00:00.000", filas);
    }
    const auto lista = guiones.proyectos();
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].casillas, Guion::kMaximoLado * 3);
    // The document names no panels, yet the opened storyboard has one for each cell of the board.
    EXPECT_EQ(guiones.cargar(lista[0].id)->paneles.size(), std::size_t(Guion::kMaximoLado * 3));
    for (std::size_t i = 1; i < lista.size(); ++i) {
        EXPECT_EQ(lista[i].casillas, 0) << lista[i].id.toStdString();
        EXPECT_THROW(guiones.cargar(lista[i].id), ErrorLectura) << lista[i].id.toStdString();
    }
}

TEST_F(GuionesGuardadosTest, ResumenTomaLosSeisPrimerosFondos)
{
    GuionPtr nueve = Guion::nuevo()->conDistribucion(3, 3);
    for (int i = 0; i < 9; ++i)
        nueve = nueve->conPanel(i, nueve->paneles[i]->copia({.fondoRuta = QStringLiteral("f%1").arg(i)}));
    GuionPtr cuatro = Guion::nuevo()->conDistribucion(2, 2);
    cuatro = cuatro->conPanel(1, cuatro->paneles[1]->copia({.fondoRuta = QStringLiteral("b")}));
    guiones.guardar(*nueve);
    guiones.guardar(*cuatro);
    const auto lista = guiones.proyectos();
    ASSERT_EQ(lista.size(), 2u);
    // Saved second, so it is the newest and comes first.
    EXPECT_EQ(lista[0].id, cuatro->id);
    // Panels without a background keep their place as empty strings, which is how b stays second.
    EXPECT_EQ(lista[0].fondos, (std::vector<QString>{"", "b", "", ""}));
    EXPECT_EQ(lista[0].casillas, 4);
    // Nine panels but six backgrounds: the list cuts the backgrounds, while casillas still counts
    // the whole board.
    EXPECT_EQ(lista[1].fondos.size(), 6u);
    EXPECT_EQ(lista[1].fondos[5], QStringLiteral("f5"));
    EXPECT_EQ(lista[1].casillas, 9);
}

// The listing takes a row's backgrounds from its newest version's summary only
// when that summary describes the row's document; whatever happened to the row
// since, it must show what the document holds, as a scan of it finds.
TEST_F(GuionesGuardadosTest, LaListaMuestraLosFondosDelDocumentoDeCadaFila)
{
    // A board of 2 by 4 has eight panels, so the limit of six applies here too. The three values
    // a, empty, b are listed as a, empty, b and three more empty strings.
    const auto conFondos = [](const QString &titulo, std::initializer_list<const char *> fondos) {
        GuionPtr g = Guion::nuevo(titulo)->conDistribucion(2, 4);
        std::size_t i = 0;
        for (const char *f : fondos) {
            g = g->conPanel(i, g->paneles[i]->copia({.fondoRuta = QString::fromUtf8(f)}));
            ++i;
        }
        return g;
    };
    const GuionPtr guardado = conFondos(QStringLiteral("Guardado"), {"a", "", "b"});
    const GuionPtr renombrado = conFondos(QStringLiteral("Renombrado"), {"c"});
    const GuionPtr cortado = conFondos(QStringLiteral("Cortado"), {"d", "e"});
    for (const GuionPtr &g : {guardado, renombrado, cortado})
        guiones.guardar(*g);
    // The rename rewrites the document after its version and summary were made, so the row is
    // newer than both although its backgrounds are the same.
    guiones.renombrar(renombrado->id, QStringLiteral("Otro nombre"));
    // A save cut short after the row and before its version: the row is newer than every summary.
    Sentencia s = db.preparar("UPDATE proyecto SET datos = ?, actualizado = ? WHERE id = ?");
    // The text comes from another storyboard with its own id, but only the backgrounds matter here
    // and the row is chosen by cortado's id.
    const std::string otro = conFondos(QStringLiteral("Cortado"), {"x", "y", "z"})->aTexto();
    s.enlazar(1, std::string_view(otro)).enlazar(2, marcaTiempo()).enlazar(3, cortado->id).ejecutar();

    // Takes the expected backgrounds from each stored document by a direct scan and compares them
    // with the list, row by row. It reads the table anew on each call, so it can run again after
    // the store has changed.
    const auto comprobar = [this] {
        std::map<QString, std::vector<QString>> enDocumentos;
        Sentencia todos = db.preparar("SELECT id, datos FROM proyecto");
        while (todos.paso())
            enDocumentos[todos.texto(0)] = primerosFondos(todos.utf8(1));
        const auto lista = guiones.proyectos();
        ASSERT_EQ(lista.size(), enDocumentos.size());
        for (const ResumenProyecto &r : lista)
            EXPECT_EQ(r.fondos, enDocumentos[r.id]) << r.id.toStdString();
    };
    comprobar();
    // The row just updated has the newest stamp and so is first. Its old summary says d and e, so
    // fixed values here prove that it was passed over.
    EXPECT_EQ(guiones.proyectos()[0].fondos, (std::vector<QString>{"x", "y", "z", "", "", ""}));
    // A store whose summaries are gone lists from the documents alone.
    db.ejecutar("DROP TABLE resumen_version");
    comprobar();
}

TEST(MarcaTiempoTest, MilisegundosSiempreMicrosegundosSoloSiHay)
{
    using namespace std::chrono;
    // Accepts exactly three or six digits after the point, and no time zone at the end.
    const QRegularExpression forma(QStringLiteral(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(\d{3})?$)"));
    // 1,700,000,000 seconds leave 20 when divided by 60, which is why the stamp of the bare base
    // ends in :20.000.
    const system_clock::time_point base{seconds(1'700'000'000)};
    const QString exacta = marcaTiempo(base + milliseconds(5));
    // 5,007 microseconds are 5 milliseconds and 7 microseconds, so the fraction grows to .005007,
    // while the 5 milliseconds above stay at .005.
    const QString fina = marcaTiempo(base + microseconds(5'007));
    EXPECT_TRUE(forma.match(exacta).hasMatch()) << exacta.toStdString();
    EXPECT_TRUE(exacta.endsWith(QStringLiteral(".005")));
    EXPECT_TRUE(fina.endsWith(QStringLiteral(".005007"))) << fina.toStdString();
    EXPECT_TRUE(marcaTiempo(base).endsWith(QStringLiteral(":20.000")));
}
