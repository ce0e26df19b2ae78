#include "zorbalin_app.h"

#include "arranque.h"
#include "datos/base_datos.h"
#include "datos/recursos.h"
#include "inicio/lista_guiones.h"
#include "inicio/tarjeta_guion.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

const QSize kVentana(1440, 900);

const QStringList kEscenas{
    QStringLiteral("assets/escenas/patio-colegio.svg"), QStringLiteral("assets/escenas/bosque-encantado.svg"),
    QStringLiteral("assets/escenas/sala-estar.svg"),    QStringLiteral("assets/escenas/biblioteca.svg"),
    QStringLiteral("assets/escenas/playa.svg"),         QStringLiteral("assets/escenas/aula.svg"),
};

void procesarHasta(const std::function<bool()> &listo)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!listo() && reloj.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

GuionPtr guionConFondos(int semilla)
{
    GuionPtr g = Guion::nuevo(QStringLiteral("Guion %1").arg(semilla));
    for (int i = 0; i < 6; ++i)
        g = g->conPanel(i, g->paneles[i]->copia({.fondoRuta = kEscenas[(semilla + i) % kEscenas.size()]}));
    return g;
}

// A store with stored storyboards, shared by the iterations like a user's real file.
QTemporaryDir &almacenCon(int guiones)
{
    static QTemporaryDir dir;
    static bool lleno = false;
    if (!lleno) {
        BaseDatos db(dir.path());
        for (int i = 0; i < guiones; ++i)
            db.guardar(guionConFondos(i));
        db.proyectos().waitForFinished();
        lleno = true;
    }
    return dir;
}

// The harness starts itself as a child in one of two roles, so both starts
// pay the same process, toolkit and teardown costs.
constexpr const char *kRolZorbalin = "--primer-cuadro-zorbalin";
constexpr const char *kRolZorbalinTarjetas = "--tarjetas-zorbalin";
constexpr const char *kRolVacia = "--primer-cuadro-vacia";

int hijoVentanaVacia()
{
    QWidget ventana;
    ventana.resize(kVentana);
    ventana.show();
    benchmark::DoNotOptimize(ventana.grab());
    return 0;
}

// From a cold store connection, through the program's own start-up, to the
// first frame of the home page; with hastaTarjetas, on to the frame that shows
// the stored storyboards' cards.
int hijoZorbalin(const QString &carpeta, bool hastaTarjetas)
{
    BaseDatos db(carpeta);
    prepararArranque(*qApp, db);
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    capa->setContentsMargins(0, 0, 0, 0);
    auto *raiz = new ZorbalinApp(db);
    capa->addWidget(raiz);
    ventana.resize(kVentana);
    ventana.show();
    if (hastaTarjetas) {
        procesarHasta([&] {
            auto *lista = raiz->findChild<ListaGuiones *>();
            return lista && lista->tarjeta(0);
        });
    }
    benchmark::DoNotOptimize(ventana.grab());
    return 0;
}

void arrancarHijo(benchmark::State &state, const QStringList &argumentos)
{
    for (auto _ : state) {
        QProcess hijo;
        hijo.start(QCoreApplication::applicationFilePath(), argumentos);
        if (!hijo.waitForFinished(60000) || hijo.exitCode() != 0)
            state.SkipWithError("the child start failed");
    }
}

void BM_ArranqueHastaPrimerCuadro(benchmark::State &state)
{
    arrancarHijo(state, {QString::fromLatin1(kRolZorbalin), almacenCon(200).path()});
}
BENCHMARK(BM_ArranqueHastaPrimerCuadro)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArranqueHastaTarjetas(benchmark::State &state)
{
    arrancarHijo(state, {QString::fromLatin1(kRolZorbalinTarjetas), almacenCon(200).path()});
}
BENCHMARK(BM_ArranqueHastaTarjetas)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VentanaVaciaHastaPrimerCuadro(benchmark::State &state)
{
    arrancarHijo(state, {QString::fromLatin1(kRolVacia)});
}
BENCHMARK(BM_VentanaVaciaHastaPrimerCuadro)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of the grid of a thousand cards after scrolling by one row.
void BM_DesplazarRejilla(benchmark::State &state)
{
    std::vector<ResumenProyecto> resumenes;
    for (int i = 0; i < 1000; ++i) {
        ResumenProyecto r;
        r.id = QStringLiteral("guion-%1").arg(i);
        r.titulo = QStringLiteral("Guion %1").arg(i);
        r.actualizado = QStringLiteral("2026-12-15T10:00:00.000");
        r.casillas = 6;
        for (int k = 0; k < 6; ++k)
            r.fondos.push_back(kEscenas[(i + k) % kEscenas.size()]);
        resumenes.push_back(std::move(r));
    }
    ListaGuiones lista(temaZorbalin(Brillo::claro));
    lista.setProyectos(resumenes);
    lista.resize(kVentana.width(), kVentana.height() - 69);
    lista.show();
    benchmark::DoNotOptimize(lista.grab());
    QScrollBar *barra = lista.verticalScrollBar();
    const int paso = 208 + ListaGuiones::kHueco;
    for (auto _ : state) {
        const int siguiente = barra->value() + paso;
        barra->setValue(siguiente > barra->maximum() ? 0 : siguiente);
        benchmark::DoNotOptimize(lista.viewport()->grab());
    }
}
BENCHMARK(BM_DesplazarRejilla)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fijarRaizRecursos(QStringLiteral(ZORBALIN_DATOS));
    if (argc >= 2 && qstrcmp(argv[1], kRolVacia) == 0)
        return hijoVentanaVacia();
    if (argc >= 3 && qstrcmp(argv[1], kRolZorbalin) == 0)
        return hijoZorbalin(QString::fromLocal8Bit(argv[2]), false);
    if (argc >= 3 && qstrcmp(argv[1], kRolZorbalinTarjetas) == 0)
        return hijoZorbalin(QString::fromLocal8Bit(argv[2]), true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
