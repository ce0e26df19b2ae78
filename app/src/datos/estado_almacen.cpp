#include "datos/estado_almacen.h"

#include "datos/almacen.h"
#include "datos/importador_catalogo.h"

#include <sqlite3.h>

namespace {

bool esIlegible(const ErrorSqlite &e)
{
    const int codigo = e.codigo() & 0xff;
    return codigo == SQLITE_NOTADB || codigo == SQLITE_CORRUPT;
}

EstadoAlmacen ilegible(const QString &ruta, const ErrorSqlite &e)
{
    return {EstadoAlmacen::Uso::ilegible, {}, QString::fromStdString(e.detalle()), ruta};
}

} // namespace

EstadoAlmacen importarAlArrancar(Almacen &almacen, const Recursos &recursos)
{
    EstadoAlmacen estado;
    estado.ruta = almacen.ruta();
    try {
        Conexion &db = almacen.abrir();
        ImportadorCatalogo(db, recursos).sincronizar();
        // The import may have found nothing to write; a change undone at once
        // still needs the file, its folder and some space to be writable.
        const std::int64_t version = db.userVersion();
        Transaccion prueba(db);
        db.fijarUserVersion(version);
    } catch (const ErrorSqlite &fallo) {
        if (esIlegible(fallo))
            return ilegible(estado.ruta, fallo);
        estado.uso = EstadoAlmacen::Uso::soloLectura;
        estado.motivo = fallo.motivo();
        estado.detalle = QString::fromStdString(fallo.detalle());
    }
    // A truncated file can take the import and still have lost its storyboards.
    try {
        almacen.abrir().preparar("SELECT COUNT(*) FROM proyecto").paso();
    } catch (const ErrorSqlite &lectura) {
        if (!esIlegible(lectura))
            throw;
        return ilegible(estado.ruta, lectura);
    }
    return estado;
}
