#include "zorbalin_app.h"

#include "arranque.h"
#include "datos/base_datos.h"
#include "inicio/lista_guiones.h"
#include "inicio/tarjeta_guion.h"
#include "tema/renderizador_svg.h"

#include "pares.h"
#include "plataforma_pruebas.h"
#include "recursos_banco.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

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

// Tells when a card has been painted anywhere in the application: the frame
// that shows the cards is the first one that paints one.
class VigiaTarjetas : public QObject
{
public:
    bool pintada = false;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Paint && qobject_cast<TarjetaGuion *>(objeto))
            pintada = true;
        return false;
    }
};

// From a cold store connection, through the program's own start-up, to the
// first frame of the home page; with hastaTarjetas, on to the frame that
// shows the stored storyboards' cards, as the event loop paints it.
int hijoZorbalin(const QString &carpeta, bool hastaTarjetas)
{
    BaseDatos db(carpeta, recursosBanco());
    prepararArranque(*qApp, db, recursosBanco());
    RenderizadorSvg svg(recursosBanco());
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(new ZorbalinApp(db, svg));
    ventana.resize(kVentana);
    if (!hastaTarjetas) {
        ventana.show();
        benchmark::DoNotOptimize(ventana.grab());
        return 0;
    }
    VigiaTarjetas vigia;
    qApp->installEventFilter(&vigia);
    ventana.show();
    procesarHasta([&] { return vigia.pintada; });
    qApp->removeEventFilter(&vigia);
    return 0;
}

// Wall time of one child start, in milliseconds.
double arrancarHijo(benchmark::State &state, const QStringList &argumentos)
{
    QElapsedTimer reloj;
    reloj.start();
    QProcess hijo;
    hijo.start(QCoreApplication::applicationFilePath(), argumentos);
    if (!hijo.waitForFinished(60000) || hijo.exitCode() != 0)
        state.SkipWithError("the child start failed");
    return reloj.nsecsElapsed() / 1e6;
}

// Our start and the bare window's, alternated, so both meet the machine in the
// same state (on a shared VM the bare start alone drifts by a third between
// minutes). Reports each start's median and the median of the pairs' ratios.
void compararConVentanaVacia(benchmark::State &state, const char *rol)
{
    const QStringList nuestro{QString::fromLatin1(rol), almacenCon(200).path()};
    const QStringList vacia{QString::fromLatin1(kRolVacia)};
    arrancarHijo(state, nuestro); // the first start of a new store file pays for its creation
    Pares pares;
    for (std::int64_t i = 0; auto _ : state) {
        // Which goes first alternates, so neither always follows the other's teardown.
        const bool propioPrimero = i++ % 2 == 0;
        const double antes = arrancarHijo(state, propioPrimero ? nuestro : vacia);
        const double despues = arrancarHijo(state, propioPrimero ? vacia : nuestro);
        const double propio = propioPrimero ? antes : despues;
        const double vacio = propioPrimero ? despues : antes;
        state.SetIterationTime(propio / 1000);
        pares.anotar(propio, vacio);
    }
    pares.informar(state, "propio_ms", "vacia_ms");
}

void BM_ArranqueHastaPrimerCuadro(benchmark::State &state)
{
    compararConVentanaVacia(state, kRolZorbalin);
}
BENCHMARK(BM_ArranqueHastaPrimerCuadro)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_ArranqueHastaTarjetas(benchmark::State &state)
{
    compararConVentanaVacia(state, kRolZorbalinTarjetas);
}
BENCHMARK(BM_ArranqueHastaTarjetas)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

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
    RenderizadorSvg svg(recursosBanco());
    ListaGuiones lista(svg);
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
    elegirPlataformaPruebas();
    QApplication app(argc, argv);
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
