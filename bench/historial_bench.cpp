// Figures for the version history: listing the kept versions of a 12-panel
// board with 40 layers a panel against a bare SELECT of the same rows (the
// documents, and the summaries the listing reads instead of them), and
// opening the preview of a version (load and first painted board) against
// opening the same storyboard in the editor; both pairs run in the same run.
//
//   build-bench/bench/bench_historial --benchmark_counters_tabular=true
#include "datos/almacen.h"
#include "datos/versiones_guardadas.h"
#include "editor/historial_versiones.h"
#include "editor/pagina_editor.h"
#include "tema/renderizador_svg.h"

#include "escenario_bench.h"
#include "tablero_banco.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

constexpr int kCapasHistorial = 40;
const QString kId = QStringLiteral("guion-banco");

// The storyboard saved 24 times, each save with its own title, and the page
// that edits it, open and drawn.
struct Escenario
{
    Escenario()
    {
        const GuionPtr g = tablero(kCapasHistorial);
        for (int i = 0; i < 24; ++i)
            db.guardar(g->copia({.titulo = QStringLiteral("Banco %1").arg(i)}));
        versiones = db.versiones(kId).result();
    }

    QTemporaryDir carpeta;
    BaseDatos db{carpeta.path()};
    RenderizadorSvg svg{recursosBanco()};
    std::vector<ResumenVersion> versiones;
};

Escenario *elEscenario = nullptr;

void esperarCarga(PaginaEditor &pagina)
{
    QEventLoop bucle;
    while (pagina.cargando())
        bucle.processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

// The listing as the worker runs it, on a connection of its own to the same file.
void listarVersiones(benchmark::State &state)
{
    Almacen almacen(elEscenario->carpeta.path());
    VersionesGuardadas versiones(almacen.abrir());
    std::size_t n = 0;
    for (auto _ : state) {
        auto lista = versiones.versiones(kId);
        n = lista.size();
        benchmark::DoNotOptimize(lista);
    }
    state.counters["filas"] = double(n);
}
BENCHMARK(listarVersiones)->Unit(benchmark::kMicrosecond);

// A bare read of rows of the storyboard's versions: fila adds up one row's
// columns as SQLite gives them.
template<typename Fila>
void leerCrudo(benchmark::State &state, const char *sql, Fila fila)
{
    Almacen almacen(elEscenario->carpeta.path());
    Conexion &db = almacen.abrir();
    std::size_t n = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        Sentencia s = db.preparar(sql);
        s.enlazar(1, kId);
        n = 0;
        while (s.paso()) {
            bytes += fila(s);
            ++n;
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["filas"] = double(n);
}

// The same rows read bare: the documents with their id and time.
void listarVersiones_crudo(benchmark::State &state)
{
    leerCrudo(state, "SELECT id, creada, datos FROM version WHERE proyecto_id = ? ORDER BY id DESC",
              [](const Sentencia &s) { return std::size_t(s.entero(0)) + s.utf8(1).size() + s.utf8(2).size(); });
}
BENCHMARK(listarVersiones_crudo)->Unit(benchmark::kMicrosecond);

// What the listing reads now that each version keeps its summary, read bare:
// the versions' index and the summaries' columns.
void listarVersiones_crudoResumenes(benchmark::State &state)
{
    leerCrudo(state,
              "SELECT v.id, r.version_id, r.creada, r.titulo, r.filas, r.columnas, r.capas, r.huella, r.legible, "
              "r.fondo1, r.fondo2, r.fondo3, r.fondo4, r.fondo5, r.fondo6 FROM version v "
              "LEFT JOIN resumen_version r ON r.version_id = v.id WHERE v.proyecto_id = ? ORDER BY v.id DESC",
              [](const Sentencia &s) {
                  std::size_t bytes = 0;
                  for (int c = 0; c < s.columnas(); ++c)
                      bytes += c == 2 || c == 3 || c >= 9 ? s.utf8(c).size() : std::size_t(s.entero(c));
                  return bytes;
              });
}
BENCHMARK(listarVersiones_crudoResumenes)->Unit(benchmark::kMicrosecond);

// The editor page opened on the storyboard until its board is drawn.
void abrirEnEditor(benchmark::State &state)
{
    for (auto _ : state) {
        PaginaEditor pagina(
            kId, [] {}, elEscenario->db, elEscenario->svg);
        pagina.resize(1440, 900);
        pagina.show();
        esperarCarga(pagina);
    }
}
BENCHMARK(abrirEnEditor)->Unit(benchmark::kMillisecond);

// A version previewed from the open history until its board is drawn; each
// round loads a version afresh, so every canvas draws a new panel value.
void abrirPrevia(benchmark::State &state)
{
    PaginaEditor pagina(
        kId, [] {}, elEscenario->db, elEscenario->svg);
    pagina.resize(1440, 900);
    pagina.show();
    esperarCarga(pagina);
    HistorialVersiones &historial = *pagina.historial();
    historial.abrir();
    int i = 0;
    for (auto _ : state) {
        QSignalSpy terminada(&historial, &HistorialVersiones::previaTerminada);
        historial.previsualizar(elEscenario->versiones[std::size_t(i++) % elEscenario->versiones.size()]);
        QEventLoop bucle;
        while (terminada.isEmpty())
            bucle.processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        state.PauseTiming();
        historial.volverALaActual();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(abrirPrevia)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return correrConEscenario(argc, argv, elEscenario);
}
