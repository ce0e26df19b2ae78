/*
 * Exercises how a store keeps, lists and loads the versions of a storyboard. The fixture opens a
 * BaseDatos on a temporary folder and makes numbered saves that share one id, so a listing can be
 * compared with what the numbers predict or with an earlier listing. Its helpers reach the tables
 * through ejecutar, to plant damaged rows or take the summaries away. Calls return futures and
 * take effect in the order made, so a test waits only where it needs a result, an error or a
 * settled state. The last two tests need no store: they check the summary and the fingerprint of a
 * bare text.
 */
#include "datos/base_datos.h"
#include "datos/versiones_guardadas.h"

#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class VersionesGuardadasTest : public ::testing::Test
{
protected:
    // Declared before db, so it is built before the store that uses its path and destroyed after
    // it.
    CarpetaTemporal tmp;
    BaseDatos db{tmp.ruta()};

    // The n-th save: its title, a layout growing with n, a background on the
    // first panel and n layers spread over the panels.
    static GuionPtr guardado(int n)
    {
        GuionPtr g = Guion::nuevo(QStringLiteral("v%1").arg(n))->copia({.id = QStringLiteral("guion-v")});
        // Rows run from 1 to 3: save 5 gets 3 rows and 9 panels, save 30 gets 1 row and 3 panels.
        g = g->conDistribucion(1 + n % 3, 3);
        std::vector<std::vector<CapaPtr>> capas(g->paneles.size());
        for (int i = 0; i < n; ++i) {
            auto c = std::make_shared<Capa>();
            c->id = QStringLiteral("c%1").arg(i);
            // Layers go round the panels in turn: save 30 puts 10 of its 30 layers on each of its
            // 3 panels.
            capas[std::size_t(i) % capas.size()].push_back(c);
        }
        for (std::size_t p = 0; p < capas.size(); ++p)
            g = g->conPanel(p, g->paneles[p]->copia({.capas = capas[p]}));
        return g->conPanel(0, g->paneles[0]->copia({.fondoRuta = QStringLiteral("assets/escenas/%1.svg").arg(n)}));
    }

    // Adds a row without going through guardar, so datos can be a text no storyboard writes, or
    // NULL; the fixed stamp lets a test recognise it.
    void insertarVersion(const char *datos)
    {
        db.ejecutar([datos](Almacen &a) {
              Sentencia s = a.abrir().preparar(
                  "INSERT INTO version (proyecto_id, datos, creada) VALUES ('guion-v', ?, '2026-01-02T03:04:05.000')");
              // A null pointer cannot become a string_view, hence the separate branch for NULL.
              datos ? s.enlazar(1, std::string_view(datos)) : s.enlazar(1, nullptr);
              s.ejecutar();
          }).waitForFinished();
    }

    // The store as a run before the summaries left it: the next call opens it again.
    void olvidarResumenes()
    {
        db.ejecutar([](Almacen &a) {
              a.abrir().ejecutar("DROP TRIGGER resumen_version_borrado");
              a.abrir().ejecutar("DROP TABLE resumen_version");
              // Lowering the number and closing the connection makes the next abrir meet an older
              // store, which it has to bring up to date.
              a.abrir().setUserVersion(1);
              a.cerrar();
          }).waitForFinished();
    }

    // Gives the first column of the first row, or -1 without a row, which no COUNT can return.
    // Waiting in result() also keeps sql valid while the job uses it.
    std::int64_t contar(const char *sql)
    {
        return db
            .ejecutar([sql](Almacen &a) {
                Sentencia s = a.abrir().preparar(sql);
                return s.paso() ? s.entero(0) : -1;
            })
            .result();
    }

    // Waits for the future: result() rethrows what the job threw, and the fixed text stands for a
    // load that succeeded.
    static std::string mensaje(const QFuture<GuionPtr> &futuro)
    {
        try {
            futuro.result();
        } catch (const std::exception &e) {
            return e.what();
        }
        return "sin error";
    }
};

} // namespace

