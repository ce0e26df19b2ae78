// Figures for the store: the listing of 1,000 storyboards the home page shows,
// against the bare read of the same rows from the same file.
//
//   build-bench/bench/bench_datos --benchmark_counters_tabular=true --benchmark_filter=BM_proyectos

#include "datos/fondos_documento.h"
#include "datos/guiones_guardados.h"

#include "datos_banco.h"
#include "pares.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// 1,000 stored storyboards of 12 panels x 30 layers, each with the version
// its save wrote, as a store the program has written holds them; made once.
Tienda &tiendaDeMil()
{
    // Destroyed at exit, so its 100-odd MB folder goes with the run.
    static const std::unique_ptr<Tienda> t = [] {
        auto nueva = std::make_unique<Tienda>();
        GuionesGuardados guiones(nueva->db);
        const GuionPtr modelo = guionDePrueba(30);
        Transaccion tx(nueva->db);
        for (int i = 0; i < 1000; ++i)
            guiones.guardar(*modelo->copia(
                {.id = Capa::nuevoId(QStringLiteral("guion")), .titulo = QStringLiteral("Guion %1").arg(i)}));
        tx.confirmar();
        nueva->db.ejecutar("VACUUM");
        return nueva;
    }();
    return *t;
}

void BM_proyectos_1000(benchmark::State &state)
{
    GuionesGuardados guiones(tiendaDeMil().db);
    std::size_t n = 0;
    for (auto _ : state) {
        auto lista = guiones.proyectos();
        n = lista.size();
        benchmark::DoNotOptimize(lista);
    }
    state.counters["filas"] = double(n);
}
BENCHMARK(BM_proyectos_1000)->Unit(benchmark::kMillisecond);

// The bare read of the same rows: every column of every row fetched as SQLite gives it.
std::size_t leerFilas(Crudo &crudo, const char *sql)
{
    sqlite3_stmt *s = crudo.preparar(sql);
    std::size_t bytes = 0, n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            benchmark::DoNotOptimize(sqlite3_column_text(s, c));
            bytes += std::size_t(sqlite3_column_bytes(s, c));
        }
        ++n;
    }
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(bytes);
    return n;
}

void leerCrudo(benchmark::State &state, const char *sql)
{
    Crudo crudo(tiendaDeMil().archivo());
    std::size_t n = 0;
    for (auto _ : state)
        n = leerFilas(crudo, sql);
    state.counters["filas"] = double(n);
}

void BM_proyectos_1000_crudo_select(benchmark::State &state)
{
    leerCrudo(state, "SELECT * FROM proyecto");
}
BENCHMARK(BM_proyectos_1000_crudo_select)->Unit(benchmark::kMillisecond);

// The listing and its bare read alternated, so that both meet the machine
// (and the file's pages in the system's cache) in the same state.
void BM_proyectos_1000_frente_a_crudo(benchmark::State &state)
{
    GuionesGuardados guiones(tiendaDeMil().db);
    Crudo crudo(tiendaDeMil().archivo());
    Pares pares;
    for (auto _ : state) {
        const double propio = milisegundos([&] { benchmark::DoNotOptimize(guiones.proyectos()); });
        const double bare = milisegundos([&] { leerFilas(crudo, "SELECT * FROM proyecto"); });
        state.SetIterationTime(propio / 1000);
        pares.anotar(propio, bare);
    }
    pares.informar(state, "propio_ms", "crudo_ms");
}
BENCHMARK(BM_proyectos_1000_frente_a_crudo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The listing's own statement, bare: the sorter copies every whole row, documents included.
void BM_proyectos_1000_crudo_select_ordenado(benchmark::State &state)
{
    leerCrudo(state, "SELECT * FROM proyecto ORDER BY actualizado DESC");
}
BENCHMARK(BM_proyectos_1000_crudo_select_ordenado)->Unit(benchmark::kMillisecond);

// The same order sorting only row ids, then reading each row by its id.
void BM_proyectos_1000_crudo_select_ordenado_por_rowid(benchmark::State &state)
{
    leerCrudo(state,
              "SELECT p.* FROM (SELECT rowid AS r, actualizado AS a FROM proyecto ORDER BY a DESC) o "
              "CROSS JOIN proyecto p ON p.rowid = o.r");
}
BENCHMARK(BM_proyectos_1000_crudo_select_ordenado_por_rowid)->Unit(benchmark::kMillisecond);

// Where the listing's time goes: primerosFondos alone over the same 1,000 documents, in memory.
void BM_proyectos_1000_soloPrimerosFondos(benchmark::State &state)
{
    std::vector<std::string> documentos;
    {
        Sentencia s = tiendaDeMil().db.preparar("SELECT datos FROM proyecto");
        while (s.paso())
            documentos.emplace_back(s.utf8(0));
    }
    for (auto _ : state) {
        for (const std::string &d : documentos) {
            auto fondos = primerosFondos(d);
            benchmark::DoNotOptimize(fondos);
        }
    }
    state.counters["bytes_doc"] = double(documentos.empty() ? 0 : documentos.front().size());
}
BENCHMARK(BM_proyectos_1000_soloPrimerosFondos)->Unit(benchmark::kMillisecond);

} // namespace
