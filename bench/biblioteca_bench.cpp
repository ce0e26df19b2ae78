// The art library over a generated catalog of 10,000 pieces: one keystroke in
// the search field until the grid has painted the new results, against the
// bare store query of the same text in the same run; and how many thumbnails
// are rasterised when a kind of 400 listed pieces is first shown.
//
//   build/bench/bench_biblioteca --benchmark_counters_tabular=true

#include "datos/base_datos.h"
#include "editor/biblioteca_activos.h"
#include "editor/pastilla.h"
#include "editor/rejilla_activos.h"
#include "estado/estado_editor.h"
#include "tema/renderizador_svg.h"

#include "escenario_bench.h"
#include "pares.h"
#include "recursos_banco.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace {

constexpr int kPiezas = 10000;
constexpr int kPersonajes = 1000;
constexpr int kCategorias = 24;

// The drawings of one folder of the pack, as resource paths.
QStringList dibujos(const QString &carpeta)
{
    QStringList rutas;
    for (const QString &archivo : QDir(recursosBanco().raiz() + "/assets/" + carpeta).entryList({"*.svg"}, QDir::Files))
        rutas << "assets/" + carpeta + "/" + archivo;
    if (rutas.isEmpty())
        qFatal("No art pack below %s", qPrintable(recursosBanco().raiz()));
    return rutas;
}

// Objects and characters drawn with the pack's own art, every name holding "pieza".
void generarCatalogo(BaseDatos &db)
{
    const QStringList objetos = dibujos(QStringLiteral("objetos"));
    const QStringList personajes = dibujos(QStringLiteral("personajes/nina"));
    db.ejecutar([&](Almacen &a) {
          Conexion &c = a.abrir();
          c.ejecutar("BEGIN");
          Sentencia s = c.preparar("INSERT INTO activos (id, tipo, categoria, nombre, ruta, etiquetas, ancho, alto) "
                                   "VALUES (?, ?, ?, ?, ?, ?, 400, 400)");
          for (int i = 0; i < kPiezas; ++i) {
              const bool personaje = i < kPersonajes;
              const QStringList &arte = personaje ? personajes : objetos;
              s.enlazar(1, QStringLiteral("gen-%1").arg(i))
                  .enlazar(2, personaje ? QStringLiteral("personaje") : QStringLiteral("objeto"))
                  .enlazar(3, QStringLiteral("Categoría %1").arg(i % kCategorias, 2, 10, QLatin1Char('0')))
                  .enlazar(4, QStringLiteral("Pieza %1").arg(i, 5, 10, QLatin1Char('0')))
                  .enlazar(5, arte[i % arte.size()])
                  .enlazar(6, QStringLiteral("generada, banco, prueba"));
              s.ejecutar();
              s.reiniciar();
          }
          c.ejecutar("COMMIT");
      }).waitForFinished();
}

class ContadorPintadas : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        pintadas += evento->type() == QEvent::Paint;
        return false;
    }
    int pintadas = 0;
};

// The library alone in its column, 288 x 843, over the generated catalog.
struct Escenario
{
    Escenario()
    {
        generarCatalogo(db);
        panel.resize(288, 843);
        panel.show();
        panel.rejilla()->viewport()->installEventFilter(&contador);
        // No scenes are generated: the first kind shows the empty state, no grid.
        QEventLoop bucle;
        while (panel.cargando())
            bucle.processEvents(QEventLoop::WaitForMoreEvents);
    }

    // Runs the event loop until the panel shows results and the grid has painted since.
    void esperarPintada()
    {
        contador.pintadas = 0;
        QEventLoop bucle;
        while (panel.cargando() || contador.pintadas == 0)
            bucle.processEvents(QEventLoop::WaitForMoreEvents);
    }

    void elegirTipo(int indice)
    {
        if (panel.tipo() == BibliotecaActivos::tipos()[std::size_t(indice)].clave)
            return;
        QTest::mouseClick(panel.pestanas()[std::size_t(indice)], Qt::LeftButton);
        esperarPintada();
    }

    void buscar(const QString &texto)
    {
        if (panel.buscador()->text() == texto)
            return;
        panel.buscador()->setText(texto);
        esperarPintada();
    }

    QTemporaryDir carpeta;
    BaseDatos db{carpeta.path()};
    EstadoEditor editor{db};
    RenderizadorSvg svg{recursosBanco()};
    BibliotecaActivos panel{editor, db, svg};
    ContadorPintadas contador;
};

Escenario *elEscenario = nullptr;

// The two texts typed in turn: each is one character away from the other and
// both list the 400 first objects, whose thumbnails stay warm.
const QString kTextos[] = {QStringLiteral("piez"), QStringLiteral("pieza")};

void tecleo(benchmark::State &state)
{
    Escenario &e = *elEscenario;
    e.elegirTipo(2);
    int i = 0;
    for (auto _ : state) {
        e.buscar(kTextos[i++ % 2]);
    }
    state.counters["listadas"] = double(e.panel.piezas().size());
}
BENCHMARK(tecleo)->Unit(benchmark::kMicrosecond);

// What the keystroke costs at least: the store's query of the same text.
void consultaActivos(benchmark::State &state)
{
    Escenario &e = *elEscenario;
    int i = 0;
    std::size_t listadas = 0;
    for (auto _ : state)
        listadas = e.db.activos(QStringLiteral("objeto"), kTextos[i++ % 2]).result().size();
    state.counters["listadas"] = double(listadas);
}
BENCHMARK(consultaActivos)->Unit(benchmark::kMicrosecond);

// A keystroke and the bare query of the same text alternated, so that both
// meet the machine in the same state (a shared machine drifts by half between
// seconds). Reports the median of each and of the pairs' ratios.
void tecleoFrenteAConsulta(benchmark::State &state)
{
    Escenario &e = *elEscenario;
    e.elegirTipo(2);
    Pares pares;
    int i = 0;
    for (auto _ : state) {
        const QString texto = kTextos[i++ % 2];
        const double tecla = 1000 * milisegundos([&] { e.buscar(texto); });
        const double consulta =
            1000 * milisegundos([&] { e.db.activos(QStringLiteral("objeto"), texto).waitForFinished(); });
        state.SetIterationTime(tecla / 1e6);
        pares.anotar(tecla, consulta);
    }
    pares.informar(state, "tecla_us", "consulta_us");
}
BENCHMARK(tecleoFrenteAConsulta)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

// Shows the characters with a cold thumbnail cache, from the objects.
void primeraVistaDeUnTipo(benchmark::State &state)
{
    Escenario &e = *elEscenario;
    RenderizadorSvg &svg = e.svg;
    e.buscar(QString());
    quint64 rasterizadas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.elegirTipo(2);
        svg.vaciar();
        const quint64 antes = svg.rasterizaciones();
        state.ResumeTiming();
        e.elegirTipo(1);
        rasterizadas += svg.rasterizaciones() - antes;
    }
    RejillaActivos *rejilla = e.panel.rejilla();
    int visibles = 0;
    for (int fila = 0; fila < rejilla->model()->rowCount(); ++fila)
        visibles += rejilla->visualRect(rejilla->model()->index(fila, 0)).intersects(rejilla->viewport()->rect());
    state.counters["listadas"] = double(e.panel.piezas().size());
    state.counters["celdas_a_la_vista"] = visibles;
    state.counters["rasterizadas"] = benchmark::Counter(double(rasterizadas) / state.iterations());
}
BENCHMARK(primeraVistaDeUnTipo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return correrConEscenario(argc, argv, elEscenario);
}
