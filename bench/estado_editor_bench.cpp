/*
 * Times layer drags on an in-memory board and counts the layer objects that the undo history keeps
 * alive. Both benchmarks build a board, open it in a fresh editor state, and then repeat the
 * sequence of selecting a panel, capturing history and moving a layer by id. One reports time per
 * move, the other how many distinct layers the undo stack and current board hold between them.
 */
#include "estado/estado_editor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <unordered_set>

namespace {

constexpr int kCapasPorPanel = 40;

QString idCapa(int i)
{
    return QStringLiteral("capa-%1").arg(i);
}

// Layer ids repeat in every panel, though each panel gets its own layer objects. Each conPanel
// result replaces g, so the next pass builds on the panels already filled.
GuionPtr tablero(int filas, int columnas)
{
    GuionPtr g = Guion::nuevo()->conDistribucion(filas, columnas);
    for (std::size_t p = 0; p < g->paneles.size(); ++p) {
        std::vector<CapaPtr> capas;
        for (int i = 0; i < kCapasPorPanel; ++i) {
            auto c = std::make_shared<Capa>();
            c->id = idCapa(i);
            c->z = i;
            capas.push_back(std::move(c));
        }
        g = g->conPanel(p, g->paneles[p]->copia({.capas = std::move(capas)}));
    }
    return g;
}

// A state over a throw-away store, opened on the board.
struct Escenario
{
    explicit Escenario(GuionPtr g)
    {
        const QCoro::Task<void> apertura = estado.abrir(std::move(g));
        QEventLoop bucle;
        // Opening is asynchronous, so events are pumped until it finishes; this needs the
        // application object that main creates first.
        while (!apertura.isReady())
            bucle.processEvents(QEventLoop::WaitForMoreEvents);
    }

    // Members are destroyed in reverse order: the state goes before the database it uses, and the
    // folder goes last.
    QTemporaryDir carpeta;
    BaseDatos db{carpeta.path()};
    EstadoEditor estado{db};
};

void arrastre(benchmark::State &state)
{
    const int paneles = int(state.range(0));
    // Beyond 1, the argument must be a multiple of 3: 12 gives 3 rows by 4 columns.
    Escenario e(tablero(paneles == 1 ? 1 : 3, paneles == 1 ? 1 : paneles / 3));
    e.estado.seleccionarPanel(paneles - 1);
    const QString id = idCapa(kCapasPorPanel / 2);
    for (auto _ : state) {
        e.estado.capturaHistorial();
        for (int i = 0; i < 1000; ++i)
            e.estado.moverCapa(id, (i % 2 == 0) ? 0.001 : -0.001, 0.0005);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    // Inverting the rate yields seconds per move: 1000 moves in 0.002 s give 0.000002.
    state.counters["tiempo_por_movimiento"] = benchmark::Counter(
        double(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(arrastre)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);

std::size_t capasVivas(const EstadoEditor &estado)
{
    // Keyed by address, so a layer shared between several history entries counts once.
    std::unordered_set<const Capa *> vistas;
    const auto recorrer = [&](const GuionPtr &g) {
        for (const PanelPtr &panel : g->paneles) {
            for (const CapaPtr &capa : panel->capas)
                vistas.insert(capa.get());
        }
    };
    for (const GuionPtr &g : estado.pilaDeshacer())
        recorrer(g);
    recorrer(estado.guion());
    return vistas.size();
}

void memoriaHistorial(benchmark::State &state)
{
    std::size_t vivas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Escenario e(tablero(3, 4));
        state.ResumeTiming();
        for (int i = 0; i < int(EstadoEditor::kMaximoDeshacer); ++i) {
            // Panel and layer cycle separately: step 45 moves capa-5 in panel 9.
            e.estado.seleccionarPanel(i % 12);
            e.estado.capturaHistorial();
            e.estado.moverCapa(idCapa(i % kCapasPorPanel), 0.01, 0.01);
        }
        state.PauseTiming();
        vivas = capasVivas(e.estado);
        state.ResumeTiming();
    }
    // The baseline is 480 layers; capas_vivas above it shows what the history adds.
    state.counters["capas_del_guion"] = 12 * kCapasPorPanel;
    state.counters["capas_vivas"] = double(vivas);
}
BENCHMARK(memoriaHistorial)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
