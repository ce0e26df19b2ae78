// Frame cost of dragging one layer on a full board drawn with the real art
// pack, with the SVG cache on and off in the same run, and how many panel
// canvases each drag frame repaints; what opening the largest board the
// store accepts costs; and the cost of one step of the inspector's rotation
// slider with the inspector shown and hidden; opening the documents
// that once froze it; and what fitting balloon text to its balloon costs
// a keystroke and an opening.
#include "editor/deslizador.h"
#include "editor/editor_texto.h"
#include "editor/inspector.h"
#include "editor/lienzo_panel.h"
#include "editor/pagina_editor.h"
#include "editor/textos_ajustados.h"
#include "estado/estado_editor.h"
#include "tema/renderizador_svg.h"

#include "escenario_bench.h"
#include "pagina_banco.h"
#include "pares.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>
#include <vector>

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
    svg.setCacheActiva(state.range(0) != 0);
    const PaginaBanco::Arrastre arrastre = e.empezarArrastre(5, QStringLiteral("capa-12"));
    const quint64 rasterizadas = svg.rasterizaciones();
    e.framesDeArrastre(state, arrastre);
    state.counters["rasterizaciones_por_frame"] =
        benchmark::Counter(double(svg.rasterizaciones() - rasterizadas) / state.iterations());
    svg.setCacheActiva(true);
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

// The stored documents that once froze the editor for minutes, as another
// program could have written them: six balloons of 200,000 words (0), 5,000
// layers on one panel (1), a balloon with text size 100,000 (2). Opening one
// until the page has drawn it, and the longest the interface stayed blocked
// meanwhile, seen as the largest gap between the ticks of a 5 ms timer.
GuionPtr guionDesmedido(int caso)
{
    const GuionPtr g = Guion::nuevo()->copia({.id = QStringLiteral("guion-desmedido")});
    const auto bocadillo = [](QString texto, double tam) {
        auto capa = std::make_shared<Capa>();
        capa->id = Capa::nuevoId(QStringLiteral("txt"));
        capa->tipo = TipoCapa::bocadillo;
        capa->ruta = QStringLiteral("assets/globos/redondo.svg");
        capa->ancho = 0.5;
        capa->alto = 0.3;
        capa->texto = std::move(texto);
        capa->tamTexto = tam;
        return CapaPtr(capa);
    };
    std::vector<CapaPtr> capas;
    if (caso == 0) {
        const QString palabras = QStringLiteral("palabra ").repeated(200000);
        for (int i = 0; i < 6; ++i)
            capas.push_back(bocadillo(palabras, 20));
    } else if (caso == 1) {
        for (int i = 0; i < 5000; ++i)
            capas.push_back(bocadillo(QString::number(i), 20));
    } else {
        capas.push_back(bocadillo(QStringLiteral("¡Hola!"), 100000));
    }
    return g->conPanel(0, g->paneles[0]->copia({.capas = std::move(capas)}));
}

void abrirGuionDesmedido(benchmark::State &state)
{
    QTemporaryDir carpeta;
    BaseDatos db{carpeta.path()};
    RenderizadorSvg svg{recursosBanco()};
    const GuionPtr guion = guionDesmedido(int(state.range(0)));
    db.guardar(guion).waitForFinished();
    qint64 bloqueoMaximo = 0;
    for (auto _ : state) {
        QElapsedTimer reloj;
        QTimer latido;
        latido.setInterval(5);
        QObject::connect(&latido, &QTimer::timeout, [&] { bloqueoMaximo = std::max(bloqueoMaximo, reloj.restart()); });
        reloj.start();
        latido.start();
        PaginaEditor pagina(
            guion->id, [] {}, db, svg);
        mostrarCargada(pagina);
        bloqueoMaximo = std::max(bloqueoMaximo, reloj.elapsed());
    }
    state.counters["bloqueo_maximo_ms"] = double(bloqueoMaximo);
}
BENCHMARK(abrirGuionDesmedido)->ArgName("caso")->DenseRange(0, 2)->Iterations(3)->Unit(benchmark::kMillisecond);

