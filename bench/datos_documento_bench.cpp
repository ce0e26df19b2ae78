// Figures for the store: a storyboard made into its stored text and read back.
//
//   build-bench/bench/bench_datos --benchmark_filter=BM_Guion

#include "datos_banco.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_Guion_aTexto(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(40);
    for (auto _ : state) {
        std::string texto = g->aTexto();
        benchmark::DoNotOptimize(texto);
    }
    state.counters["bytes"] = double(g->aTexto().size());
}
BENCHMARK(BM_Guion_aTexto)->Unit(benchmark::kMicrosecond);

void BM_Guion_aTexto_fromTexto(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(40);
    for (auto _ : state) {
        GuionPtr leido = Guion::fromTexto(g->aTexto());
        benchmark::DoNotOptimize(leido);
    }
}
BENCHMARK(BM_Guion_aTexto_fromTexto)->Unit(benchmark::kMicrosecond);

} // namespace
