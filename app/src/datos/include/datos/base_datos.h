#pragma once

#include "datos/activo.h"
#include "datos/almacen.h"
#include "datos/cabezas.h"
#include "datos/estado_almacen.h"
#include "datos/guiones_guardados.h"
#include "datos/imagenes_usuario.h"
#include "datos/resumen_proyecto.h"
#include "datos/resumen_version.h"
#include "datos/trabajador.h"
#include "dominio/guion.h"
#include "recursos/recursos.h"

#include <QFuture>
#include <QStringList>

#include <vector>

// The application's one gateway to its database. Every operation runs on a
// single worker thread that owns the connection, in the order it was called;
// results and errors come back through the returned future (await it with
// co_await from the UI thread).
class BaseDatos
{
public:
    // An empty folder means the per-user application-support folder; the
    // resources hold the art pack the catalog import reads. The program's
    // entry makes the one store of the run and hands it to whoever needs it.
    explicit BaseDatos(QString carpeta = {}, Recursos recursos = {});
    ~BaseDatos();

    QFuture<std::optional<QString>> ajuste(QString clave);
    QFuture<void> guardarAjuste(QString clave, QString valor);

    QFuture<std::vector<ResumenProyecto>> proyectos();
    // A null pointer when no storyboard has that id.
    QFuture<GuionPtr> cargar(QString id);
    // A row this store read or wrote before is checked first: when another
    // program changed or deleted it since, both are kept and the conflict is
    // returned (GuionesGuardados::guardar).
    QFuture<Conflicto> guardar(GuionPtr guion);
    QFuture<void> renombrar(QString id, QString titulo);
    QFuture<QString> duplicar(QString id);
    QFuture<void> borrar(QString id);
    // The kept versions of a storyboard, newest first, and one of them by its row id.
    QFuture<std::vector<ResumenVersion>> versiones(QString id);
    QFuture<GuionPtr> cargarVersion(std::int64_t versionId);
    // Keeps the storyboard as it is under a name (GuionesGuardados::guardarConNombre); the version's row id.
    QFuture<std::int64_t> guardarConNombre(GuionPtr guion, QString nombre);
    QFuture<void> quitarNombre(std::int64_t versionId);

    // Indexes the art pack of the resources (recursos.h); the number of
    // pieces written. Entries with wrong types or unsafe paths are skipped.
    QFuture<int> sincronizarCatalogo();
    // The import as start-up runs it: a store that cannot be written still opens (estado_almacen.h).
    QFuture<EstadoAlmacen> importarAlArrancar();
    // Sets the database file aside under a dated name (Almacen::apartar); the next call starts an empty store.
    QFuture<QString> apartar();
    // The database file; safe from any thread.
    QString ruta() const { return almacen_->ruta(); }
    QFuture<std::vector<Activo>> activos(QString tipo, QString q = {}, int limite = 400);
    QFuture<QStringList> categorias(QString tipo);
    QFuture<int> totalActivos();
    QFuture<CabezasPorGrupo> cabezasPorGrupo();

    // The pictures the user imported (imagenes_usuario.h).
    QFuture<ImagenesUsuario::Guardada> guardarImagen(ImagenUsuario imagen);
    QFuture<std::vector<ImagenUsuario>> imagenes(QString q = {});
    QFuture<std::optional<QByteArray>> datosImagen(QString hash);
    QFuture<void> renombrarImagen(QString hash, QString nombre);
    QFuture<void> quitarImagen(QString hash);

    // Finishes once every call made before it has run: what ends the program
    // waits for it, so no write is cut off.
    QFuture<void> esperarPendientes();
    // Runs what is queued, then closes the connection; the end of the
    // program's orderly exit. A later call opens it again.
    void detener();

    // Runs f(Almacen &) on the worker, after every call made before it.
    template<typename F>
    auto ejecutar(F f)
    {
        return trabajador_.enviar([this, f = std::move(f)]() mutable { return f(*almacen_); });
    }

private:
    std::unique_ptr<Almacen> almacen_;
    const Recursos recursos_;
    Trabajador trabajador_;
};
