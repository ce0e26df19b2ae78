// Figures for the store: a save against the same statements run on bare
// SQLite, on a file of the same schema in the same kind of folder, so the
// ratios hold on any machine.
//
//   build-bench/bench/bench_datos --benchmark_counters_tabular=true --benchmark_filter='BM_guardar(_crudo|_frente|$)'

#include "datos/guiones_guardados.h"

#include "datos_banco.h"
#include "pares.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

void BM_guardar(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(40);
    Tienda t;
    GuionesGuardados guiones(t.db);
    for (auto _ : state)
        guiones.guardar(*g);
}
BENCHMARK(BM_guardar)->Unit(benchmark::kMicrosecond);

// The proyecto row's parameters, bound the way guardar binds them.
void enlazarFilaProyecto(sqlite3_stmt *s, const Guion &g, const std::string &id, const std::string &titulo,
                         const std::string &datos, const std::string &ahora)
{
    texto(s, 1, id);
    texto(s, 2, titulo);
    texto(s, 3, std::string());
    sqlite3_bind_int(s, 4, g.filas);
    sqlite3_bind_int(s, 5, g.columnas);
    texto(s, 6, datos);
    texto(s, 7, ahora);
    texto(s, 8, ahora);
}

// The proyecto row's INSERT with the same bytes, bare: what guardar costs at least.
void BM_guardar_crudo_insert(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(40);
    const std::string datos = g->aTexto();
    Tienda t;
    Crudo crudo(t.archivo());
    sqlite3_stmt *s =
        crudo.preparar("INSERT OR REPLACE INTO proyecto (id, titulo, sinopsis, filas, columnas, datos, creado, "
                       "actualizado) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    const std::string id = g->id.toStdString(), titulo = g->titulo.toStdString(), ahora = "2026-01-01T10:00:00.000";
    for (auto _ : state) {
        enlazarFilaProyecto(s, *g, id, titulo, datos, ahora);
        Crudo::paso(s);
    }
    sqlite3_finalize(s);
}
BENCHMARK(BM_guardar_crudo_insert)->Unit(benchmark::kMicrosecond);

// guardar's statements done bare with the text already made, each committed
// alone: what a save costs at least.
class GuardadoCrudo
{
public:
    GuardadoCrudo(const QString &archivo, const Guion &g)
        : crudo_(archivo)
        , g_(g)
        , datos_(g.aTexto())
        , id_(g.id.toStdString())
    {
    }

    void guardar()
    {
        sqlite3_stmt *sel = crudo_.preparar("SELECT creado FROM proyecto WHERE id = ? LIMIT 1");
        texto(sel, 1, id_);
        sqlite3_step(sel);
        sqlite3_finalize(sel);
        sqlite3_stmt *s =
            crudo_.preparar("INSERT OR REPLACE INTO proyecto (id, titulo, sinopsis, filas, columnas, datos, "
                            "creado, actualizado) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        enlazarFilaProyecto(s, g_, id_, titulo_, datos_, ahora_);
        Crudo::paso(s);
        sqlite3_finalize(s);
        sqlite3_stmt *v = crudo_.preparar("INSERT INTO version (proyecto_id, datos, creada) VALUES (?, ?, ?)");
        texto(v, 1, id_);
        texto(v, 2, datos_);
        texto(v, 3, ahora_);
        Crudo::paso(v);
        sqlite3_finalize(v);
        sqlite3_stmt *d = crudo_.preparar("DELETE FROM version WHERE proyecto_id = ? AND id NOT IN "
                                          "(SELECT id FROM version WHERE proyecto_id = ? ORDER BY id DESC LIMIT 24)");
        texto(d, 1, id_);
        texto(d, 2, id_);
        Crudo::paso(d);
        sqlite3_finalize(d);
    }

private:
    Crudo crudo_;
    const Guion &g_;
    const std::string datos_, id_;
    const std::string titulo_ = g_.titulo.toStdString(), ahora_ = "2026-01-01T10:00:00.000";
};

void BM_guardar_crudo_mismas_sentencias(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(40);
    Tienda t;
    GuardadoCrudo crudo(t.archivo(), *g);
    for (auto _ : state)
        crudo.guardar();
}
BENCHMARK(BM_guardar_crudo_mismas_sentencias)->Unit(benchmark::kMicrosecond);

// A save and its bare floor alternated, each on a store of its own: the disk's
// wait for a sync drifts between seconds, and pairs meet it alike. Reports the
// median of each and of the pairs' ratios.
void BM_guardar_frente_a_crudo(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(40);
    Tienda propia, cruda;
    GuionesGuardados guiones(propia.db);
    GuardadoCrudo crudo(cruda.archivo(), *g);
    Pares pares;
    for (std::int64_t i = 0; auto _ : state) {
        // Which goes first alternates, so neither always follows the other's sync.
        const bool propioPrimero = i++ % 2 == 0;
        double propio = 0;
        if (propioPrimero)
            propio = milisegundos([&] { guiones.guardar(*g); });
        const double bare = milisegundos([&] { crudo.guardar(); });
        if (!propioPrimero)
            propio = milisegundos([&] { guiones.guardar(*g); });
        state.SetIterationTime(propio / 1000);
        pares.anotar(propio, bare);
    }
    pares.informar(state, "propio_ms", "crudo_ms");
}
BENCHMARK(BM_guardar_frente_a_crudo)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(200);

} // namespace
