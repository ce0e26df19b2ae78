#pragma once

#include "mediana.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

// Milliseconds the call takes.
template<typename Hacer>
double milisegundos(Hacer &&hacer)
{
    const auto inicio = std::chrono::steady_clock::now();
    hacer();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
}

// An operation and its bare floor timed in pairs within one run, so that both
// meet the machine in the same state (a shared machine drifts by half between
// minutes). Reports the median of each and of the pairs' ratios, the figure
// a goal is read from.
class Pares
{
public:
    void anotar(double propio, double suelo)
    {
        propios_.push_back(propio);
        suelos_.push_back(suelo);
        proporciones_.push_back(propio / suelo);
    }

    void informar(benchmark::State &state, const std::string &propio, const std::string &suelo) const
    {
        state.counters[propio] = mediana(propios_);
        state.counters[suelo] = mediana(suelos_);
        state.counters["proporcion"] = mediana(proporciones_);
    }

private:
    std::vector<double> propios_, suelos_, proporciones_;
};
