#pragma once

#include "estado/estado_editor.h"

#include "carpeta_temporal.h"
#include "esperar.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

// An editor state over a store in a temporary folder, opened on a small board:
// 1 x 2 panels, the first with layers "a" (z 1) and "b" (z 3), the second empty.
// The store knows the heads of "ana" (stored out of order) and of "beto" (no neutral one).
class EntornoEditor : public ::testing::Test
{
protected:
    EntornoEditor()
    {
        db.ejecutar([](Almacen &a) {
              a.abrir().ejecutar("INSERT INTO cabezas (grupo, expresion, ruta) VALUES "
                                 "('ana', 'triste', 'assets/personajes/ana/triste.svg'), "
                                 "('ana', 'neutral', 'assets/personajes/ana/neutral.svg'), "
                                 "('ana', 'alegre', 'assets/personajes/ana/alegre.svg'), "
                                 "('beto', 'triste', 'assets/personajes/beto/triste.svg')");
          }).waitForFinished();
        abrir(tablero());
        avisos.clear();
    }

    static CapaPtr capa(const QString &id, double z, double x = 0.5)
    {
        auto c = std::make_shared<Capa>();
        c->id = id;
        c->ruta = QStringLiteral("assets/personajes/ana/pose_1.svg");
        c->z = z;
        c->x = x;
        return c;
    }

    static GuionPtr tablero()
    {
        const GuionPtr g = Guion::nuevo(QStringLiteral("Prueba"))->conDistribucion(1, 2);
        return g->conPanel(0, g->paneles[0]->copia({.capas = std::vector<CapaPtr>{capa("a", 1), capa("b", 3)}}));
    }

    static Activo activo(const QString &tipo, double ancho = 400, double alto = 200,
                         std::optional<QString> grupo = std::nullopt)
    {
        return {.id = QStringLiteral("act-") + tipo,
                .tipo = tipo,
                .nombre = QStringLiteral("Pieza"),
                .ruta = QStringLiteral("assets/") + tipo + QStringLiteral("/pieza.svg"),
                .grupo = grupo,
                .ancho = ancho,
                .alto = alto};
    }

    void abrir(GuionPtr g)
    {
        const std::exception_ptr error = esperarError(estado.abrir(std::move(g)));
        ASSERT_FALSE(error);
    }

    CapaPtr capaActiva(const QString &id) const { return EstadoEditor::capaEn(*estado.panelActivo(), id); }

    // The autosave as the event loop would run it, without waiting for the delay.
    void vencerTemporizador()
    {
        auto &temporizador = const_cast<QTimer &>(estado.temporizadorGuardado());
        ASSERT_TRUE(temporizador.isActive());
        temporizador.stop();
        QMetaObject::invokeMethod(&temporizador, "timeout");
    }

    // Runs the event loop for a while, as the program would, then waits until
    // the store has run every call made meanwhile.
    void dejarCorrer(int ms)
    {
        QElapsedTimer reloj;
        reloj.start();
        esperarQuePase(reloj, ms);
        esperarRespuestas(db);
    }

    int versiones() const
    {
        const QString id = estado.guion()->id;
        return db
            .ejecutar([id](Almacen &a) {
                Sentencia s = a.abrir().preparar("SELECT COUNT(*) FROM version WHERE proyecto_id = ?");
                s.enlazar(1, id);
                s.paso();
                return int(s.entero(0));
            })
            .result();
    }

    GuionPtr guardado() const { return db.cargar(estado.guion()->id).result(); }

    CarpetaTemporal tmp;
    mutable BaseDatos db{tmp.ruta()};
    EstadoEditor estado{db};
    QSignalSpy avisos{&estado, &EstadoEditor::cambiado};
};
