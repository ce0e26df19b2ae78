// Figures for the store: the import of a generated art catalog against the
// same rows inserted bare, and a search in what it left.
//
//   build-bench/bench/bench_datos --benchmark_counters_tabular=true --benchmark_filter='BM_sincronizar|BM_activos'

#include "datos/consultas_activos.h"
#include "datos/importador_catalogo.h"

#include "datos_banco.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kGenericos = 10000;
constexpr int kPersonajes = 500;

// A pack with the two catalogs only (no SVG files: the import never opens them).
struct PaqueteGenerado
{
    QTemporaryDir dir;
    // Optional because parsing can fail. The constructor throws if either is empty, so code
    // holding a finished package dereferences them without a check.
    std::optional<FilasCatalogo> genericas;
    std::optional<FilasCatalogo> dePersonajes;
    // All rows of both catalogs, for the bare baseline.
    std::vector<FilaActivo> filas;

    // Writes both catalogs to disk for the benchmarks that read files, then parses the same JSON
    // text into rows for those that only write to the database.
    PaqueteGenerado()
    {
        const char *tipos[] = {"escena", "objeto", "texto"};
        const char *palabras[] = {"aula",  "mesa",  "feliz", "bosque", "noche",
                                  "libro", "calle", "playa", "fiesta", "perro"};
        nlohmann::json generico = nlohmann::json::array();
        for (int i = 0; i < kGenericos; ++i) {
            const std::string n = std::to_string(i);
            // In nlohmann's lists, a list made up of pairs that start with a string becomes an
            // object, and the plain lists of words become arrays. For i = 12 this gives an
            // "escena" in grupo12, category "Categoría libro", name "Pieza feliz 12", tags feliz,
            // libro and etiqueta, and width 412.
            generico.push_back({{"id", "obj-" + n},
                                {"tipo", tipos[i % 3]},
                                {"ruta", "assets/objetos/grupo" + std::to_string(i % 50) + "/obj-" + n + ".svg"},
                                {"categoria", std::string("Categoría ") + palabras[i % 7]},
                                {"nombre", std::string("Pieza ") + palabras[i % 10] + " " + n},
                                {"etiquetas", {palabras[i % 10], palabras[(i + 3) % 10], "etiqueta"}},
                                {"ancho", 400 + i % 200},
                                {"alto", 300.5}});
        }
        nlohmann::json personajes = nlohmann::json::array();
        for (int i = 0; i < kPersonajes; ++i) {
            const std::string n = std::to_string(i);
            // Every tenth character is a "Felipe", 50 of the 500, which gives the "fel" search at
            // the end names to find. Another 50, those with i % 10 == 2, carry the tag "feliz".
            personajes.push_back(
                {{"id", "pj" + n},
                 {"baseRuta", "assets/personajes/pj" + n + "/"},
                 {"nombre", std::string(i % 10 == 0 ? "Felipe " : "Personaje ") + n},
                 {"categoria", i % 2 ? "Familia" : "Colegio"},
                 {"etiquetas", {palabras[i % 10], "persona"}},
                 {"ancho", 400},
                 {"alto", 600},
                 {"posiciones", {"01", "02", "03", "04", "05", "06"}},
                 {"expresiones", {"neutral", "feliz", "triste", "sorprendido", "enfadado", "dormido"}}});
        }
        // These paths must name the same files as the importer's kCatalogoGenerico and
        // kCatalogoPersonajes, through which the benchmarks below read them back.
        escribir("assets/catalogo.json", generico.dump());
        escribir("assets/personajes/catalogo-personajes.json", personajes.dump());

        // The rows the import makes.
        Tienda t;
        // The importer takes a connection even when it only parses, hence the temporary store. It
        // goes away when the constructor ends; the rows stay in the members.
        ImportadorCatalogo imp(t.db, recursos());
        genericas = imp.filasGenericas(QByteArray::fromStdString(generico.dump()));
        dePersonajes = imp.filasPersonajes(QByteArray::fromStdString(personajes.dump()));
        if (!genericas || !dePersonajes)
            throw std::runtime_error("catalog");
        // Copied, not moved: the upload benchmark still needs the two sets apart.
        filas = genericas->activos;
        filas.insert(filas.end(), dePersonajes->activos.begin(), dePersonajes->activos.end());
    }

    Recursos recursos() const { return Recursos(dir.path()); }

    void escribir(const char *relativa, const std::string &texto)
    {
        const QString ruta = dir.filePath(QString::fromLatin1(relativa));
        // QFile::open creates a file but not its folders, so they are made first.
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly) || f.write(texto.data(), qint64(texto.size())) != qint64(texto.size()))
            throw std::runtime_error("write");
    }
};

PaqueteGenerado &paquete()
{
    // Built on the first call and shared by the benchmarks from then on; its folder is removed
    // when the program exits.
    static const auto p = std::make_unique<PaqueteGenerado>();
    return *p;
}

void BM_sincronizarCatalogo(benchmark::State &state)
{
    // Builds the package before the loop, so that generating it never falls inside the first timed
    // iteration.
    paquete();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration imports into a new store, so no run replaces rows left by the one before.
        // Creating the store and deleting its folder are kept off the clock.
        auto t = std::make_unique<Tienda>();
        state.ResumeTiming();
        n = ImportadorCatalogo(t->db, paquete().recursos()).sincronizar();
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
    state.counters["filas"] = n;
}
BENCHMARK(BM_sincronizarCatalogo)->Unit(benchmark::kMillisecond);

