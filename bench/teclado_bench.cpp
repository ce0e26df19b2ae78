// One nudge of the selected layer by a held arrow key against one frame of a
// mouse drag of the same layer, in the same run, on a 3 x 4 board of 40
// layers a panel: from the event to the state change and the repaint of the
// one panel that changed.
#include "estado/estado_editor.h"

#include "escenario_bench.h"
#include "pagina_banco.h"

#include <benchmark/benchmark.h>

#include <QKeyEvent>

namespace {

constexpr int kCapasTeclado = 40;
constexpr int kPanel = 5;
// The top layer: a press on its centre reaches it and no other.
const QString kCapa = QStringLiteral("capa-39");
// A held key turns round now and then so the layer stays inside the panel.
constexpr int kPulsacionesPorSentido = 20;

struct Escenario : PaginaBanco
{
    Escenario()
        : PaginaBanco(kCapasTeclado)
    {
    }
};

Escenario *elEscenario = nullptr;

void flechaCapa(benchmark::State &state)
{
    Escenario &e = *elEscenario;
    LienzoPanel *lienzo = e.pagina->lienzo(kPanel);
    e.pagina->editor().seleccionarPanel(kPanel);
    e.pagina->editor().seleccionarCapa(kCapa);
    lienzo->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    std::size_t pintados = 0;
    int pulsacion = 0;
    for (auto _ : state) {
        e.contador.pintados.clear();
        const int enSentido = pulsacion % kPulsacionesPorSentido;
        const Qt::Key tecla = (pulsacion++ / kPulsacionesPorSentido) % 2 ? Qt::Key_Left : Qt::Key_Right;
        QKeyEvent pulsada(QEvent::KeyPress, tecla, Qt::NoModifier, QString(), enSentido > 0);
        QApplication::sendEvent(lienzo, &pulsada);
        if (enSentido == kPulsacionesPorSentido - 1) {
            QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier);
            QApplication::sendEvent(lienzo, &suelta);
        }
        QApplication::processEvents();
        pintados += e.contador.pintados.size();
    }
    PaginaBanco::contarPaneles(state, pintados);
}
BENCHMARK(flechaCapa)->Unit(benchmark::kMicrosecond);

void arrastreMismaCapa(benchmark::State &state)
{
    Escenario &e = *elEscenario;
    e.framesDeArrastre(state, e.empezarArrastre(kPanel, kCapa));
}
BENCHMARK(arrastreMismaCapa)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return correrConEscenario(argc, argv, elEscenario);
}
