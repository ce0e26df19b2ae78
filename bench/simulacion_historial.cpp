// A month of use, simulated with a clock the program moves: a storyboard of
// 12 panels x 10 layers saved every 2 s for 8 hours a day, for 30 days (or the
// days given as the first argument). Prints the store's size and what the
// history keeps at the end of each day.
//
//   build/bench/simulacion_historial [días]

#include "datos/almacen.h"
#include "datos/guiones_guardados.h"
#include "dominio/guion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

GuionPtr guionDeDiezCapas()
{
    GuionPtr g = Guion::nuevo(QStringLiteral("Un mes de trabajo"))->conDistribucion(3, 4);
    for (std::size_t p = 0; p < g->paneles.size(); ++p) {
        std::vector<CapaPtr> capas;
        for (int c = 0; c < 10; ++c) {
            auto capa = std::make_shared<Capa>();
            capa->id = Capa::nuevoId(QStringLiteral("per"));
            capa->tipo = c % 3 == 0 ? TipoCapa::personaje : (c % 3 == 1 ? TipoCapa::objeto : TipoCapa::bocadillo);
            capa->ruta = QStringLiteral("assets/personajes/nina/pose_0%1.svg").arg(c % 6 + 1);
            capa->activoId = QStringLiteral("nina-0%1").arg(c % 6 + 1);
            capa->texto = capa->tipo == TipoCapa::bocadillo ? QStringLiteral("¡Mira! No son luciérnagas…") : QString();
            capa->nombre = QStringLiteral("nina · pose 0%1").arg(c % 6 + 1);
            capa->z = c + 1;
            capas.push_back(std::move(capa));
        }
        g = g->conPanel(p,
                        g->paneles[p]->copia({.fondoRuta = QStringLiteral("assets/escenas/bosque-%1.svg").arg(p),
                                              .capas = std::move(capas),
                                              .nota = QStringLiteral("Plano general del bosque.")}));
    }
    return g;
}

// The storyboard after the n-th edit: one layer moved a little, as dragging does.
GuionPtr editado(const GuionPtr &g, int n)
{
    const std::size_t p = std::size_t(n) % g->paneles.size();
    const PanelPtr &panel = g->paneles[p];
    std::vector<CapaPtr> capas = panel->capas;
    auto capa = std::make_shared<Capa>(*capas[std::size_t(n / 12) % capas.size()]);
    capa->x = 0.05 + 0.9 * double(n % 1000) / 1000.0;
    capas[std::size_t(n / 12) % capas.size()] = capa;
    return g->conPanel(p, panel->copia({.capas = std::move(capas)}));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int dias = argc > 1 ? std::atoi(argv[1]) : 30;
    QTemporaryDir carpeta;
    Almacen almacen(carpeta.path());
    Conexion &db = almacen.abrir();
    // The size does not depend on when the disk is told to sync; the run's length does.
    db.ejecutar("PRAGMA synchronous = OFF");

    using namespace std::chrono;
    const QDateTime primerDia(QDate::currentDate().addDays(-dias), QTime(9, 0));
    system_clock::time_point ahora(milliseconds(primerDia.toMSecsSinceEpoch()));
    GuionesGuardados guiones(db, [&ahora] { return ahora; });
    GuionPtr g = guionDeDiezCapas();
    constexpr int kGuardadosPorDia = 8 * 3600 / 2;
    std::printf("documento: %zu bytes\n", g->aTexto().size());
    for (int dia = 0; dia < dias; ++dia) {
        const system_clock::time_point manana = ahora;
        for (int i = 0; i < kGuardadosPorDia; ++i) {
            g = editado(g, dia * kGuardadosPorDia + i);
            guiones.guardar(*g);
            ahora += seconds(2);
        }
        ahora = manana + hours(24);
        Sentencia cuenta = db.preparar("SELECT COUNT(*) FROM version");
        cuenta.paso();
        std::printf("día %2d: %lld versiones, %.1f MB\n", dia + 1, static_cast<long long>(cuenta.entero(0)),
                    double(QFileInfo(almacen.ruta()).size()) / 1e6);
        std::fflush(stdout);
    }
    return 0;
}
