#pragma once

#include "datos/almacen.h"
#include "datos/resumen_proyecto.h"
#include "datos/trabajador.h"
#include "dominio/guion.h"

#include <QFuture>

// The application's one gateway to its database. Every operation runs on a
// single worker thread that owns the connection, in the order it was called;
// results and errors come back through the returned future (await it with
// co_await from the UI thread).
class BaseDatos
{
public:
    // An empty folder means the per-user application-support folder.
    explicit BaseDatos(QString carpeta = {});
    ~BaseDatos();

    // The instance of the run; never destroyed, so its connection stays open.
    static BaseDatos &instancia();

    QFuture<std::optional<QString>> ajuste(QString clave);
    QFuture<void> guardarAjuste(QString clave, QString valor);

    QFuture<std::vector<ResumenProyecto>> proyectos();
    // A null pointer when no storyboard has that id.
    QFuture<GuionPtr> cargar(QString id);
    QFuture<void> guardar(GuionPtr guion);
    QFuture<void> renombrar(QString id, QString titulo);
    QFuture<QString> duplicar(QString id);
    QFuture<void> borrar(QString id);

    // Runs f(Almacen &) on the worker, after every call made before it.
    template<typename F>
    auto ejecutar(F f)
    {
        return trabajador_.enviar([this, f = std::move(f)]() mutable { return f(*almacen_); });
    }

private:
    std::unique_ptr<Almacen> almacen_;
    Trabajador trabajador_;
};