// A storyboard of filas x columnas panels with `bocadillos` balloons spread over
// them, each saying `texto` in a box of `caja` (fractions of its panel).
GuionPtr guionConBocadillos(int filas, int columnas, int bocadillos, const QString &texto, QSizeF caja = {0.62, 0.31})
{
    GuionPtr g = Guion::nuevo()->conDistribucion(filas, columnas)->copia({.id = QStringLiteral("guion-globos")});
    std::vector<std::vector<CapaPtr>> porPanel(g->paneles.size());
    for (int i = 0; i < bocadillos; ++i) {
        auto capa = std::make_shared<Capa>();
        capa->id = QStringLiteral("txt-%1").arg(i);
        capa->tipo = TipoCapa::bocadillo;
        capa->ruta = QStringLiteral("assets/globos/redondo.svg");
        capa->x = bocadillos == 1 ? 0.5 : 0.3 + 0.1 * (i % 4);
        capa->y = bocadillos == 1 ? 0.5 : 0.25 + 0.15 * (i % 4);
        capa->ancho = caja.width();
        capa->alto = caja.height();
        // Each balloon says its own words, as in a real storyboard: a text
        // laid out once must not serve them all.
        capa->texto = bocadillos == 1 ? texto : texto.mid(i % texto.size()) + texto.left(i % texto.size());
        porPanel[std::size_t(i) % porPanel.size()].push_back(capa);
    }
    for (std::size_t i = 0; i < porPanel.size(); ++i)
        g = g->conPanel(i, g->paneles[i]->copia({.capas = std::move(porPanel[i])}));
    return g;
}

const QString kTextoCorto = QStringLiteral("¡Hola!");
// 300 characters: more than a balloon of the usual size holds at its chosen size.
const QString kTextoLargo =
    QStringLiteral("¿Has visto lo que ha pasado en el patio esta mañana? ").repeated(6).left(300);