// The same rows, already made, inserted bare: one prepared statement per
// table, one transaction.
void BM_sincronizarCatalogo_crudo(benchmark::State &state)
{
    const PaqueteGenerado &p = paquete();
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Tienda>();
        // A second connection to the file whose schema the store has just made; without that
        // schema the INSERTs could not be prepared.
        auto crudo = std::make_unique<Crudo>(t->archivo());
        state.ResumeTiming();
        // Outside an explicit transaction SQLite would commit after each row, and the figure would
        // measure commits more than inserts.
        crudo->ejecutar("BEGIN");
        sqlite3_stmt *s =
            crudo->preparar("INSERT OR REPLACE INTO activos (id, tipo, categoria, nombre, ruta, etiquetas, "
                            "grupo, ancho, alto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const FilaActivo &f : p.filas) {
            texto(s, 1, f.id);
            texto(s, 2, f.tipo);
            texto(s, 3, f.categoria);
            texto(s, 4, f.nombre);
            texto(s, 5, f.ruta);
            texto(s, 6, f.etiquetas);
            // Bindings survive the sqlite3_reset in Crudo::paso, so a row without a group must
            // bind null explicitly or it would be stored with the group of an earlier row.
            if (f.grupo)
                texto(s, 7, *f.grupo);
            else
                sqlite3_bind_null(s, 7);
            sqlite3_bind_double(s, 8, f.ancho);
            sqlite3_bind_double(s, 9, f.alto);
            Crudo::paso(s);
        }
        sqlite3_finalize(s);
        sqlite3_stmt *c = crudo->preparar("INSERT OR REPLACE INTO cabezas (grupo, expresion, ruta) VALUES (?, ?, ?)");
        for (const FilaCabeza &f : p.dePersonajes->cabezas) {
            texto(c, 1, f.grupo);
            texto(c, 2, f.expresion);
            texto(c, 3, f.ruta);
            Crudo::paso(c);
        }
        sqlite3_finalize(c);
        // The commit is inside the timed part, so its disk work counts.
        crudo->ejecutar("COMMIT");
        state.PauseTiming();
        // The connection closes before the store deletes the folder under it. Both statements are
        // finalized by now, as sqlite3_close refuses to close a connection that still has open
        // ones.
        crudo.reset();
        t.reset();
        state.ResumeTiming();
    }
    // Counts the rows of activos only; the cabezas rows are written and timed but not included.
    state.counters["filas"] = double(p.filas.size());
}
BENCHMARK(BM_sincronizarCatalogo_crudo)->Unit(benchmark::kMillisecond);

// Where the import's time goes: reading the catalogs, then parsing them into rows.
void BM_sincronizarCatalogo_soloLectura(benchmark::State &state)
{
    paquete();
    for (auto _ : state) {
        auto g = paquete().recursos().leer(QString::fromLatin1(ImportadorCatalogo::kCatalogoGenerico));
        auto p = paquete().recursos().leer(QString::fromLatin1(ImportadorCatalogo::kCatalogoPersonajes));
        benchmark::DoNotOptimize(g);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_sincronizarCatalogo_soloLectura)->Unit(benchmark::kMillisecond);

void BM_sincronizarCatalogo_soloFilas(benchmark::State &state)
{
    const Recursos recursos = paquete().recursos();
    // Read once, ahead of the loop, so that only parsing is timed. Both results are dereferenced
    // directly, so the files must be readable.
    const QByteArray g = *recursos.leer(QString::fromLatin1(ImportadorCatalogo::kCatalogoGenerico));
    const QByteArray p = *recursos.leer(QString::fromLatin1(ImportadorCatalogo::kCatalogoPersonajes));
    Tienda t;
    for (auto _ : state) {
        ImportadorCatalogo imp(t.db, recursos);
        auto a = imp.filasGenericas(g);
        auto b = imp.filasPersonajes(p);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_sincronizarCatalogo_soloFilas)->Unit(benchmark::kMillisecond);

// The import's writing alone, through our wrapper, against the bare baseline above.
void BM_sincronizarCatalogo_soloSubir(benchmark::State &state)
{
    const PaqueteGenerado &p = paquete();
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Tienda>();
        state.ResumeTiming();
        ImportadorCatalogo imp(t->db, p.recursos());
        // The operands of + may run in either order, so neither upload may rely on the other
        // having gone first. Their sum just keeps the results in use.
        benchmark::DoNotOptimize(imp.subir(p.genericas->activos)
                                 + imp.subir(p.dePersonajes->activos, p.dePersonajes->cabezas));
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_sincronizarCatalogo_soloSubir)->Unit(benchmark::kMillisecond);

void BM_activos_personaje_fel(benchmark::State &state)
{
    // Google Benchmark may call this function several times while it settles the iteration count;
    // being static, the store is filled by one full import and then reused.
    static const std::unique_ptr<Tienda> t = [] {
        auto nueva = std::make_unique<Tienda>();
        ImportadorCatalogo(nueva->db, paquete().recursos()).sincronizar();
        return nueva;
    }();
    paquete();
    ConsultasActivos consultas(t->db);
    std::size_t n = 0;
    for (auto _ : state) {
        auto lista = consultas.activos(QStringLiteral("personaje"), QStringLiteral("fel"));
        // Keeps the size of the last result for the counter; a zero there would mean the search
        // being timed finds nothing.
        n = lista.size();
        benchmark::DoNotOptimize(lista);
    }
    state.counters["piezas"] = double(n);
}
BENCHMARK(BM_activos_personaje_fel)->Unit(benchmark::kMicrosecond);

} // namespace
