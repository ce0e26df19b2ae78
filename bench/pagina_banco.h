#pragma once

#include "datos/base_datos.h"
#include "editor/capa_item.h"
#include "editor/lienzo_panel.h"
#include "editor/pagina_editor.h"
#include "tema/renderizador_svg.h"

#include "tablero_banco.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <set>

// The editor page at 1440 x 900 on the stored benchmark board with
// capasPorPanel layers a panel, fully drawn once; it counts which canvases
// repaint. retoque, when given, changes the board before it is stored.
class PaginaBanco
{
public:
    using Retoque = std::function<GuionPtr(PaginaBanco &, GuionPtr)>;

    explicit PaginaBanco(int capasPorPanel, const Retoque &retoque = {})
    {
        GuionPtr g = tablero(capasPorPanel);
        if (retoque)
            g = retoque(*this, std::move(g));
        db.guardar(g).waitForFinished();
        pagina = std::make_unique<PaginaEditor>(
            QStringLiteral("guion-banco"), [] {}, db, svg);
        mostrarCargada(*pagina);
        for (int i = 0; i < kFilas * kColumnas; ++i)
            pagina->lienzo(i)->viewport()->installEventFilter(&contador);
    }

    class ContadorPintadas : public QObject
    {
    public:
        bool eventFilter(QObject *objeto, QEvent *evento) override
        {
            if (evento->type() == QEvent::Paint)
                pintados.insert(objeto);
            return false;
        }
        std::set<QObject *> pintados;
    };

    // A drag of a layer under way: the pointer pressed on its centre and moved once.
    struct Arrastre
    {
        QWidget *viewport;
        QPoint inicio;
    };

    Arrastre empezarArrastre(int panel, const QString &capa)
    {
        LienzoPanel *lienzo = pagina->lienzo(panel);
        const CapaItem *item = lienzo->capaItem(capa);
        const Arrastre a{lienzo->viewport(), lienzo->mapFromScene(item->mapToScene(item->boundingRect().center()))};
        QTest::mousePress(a.viewport, Qt::LeftButton, {}, a.inicio);
        QTest::mouseMove(a.viewport, a.inicio + QPoint(8, 0));
        QApplication::processEvents();
        return a;
    }

    // One frame per iteration: the pointer moves a few pixels back and forth
    // and the window repaints what changed; the drag ends with the run.
    void framesDeArrastre(benchmark::State &state, const Arrastre &a)
    {
        std::size_t pintados = 0;
        int frame = 0;
        for (auto _ : state) {
            contador.pintados.clear();
            const int dx = (frame++ % 2) ? -3 : 3;
            QTest::mouseMove(a.viewport, a.inicio + QPoint(8 + dx, dx));
            QApplication::processEvents();
            pintados += contador.pintados.size();
        }
        QTest::mouseRelease(a.viewport, Qt::LeftButton, {}, a.inicio);
        contarPaneles(state, pintados);
    }

    static void contarPaneles(benchmark::State &state, std::size_t pintados)
    {
        state.counters["paneles_por_frame"] = benchmark::Counter(double(pintados) / state.iterations());
    }

    QTemporaryDir carpeta;
    RenderizadorSvg svg{recursosBanco()};
    BaseDatos db{carpeta.path(), recursosBanco()};
    std::unique_ptr<PaginaEditor> pagina;
    ContadorPintadas contador;
};
