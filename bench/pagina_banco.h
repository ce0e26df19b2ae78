#pragma once

#include "datos/base_datos.h"
#include "datos/recursos.h"
#include "editor/capa_widget.h"
#include "editor/lienzo_panel.h"
#include "editor/pagina_editor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>

// The editor page at 1440 x 900 on a stored 3 x 4 board drawn with the real
// art pack, every panel with a scene and `capasPorPanel` layers named
// "capa-0" upwards, fully drawn once; it counts which canvases repaint.
class PaginaBanco
{
public:
    static constexpr int kFilas = 3;
    static constexpr int kColumnas = 4;

    explicit PaginaBanco(int capasPorPanel)
    {
        db.guardar(tablero(capasPorPanel)).waitForFinished();
        pagina = std::make_unique<PaginaEditor>(QStringLiteral("guion-banco"), [] {}, db);
        pagina->resize(1440, 900);
        pagina->show();
        QEventLoop bucle;
        while (pagina->cargando())
            bucle.processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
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
        const CapaWidget *item = lienzo->capaWidget(capa);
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
    BaseDatos db{carpeta.path()};
    std::unique_ptr<PaginaEditor> pagina;
    ContadorPintadas contador;

private:
    // Every drawing of the pack below a folder, as resource paths.
    static QStringList arte(const QString &carpeta)
    {
        QStringList rutas;
        const QDir dir(raizRecursos() + QStringLiteral("/assets/") + carpeta);
        for (const QString &subcarpeta : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            for (const QString &archivo : QDir(dir.filePath(subcarpeta)).entryList({"*.svg"}, QDir::Files, QDir::Name))
                rutas << QStringLiteral("assets/%1/%2/%3").arg(carpeta, subcarpeta, archivo);
        for (const QString &archivo : dir.entryList({"*.svg"}, QDir::Files, QDir::Name))
            rutas << QStringLiteral("assets/%1/%2").arg(carpeta, archivo);
        return rutas;
    }

    static GuionPtr tablero(int capasPorPanel)
    {
        QStringList piezas = arte("personajes") + arte("objetos") + arte("globos");
        const QStringList escenas = arte("escenas");
        if (piezas.isEmpty() || escenas.isEmpty())
            qFatal("No art pack below %s", qPrintable(raizRecursos()));
        GuionPtr g = Guion::nuevo(QStringLiteral("Banco"))->conDistribucion(kFilas, kColumnas);
        g = g->copia({.id = QStringLiteral("guion-banco")});
        int n = 0;
        for (std::size_t p = 0; p < g->paneles.size(); ++p) {
            std::vector<CapaPtr> capas;
            for (int i = 0; i < capasPorPanel; ++i, ++n) {
                auto c = std::make_shared<Capa>();
                c->id = QStringLiteral("capa-%1").arg(i);
                c->ruta = piezas[n % piezas.size()];
                c->x = 0.1 + 0.8 * (i % 5) / 4.0;
                c->y = 0.2 + 0.6 * (i / 5 % 4) / 3.0;
                c->ancho = 0.22;
                c->alto = 0.35;
                c->z = i;
                c->rotacion = (i % 3 - 1) * 8;
                capas.push_back(std::move(c));
            }
            g = g->conPanel(p, g->paneles[p]->copia(
                                   {.fondoRuta = escenas[int(p) % escenas.size()], .capas = std::move(capas)}));
        }
        return g;
    }
};