TEST_F(VersionesGuardadasTest, TreintaGuardadosListanLasVeinticuatroMasNuevasPrimero)
{
    // An empty first place makes guardados[n] the n-th save.
    std::vector<GuionPtr> guardados{nullptr};
    for (int n = 1; n <= 30; ++n)
        db.guardar(guardados.emplace_back(guardado(n)));
    // Another storyboard's version must stay out of the list, and it adds one to the summary count
    // below.
    db.guardar(Guion::nuevo(QStringLiteral("Otro")));
    const std::vector<ResumenVersion> lista = db.versiones(QStringLiteral("guion-v")).result();

    ASSERT_EQ(lista.size(), 24u);
    for (std::size_t i = 0; i < lista.size(); ++i) {
        // Newest first: place 0 is save 30 and place 23 is save 7, so saves 1 to 6 were pruned.
        const int n = 30 - int(i);
        const ResumenVersion &v = lista[i];
        SCOPED_TRACE(n);
        EXPECT_EQ(v.titulo, QStringLiteral("v%1").arg(n));
        EXPECT_EQ(v.filas, 1 + n % 3);
        EXPECT_EQ(v.columnas, 3);
        EXPECT_EQ(v.capas, n);
        // At most six backgrounds are kept: save 29 has 9 panels and lists 6, save 30 has 3 and
        // lists 3.
        ASSERT_EQ(v.fondos.size(), std::size_t(std::min(6, v.casillas())));
        EXPECT_EQ(v.fondos[0], QStringLiteral("assets/escenas/%1.svg").arg(n));
        EXPECT_TRUE(std::all_of(v.fondos.begin() + 1, v.fondos.end(), [](const QString &f) { return f.isEmpty(); }));
        EXPECT_EQ(v.huella, huellaDocumento(guardados[std::size_t(n)]->aTexto()));
        EXPECT_TRUE(v.legible);
        EXPECT_FALSE(v.creada.isEmpty());
        if (i > 0) {
            EXPECT_LT(v.id, lista[i - 1].id);
        }
    }
    const GuionPtr sexta = db.cargarVersion(lista[5].id).result();
    EXPECT_EQ(*sexta, *guardados[25]);
    // Pruning takes the summaries with their versions.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM resumen_version"), 25);

    // What each save kept is what its document says; the listing keeps it
    // again, and deleting the storyboard takes it.
    olvidarResumenes();
    EXPECT_EQ(db.versiones(QStringLiteral("guion-v")).result(), lista);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM resumen_version"), 24);
    db.borrar(QStringLiteral("guion-v"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM resumen_version"), 0);
}

TEST_F(VersionesGuardadasTest, UnAlmacenSinResumenesSeListaDesdeLosDocumentosYLosGuarda)
{
    for (int n = 1; n <= 3; ++n)
        db.guardar(guardado(n));
    const std::vector<ResumenVersion> lista = db.versiones(QStringLiteral("guion-v")).result();
    olvidarResumenes();

    // Another program holds the write lock: the store reads but takes no change.
    Conexion otra(tmp.archivo(QStringLiteral("zorbalin.db")));
    otra.ejecutar("BEGIN IMMEDIATE");
    // With no summary table to read, the list must come from the documents and still match the one
    // kept by the saves.
    EXPECT_EQ(db.versiones(QStringLiteral("guion-v")).result(), lista);
    EXPECT_FALSE(otra.tieneTabla("resumen_version"));
    otra.ejecutar("ROLLBACK");
    // A store that could not be brought up to date takes no save until it is opened again.
    EXPECT_THROW(db.guardar(guardado(4)).waitForFinished(), ErrorSqlite);

    // Opened again, the store takes the table and fills it as it lists.
    db.ejecutar([](Almacen &a) { a.cerrar(); }).waitForFinished();
    EXPECT_EQ(db.versiones(QStringLiteral("guion-v")).result(), lista);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM resumen_version"), 3);
    db.guardar(guardado(4)).waitForFinished();
    const std::vector<ResumenVersion> cuatro = db.versiones(QStringLiteral("guion-v")).result();
    ASSERT_EQ(cuatro.size(), 4u);
    EXPECT_EQ(cuatro.front().titulo, QStringLiteral("v4"));
    EXPECT_EQ(std::vector(cuatro.begin() + 1, cuatro.end()), lista);
}

TEST_F(VersionesGuardadasTest, UnaVersionDanadaSeListaConRespaldosYNoSeCarga)
{
    db.guardar(guardado(2)).waitForFinished();
    insertarVersion("{\"titulo\": ");
    insertarVersion(nullptr);
    insertarVersion("{\"id\":\"x\",\"paneles\":[{\"capas\":\"no\"}]}");
    // Newest first: 0 is the row whose capas is a text, 1 the NULL one, 2 the cut JSON and 3 the
    // real save.
    const std::vector<ResumenVersion> lista = db.versiones(QStringLiteral("guion-v")).result();
    ASSERT_EQ(lista.size(), 4u);

    // Nothing can be read from these two, so fallbacks fill the summary; the stamp comes from the
    // row and survives.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_FALSE(lista[i].legible);
        EXPECT_EQ(lista[i].titulo, Guion::tituloPorDefecto());
        EXPECT_EQ(lista[i].casillas(), 0);
        EXPECT_TRUE(lista[i].fondos.empty());
        EXPECT_EQ(lista[i].creada, QStringLiteral("2026-01-02T03:04:05.000"));
    }
    EXPECT_EQ(mensaje(db.cargarVersion(lista[2].id)), "Documento no válido: no es JSON");
    EXPECT_EQ(mensaje(db.cargarVersion(lista[1].id)), "Documento no válido: la versión no tiene datos");
    // Readable as JSON, so it is listed with what it holds, but it is no storyboard.
    EXPECT_TRUE(lista[0].legible);
    EXPECT_NE(mensaje(db.cargarVersion(lista[0].id)), "sin error");
    EXPECT_EQ(mensaje(db.cargarVersion(lista[3].id + 1000)), "Esta versión ya no se conserva");
    EXPECT_EQ(db.versiones(QStringLiteral("guion-v")).result(), lista) << "listed again from the kept summaries";
    EXPECT_TRUE(db.versiones(QStringLiteral("nadie")).result().empty());
}

TEST(ResumirDocumentoTest, TomaLoQueLaListaDibujaConLosRespaldosDelLector)
{
    struct Caso
    {
        const char *nombre;
        const char *documento;
        ResumenVersion esperado;
    };
    // In the first case the capas inside a layer is not counted, so the total is 2 + 1 = 3, and
    // the escaped quotes in texto must not end the string. A side of 13 falls to 0, while 2.9 is
    // cut to 2. In the last case the escaped quote leaves the string open to the end, so no
    // bracket closes anything.
    const std::vector<Caso> casos{
        {"completo",
         R"({"id":"g","titulo":"Caf\u00e9 \"uno\"","filas":1,"columnas":2,"paneles":[{"fondoRuta":"a.svg","capas":[{"texto":"a \"}b\" \\","z":1e3},{"capas":[1]}]},{"capas":[{}]}]})",
         {.titulo = QStringLiteral("Café \"uno\""),
          .filas = 1,
          .columnas = 2,
          .fondos = {QStringLiteral("a.svg"), QString()},
          .capas = 3}},
        {"sin claves: los valores por omisión",
         R"({"id":"g"})",
         {.titulo = Guion::tituloPorDefecto(), .filas = 2, .columnas = 3}},
        {"lados fuera de rango o decimales",
         R"({"filas":13,"columnas":2.9,"paneles":null})",
         {.titulo = Guion::tituloPorDefecto(), .filas = 0, .columnas = 2}},
        {"no es JSON", "{\"titulo\":\"a\"", {.titulo = Guion::tituloPorDefecto(), .legible = false}},
        {"no es un objeto", "[1]", {.titulo = Guion::tituloPorDefecto(), .legible = false}},
        {"un panel que no es objeto", R"({"paneles":[3]})", {.titulo = Guion::tituloPorDefecto(), .legible = false}},
        {"una capa sin cerrar",
         R"({"paneles":[{"capas":[{"texto":"a\"}]}]})",
         {.titulo = Guion::tituloPorDefecto(), .legible = false}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ResumenVersion esperado = caso.esperado;
        // The fingerprint is taken from the raw text, so even an unreadable document has one.
        esperado.huella = huellaDocumento(caso.documento);
        EXPECT_EQ(resumirDocumento(caso.documento), esperado);
    }
}

TEST(HuellaDocumentoTest, NoCambiaDeUnaCompilacionAOtra)
{
    // Stored with each version: a change here makes old versions never match.
    struct Caso
    {
        const char *nombre;
        std::string_view texto;
        std::uint64_t huella;
    };
    // The lengths are 0, 1, 7, 16 and 27 bytes: nothing, less than a word of eight, two whole
    // words, and three words with 3 bytes left over.
    const std::vector<Caso> casos{
        {"vacío", "", 0x553e93901e462a6e},
        {"un byte", "{", 0x004cc31c28ed2c92},
        {"siete bytes", "{\"id\":\"", 0xd46e1409e6bbca12},
        {"dos palabras justas", "0123456789abcdef", 0x934b0d760642ed86},
        {"palabras y resto, UTF-8", "{\"id\":\"g\",\"titulo\":\"Caf\xc3\xa9\"}", 0x4172f9c456ca4935},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(huellaDocumento(caso.texto), caso.huella);
    }
}
