// Figures for the store: a save over a long history of kept versions against
// one over the newest few, the thinning of old versions included.
//
//   build-bench/bench/bench_datos --benchmark_counters_tabular=true --benchmark_filter=BM_guardar_400

#include "datos/guiones_guardados.h"
#include "datos/marca_tiempo.h"

#include "datos_banco.h"
#include "pares.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace {

// A clock that moves on a fixed step at each reading, for histories of many
// days made in seconds.
class RelojSimulado
{
public:
    explicit RelojSimulado(std::chrono::system_clock::time_point inicio)
        : ahora_(inicio)
    {
    }
    Reloj reloj(std::chrono::seconds paso)
    {
        return [this, paso] { return ahora_ += paso; };
    }

private:
    std::chrono::system_clock::time_point ahora_;
};

std::int64_t contarVersiones(Conexion &db)
{
    Sentencia s = db.preparar("SELECT COUNT(*) FROM version");
    return s.paso() ? s.entero(0) : 0;
}

// A storyboard with n kept versions: an hourly save for sixty days and named
// saves for the rest, so the thinning reads every kind of row it meets.
void historiaDe(Tienda &t, const Guion &g, RelojSimulado &tiempo, int conservadas)
{
    t.db.ejecutar("PRAGMA synchronous = OFF");
    GuionesGuardados porHoras(t.db, tiempo.reloj(std::chrono::hours(1)));
    for (int i = 0; i < 60 * 24 && conservadas > 24; ++i)
        porHoras.guardar(g);
    GuionesGuardados alMomento(t.db, tiempo.reloj(std::chrono::seconds(2)));
    for (int i = 0; i < 24; ++i)
        alMomento.guardar(g);
    for (int n = 0; contarVersiones(t.db) < conservadas; ++n)
        alMomento.guardarConNombre(g, QStringLiteral("Versión %1").arg(n));
    t.db.ejecutar("PRAGMA synchronous = FULL");
}

// A save over a history of 400 kept versions against one over the newest 24,
// paired as above; both stores' clocks move two seconds per save.
void BM_guardar_400_frente_a_24(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(10);
    const auto inicio = std::chrono::system_clock::now() - std::chrono::hours(24 * 61);
    RelojSimulado tiempoLargo(inicio), tiempoCorto(inicio);
    Tienda larga, corta;
    historiaDe(larga, *g, tiempoLargo, 400);
    historiaDe(corta, *g, tiempoCorto, 24);
    GuionesGuardados guardarLarga(larga.db, tiempoLargo.reloj(std::chrono::seconds(2)));
    GuionesGuardados guardarCorta(corta.db, tiempoCorto.reloj(std::chrono::seconds(2)));
    Pares pares;
    for (std::int64_t i = 0; auto _ : state) {
        const bool largaPrimero = i++ % 2 == 0;
        double propio = 0;
        if (largaPrimero)
            propio = milisegundos([&] { guardarLarga.guardar(*g); });
        const double suelo = milisegundos([&] { guardarCorta.guardar(*g); });
        if (!largaPrimero)
            propio = milisegundos([&] { guardarLarga.guardar(*g); });
        state.SetIterationTime(propio / 1000);
        pares.anotar(propio, suelo);
    }
    pares.informar(state, "400_ms", "24_ms");
    state.counters["conservadas"] = double(contarVersiones(larga.db));
}
BENCHMARK(BM_guardar_400_frente_a_24)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(200);

} // namespace