// One keystroke in the in-place editor of the balloon of a one-panel board,
// until the panel is drawn again: a letter and its deletion in turn, so the
// text keeps its length. 300 characters in a balloon where they fit at once
// (0), the same in a balloon of the usual size, which grows and sets them
// smaller (1), and a short text (2).
void teclaEnBocadillo(benchmark::State &state)
{
    QTemporaryDir carpeta;
    BaseDatos db{carpeta.path()};
    RenderizadorSvg svg{recursosBanco()};
    const int caso = int(state.range(0));
    const GuionPtr guion = guionConBocadillos(1, 1, 1, caso == 2 ? kTextoCorto : kTextoLargo,
                                              caso == 0 ? QSizeF(0.95, 0.9) : QSizeF(0.4, 0.2));
    db.guardar(guion).waitForFinished();
    PaginaEditor pagina(
        guion->id, [] {}, db, svg);
    mostrarCargada(pagina);
    const QString id = QStringLiteral("txt-0");
    pagina.editor().seleccionarPanel(0);
    pagina.editor().empezarEdicionTexto(id);
    QApplication::processEvents();
    LienzoPanel *lienzo = pagina.lienzo(0);
    QTextCursor fin = lienzo->capaItem(id)->editorTexto()->textCursor();
    fin.movePosition(QTextCursor::End);
    lienzo->capaItem(id)->editorTexto()->setTextCursor(fin);
    int tecla = 0;
    for (auto _ : state) {
        // The two texts typed in turn would otherwise be laid out once and then found.
        TextosAjustados::olvidar();
        QTest::keyClick(lienzo->viewport(), (tecla++ % 2) ? Qt::Key_Backspace : Qt::Key_A);
        QApplication::processEvents();
    }
    const CapaItem *item = lienzo->capaItem(id);
    state.counters["letra_px"] = item->ajuste().tamLetra;
    state.counters["crece"] = item->ajuste().altoCaja / (item->vista().capa->alto * item->vista().panel.height());
}
BENCHMARK(teclaEnBocadillo)->ArgName("caso")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Opening a 12-panel storyboard with 40 balloons until the page has drawn it:
// short texts (largo 0), or 300 characters each, which every balloon must fit
// (1). The first opening in the program (primera 1) lays every text out; an
// opening again finds them laid out.
void abrirGuionConBocadillos(benchmark::State &state)
{
    QTemporaryDir carpeta;
    BaseDatos db{carpeta.path()};
    RenderizadorSvg svg{recursosBanco()};
    const GuionPtr guion = guionConBocadillos(3, 4, 40, state.range(0) ? kTextoLargo : kTextoCorto);
    db.guardar(guion).waitForFinished();
    for (auto _ : state) {
        if (state.range(1))
            TextosAjustados::olvidar();
        PaginaEditor pagina(
            guion->id, [] {}, db, svg);
        mostrarCargada(pagina);
    }
}
BENCHMARK(abrirGuionConBocadillos)
    ->ArgNames({"largo", "primera"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// A drag of the "Rotación" slider of a selected layer, held from its
// construction to its end; the inspector keeps its place in the row when hidden.
class DragRotacion
{
public:
    explicit DragRotacion(Escenario &e)
        : e_(e)
        , inspector_(e.pagina->findChild<Inspector *>())
    {
        QSizePolicy politica = inspector_->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        inspector_->setSizePolicy(politica);
        inspector_->show();
        e.pagina->editor().seleccionarPanel(5);
        e.pagina->editor().seleccionarCapa(QStringLiteral("capa-12"));
        QApplication::processEvents();
        for (QSlider *s : inspector_->findChildren<QSlider *>())
            if (s->accessibleName() == QStringLiteral("Rotación"))
                slider_ = s;
        inicio_ = qobject_cast<Deslizador *>(slider_->parentWidget())->centroPulgar();
        raton(QEvent::MouseButtonPress, inicio_);
    }

    ~DragRotacion()
    {
        raton(QEvent::MouseButtonRelease, inicio_);
        inspector_->show();
        e_.pagina->editor().deshacer();
        QApplication::processEvents();
    }

    void mostrarInspector(bool visible)
    {
        inspector_->setVisible(visible);
        QApplication::processEvents();
    }

    // One step: the event, the state change, the inspector's refresh and
    // the repaint of what changed. Returns the panels painted.
    std::size_t paso()
    {
        e_.contador.pintados.clear();
        const int dx = (pasos_++ % 2) ? -3 : 3;
        raton(QEvent::MouseMove, inicio_ + QPoint(dx, 0));
        QApplication::processEvents();
        return e_.contador.pintados.size();
    }

private:
    // The slider gets its mouse events directly, so a hidden inspector takes
    // the same path up to the state change.
    void raton(QEvent::Type tipo, QPoint punto)
    {
        const Qt::MouseButtons botones = tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent evento(tipo, punto, slider_->mapToGlobal(punto), Qt::LeftButton, botones, Qt::NoModifier);
        QApplication::sendEvent(slider_, &evento);
    }

    Escenario &e_;
    Inspector *inspector_;
    QSlider *slider_ = nullptr;
    QPoint inicio_;
    int pasos_ = 0;
};

void arrastreRotacion(benchmark::State &state)
{
    DragRotacion arrastre(escenario());
    arrastre.mostrarInspector(state.range(0) != 0);
    std::size_t panelesPintados = 0;
    for (auto _ : state)
        panelesPintados += arrastre.paso();
    state.counters["paneles_por_frame"] = benchmark::Counter(double(panelesPintados) / state.iterations());
}
BENCHMARK(arrastreRotacion)->ArgName("inspector")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same steps in blocks with the inspector shown and hidden in turn, so
// both meet the machine in the same state (a shared machine drifts by half
// between seconds). Reports the median step of each and the median of the
// blocks' ratios; an iteration is one shown block and one hidden block.
void arrastreRotacionAlternado(benchmark::State &state)
{
    constexpr int kPasosPorBloque = 40;
    DragRotacion arrastre(escenario());
    const auto bloque = [&arrastre](bool visible) {
        arrastre.mostrarInspector(visible);
        arrastre.paso(); // the first step after showing catches up
        std::vector<double> pasos;
        for (int i = 0; i < kPasosPorBloque; ++i) {
            pasos.push_back(1000 * milisegundos([&arrastre] { arrastre.paso(); }));
        }
        return mediana(pasos);
    };
    Pares pares;
    for (auto _ : state) {
        const double mostrado = bloque(true);
        const double oculto = bloque(false);
        state.SetIterationTime(mostrado / 1e6);
        pares.anotar(mostrado, oculto);
    }
    pares.informar(state, "mostrado_us", "oculto_us");
}
BENCHMARK(arrastreRotacionAlternado)->UseManualTime()->Iterations(60)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return correrConEscenario(argc, argv, elEscenario);
}
