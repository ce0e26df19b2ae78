/*
 * Checks the asynchronous side of the store: calls return futures at once, their work runs in the
 * order of the calls, and an exception reaches whoever waits for the result. The tests wait either
 * with co_await, as the coroutine does, or by blocking on the future.
 */
#include "datos/base_datos.h"

#include "carpeta_temporal.h"
#include "esperar.h"

#include <gtest/gtest.h>

#include <QCoroFuture>
#include <QCoroTask>
#include <QFile>

namespace {

// Runs a coroutine as the UI does and records how it ended.
QCoro::Task<void> tituloEnOrden(BaseDatos &db, GuionPtr g, std::vector<QString> *pasos)
{
    // This future is dropped, so the calls below find the row only because the save was queued
    // first.
    db.guardar(g);
    const QFuture<void> rename = db.renombrar(g->id, QStringLiteral("Segundo"));
    const GuionPtr leido = co_await db.cargar(g->id);
    // The load was queued after the rename, so once it resumes the coroutine the rename is
    // finished and the title read is "Segundo".
    pasos->push_back(rename.isFinished() ? QStringLiteral("renombrado") : QStringLiteral("pendiente"));
    pasos->push_back(leido->titulo);
    try {
        co_await db.duplicar(QStringLiteral("nadie"));
    } catch (const std::runtime_error &e) {
        pasos->push_back(QString::fromUtf8(e.what()));
    }
}

} // namespace

TEST(BaseDatosTest, LlamadasCorrenEnOrdenYLosErroresLleganAlQueEspera)
{
    CarpetaTemporal tmp;
    BaseDatos db(tmp.ruta());
    // Declared before the task, since the coroutine writes through a pointer to it.
    std::vector<QString> pasos;
    const QCoro::Task<void> tarea = tituloEnOrden(db, Guion::nuevo(QStringLiteral("Primero")), &pasos);
    esperar(tarea);
    ASSERT_TRUE(tarea.isReady());
    const std::vector<QString> esperado{QStringLiteral("renombrado"), QStringLiteral("Segundo"),
                                        QStringLiteral("No existe el guion nadie")};
    EXPECT_EQ(pasos, esperado);
}

TEST(BaseDatosTest, ElHiloDeLaInterfazNoSeBloquea)
{
    CarpetaTemporal tmp;
    BaseDatos db(tmp.ruta());
    // Holding the worker keeps every later call pending while the caller goes on.
    QPromise<void> soltar;
    QFuture<void> liberado = soltar.future();
    soltar.start();
    db.ejecutar([liberado](Almacen &) mutable { liberado.waitForFinished(); });
    const QFuture<std::vector<ResumenProyecto>> lista = db.proyectos();
    EXPECT_FALSE(lista.isFinished());
    // Has to come before result(): the listing waits behind the held call, so blocking here first
    // would leave both threads waiting forever.
    soltar.finish();
    EXPECT_TRUE(lista.result().empty());
}

TEST(BaseDatosTest, ErroresDeAperturaYDeSoloLectura)
{
    CarpetaTemporal tmp;
    tmp.escribir(QStringLiteral("zorbalin.db"), QByteArray(2048, 'z'));
    BaseDatos roto(tmp.ruta());
    EXPECT_THROW(roto.proyectos().result(), ErrorSqlite);
    EXPECT_THROW(roto.guardarAjuste(QStringLiteral("tema"), QStringLiteral("claro")).waitForFinished(), ErrorSqlite);

    CarpetaTemporal otra;
    {
        BaseDatos db(otra.ruta());
        // Waiting brings out any error of the save, and the end of the block closes this store
        // before the file's permissions change.
        db.guardar(Guion::nuevo(QStringLiteral("Intacto"))).waitForFinished();
    }
    const QString archivo = otra.archivo(QStringLiteral("zorbalin.db"));
    QFile::setPermissions(archivo, QFile::ReadOwner | QFile::ReadUser);
    BaseDatos soloLectura(otra.ruta());
    // Root ignores file permissions; the connection is then made read-only by SQLite itself.
    soloLectura.ejecutar([](Almacen &a) { a.abrir().ejecutar("PRAGMA query_only = 1"); });
    EXPECT_THROW(soloLectura.guardar(Guion::nuevo()).waitForFinished(), ErrorSqlite);
    EXPECT_THROW(soloLectura.guardarAjuste(QStringLiteral("tema"), QStringLiteral("claro")).waitForFinished(),
                 ErrorSqlite);
    // Refused writes must leave both the connection and the stored row usable for reading.
    const auto lista = soloLectura.proyectos().result();
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].titulo, QStringLiteral("Intacto"));
}
