// The presentation's step to the next panel, until that panel is drawn on
// screen, against drawing that panel's canvas alone at the same size: the
// 3 x 4 board of the benchmarks with 40 layers a panel.
#include "datos/base_datos.h"
#include "editor/lienzo_panel.h"
#include "editor/presentacion.h"
#include "estado/estado_editor.h"
#include "tema/renderizador_svg.h"

#include "escenario_bench.h"
#include "tablero_banco.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

constexpr int kCapas = 40;
constexpr int kPaneles = kFilas * kColumnas;
const QSize kPantalla(1600, 1000);

class DialogoNulo : public DialogoGuardar
{
public:
    std::optional<QString> pedirRuta(QWidget *, const TipoArchivo &, const QString &) override { return {}; }
};

struct Escenario
{
    Escenario()
    {
        db.guardar(tablero(kCapas)).waitForFinished();
        pagina = std::make_unique<PaginaEditor>(
            QStringLiteral("guion-banco"), [] {}, db, svg, dialogo);
        mostrarCargada(*pagina);
        forma = double(pagina->lienzo(0)->width()) / pagina->lienzo(0)->height();
        presentacion = new Presentacion(pagina->editor(), svg, forma, pagina.get());
        presentacion->resize(kPantalla);
        presentacion->show();
        // Every panel drawn once: the art is rasterised at this size from then on.
        for (int i = 0; i < kPaneles; ++i) {
            presentacion->ir(i);
            presentacion->repaint();
        }
    }

    QTemporaryDir carpeta;
    BaseDatos db{carpeta.path(), recursosBanco()};
    RenderizadorSvg svg{recursosBanco()};
    DialogoNulo dialogo;
    std::unique_ptr<PaginaEditor> pagina;
    double forma = 1;
    Presentacion *presentacion = nullptr;
};

Escenario *elEscenario = nullptr;

void pasoPresentacion(benchmark::State &state)
{
    Presentacion &p = *elEscenario->presentacion;
    for (auto _ : state) {
        if (p.actual() + 1 >= kPaneles)
            p.ir(0);
        else
            p.siguiente();
        p.repaint(p.zonaDePaso());
    }
}
BENCHMARK(pasoPresentacion)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: a canvas of the next panel made, placed where the presentation
// puts it and drawn, in a bare window of the same size.
void pisoLienzo(benchmark::State &state)
{
    Escenario &e = *elEscenario;
    QWidget ventana;
    ventana.resize(kPantalla);
    ventana.show();
    const QRect marco = e.presentacion->marcoPanel();
    LienzoPanel *lienzo = nullptr;
    int indice = 0;
    for (auto _ : state) {
        delete lienzo;
        lienzo = new LienzoPanel(e.pagina->editor(), e.svg, indice, false, &ventana);
        lienzo->setGeometry(marco);
        lienzo->show();
        lienzo->repaint();
        indice = (indice + 1) % kPaneles;
    }
}
BENCHMARK(pisoLienzo)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return correrConEscenario(argc, argv, elEscenario);
}
