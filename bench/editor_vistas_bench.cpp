// Frame cost of dragging one layer on a full board drawn with the real art
// pack, with the SVG cache on and off in the same run, and how many panel
// canvases each drag frame repaints; what opening the largest board the
// store accepts costs; and the cost of one step of the inspector's rotation
// slider with the inspector shown and hidden.
#include "editor/deslizador.h"
#include "editor/inspector.h"
#include "editor/lienzo_panel.h"
#include "editor/pagina_editor.h"
#include "estado/estado_editor.h"
#include "tema/renderizador_svg.h"

#include "escenario_bench.h"
#include "pagina_banco.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>

namespace {

struct Escenario : PaginaBanco
{
    Escenario()
        : PaginaBanco(kCapasPorPanel)
    {
    }
};

// Made in main and gone before the application object is.
Escenario *elEscenario = nullptr;

Escenario &escenario()
{
    return *elEscenario;
}

// One frame: the pointer moves a few pixels while dragging the layer and the
// window repaints what changed.
void arrastreCapa(benchmark::State &state)
{
    Escenario &e = escenario();
    RenderizadorSvg &svg = e.svg;
    svg.fijarCacheActiva(state.range(0) != 0);
    const PaginaBanco::Arrastre arrastre = e.empezarArrastre(5, QStringLiteral("capa-12"));
    const quint64 rasterizadas = svg.rasterizaciones();
    e.framesDeArrastre(state, arrastre);
    state.counters["rasterizaciones_por_frame"] =
        benchmark::Counter(double(svg.rasterizaciones() - rasterizadas) / state.iterations());
    svg.fijarCacheActiva(true);
}
BENCHMARK(arrastreCapa)->ArgName("cache")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Opening an empty board of lado x lado panels, until the page has drawn it:
// the editor builds every panel's canvas, so the cost grows with the panels.
void abrirTablero(benchmark::State &state)
{
    const int lado = int(state.range(0));
    QTemporaryDir carpeta;
    BaseDatos db{carpeta.path()};
    RenderizadorSvg svg{recursosBanco()};
    const QString id = QStringLiteral("guion-lado");
    db.guardar(Guion::nuevo()->conDistribucion(lado, lado)->copia({.id = id})).waitForFinished();
    for (auto _ : state) {
        PaginaEditor pagina(
            id, [] {}, db, svg);
        mostrarCargada(pagina);
    }
}
BENCHMARK(abrirTablero)->ArgName("lado")->Arg(4)->Arg(Guion::kMaximoLado)->Unit(benchmark::kMillisecond);

// The slider gets its mouse events directly, so a hidden inspector (which
// keeps its place in the row) takes the same path up to the state change.
void raton(QSlider *slider, QEvent::Type tipo, QPoint punto)
{
    const Qt::MouseButtons botones = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent evento(tipo, punto, slider->mapToGlobal(punto), Qt::LeftButton, botones, Qt::NoModifier);
    QApplication::sendEvent(slider, &evento);
}

// One step of a drag of the "Rotación" slider of a selected layer: the event,
// the state change, the inspector's refresh and the repaint of what changed.
void arrastreRotacion(benchmark::State &state)
{
    Escenario &e = escenario();
    auto *inspector = e.pagina->findChild<Inspector *>();
    QSizePolicy politica = inspector->sizePolicy();
    politica.setRetainSizeWhenHidden(true);
    inspector->setSizePolicy(politica);
    inspector->show();
    e.pagina->editor().seleccionarPanel(5);
    e.pagina->editor().seleccionarCapa(QStringLiteral("capa-12"));
    QApplication::processEvents();
    QSlider *slider = nullptr;
    for (QSlider *s : inspector->findChildren<QSlider *>())
        if (s->accessibleName() == QStringLiteral("Rotación"))
            slider = s;
    inspector->setVisible(state.range(0) != 0);
    QApplication::processEvents();

    const QPoint inicio = qobject_cast<Deslizador *>(slider->parentWidget())->centroPulgar();
    raton(slider, QEvent::MouseButtonPress, inicio);
    int frame = 0;
    std::size_t panelesPintados = 0;
    for (auto _ : state) {
        e.contador.pintados.clear();
        const int dx = (frame++ % 2) ? -3 : 3;
        raton(slider, QEvent::MouseMove, inicio + QPoint(dx, 0));
        QApplication::processEvents();
        panelesPintados += e.contador.pintados.size();
    }
    raton(slider, QEvent::MouseButtonRelease, inicio);
    inspector->show();
    e.pagina->editor().deshacer();
    QApplication::processEvents();
    state.counters["paneles_por_frame"] = benchmark::Counter(double(panelesPintados) / state.iterations());
}
BENCHMARK(arrastreRotacion)->ArgName("inspector")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return correrConEscenario(argc, argv, elEscenario);
}
