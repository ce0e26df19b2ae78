#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

// The main of a benchmark program whose cases share one scenario built with
// the real art pack: the toolkit offscreen, the scenario made once and
// reached through global while the cases run.
template<typename Escenario>
int correrConEscenario(int argc, char **argv, Escenario *&global)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto escenario = std::make_unique<Escenario>();
    global = escenario.get();
    benchmark::RunSpecifiedBenchmarks();
    escenario.reset();
    benchmark::Shutdown();
    return 0;
}
