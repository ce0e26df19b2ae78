#include "datos/estado_almacen.h"

#include "datos/almacen.h"
#include "datos/esquema.h"
#include "datos/importador_catalogo.h"

#include <sqlite3.h>

namespace {

EstadoAlmacen sinEscribir(EstadoAlmacen estado, const EstadoEsquema &esquema)
{
    estado.uso = EstadoAlmacen::Uso::soloLectura;
    if (esquema.uso == EstadoEsquema::Uso::masNuevo) {
        estado.motivo = QStringLiteral("el archivo de datos fue creado con una versión más nueva de Zorbalín");
    } else if (esquema.fallo) {
        estado.motivo = esquema.fallo->motivo();
        estado.detalle = QString::fromStdString(esquema.fallo->detalle());
    }
    return estado;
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
        // A schema that refused to change: the import would only meet the same refusal.
        if (const EstadoEsquema &esquema = almacen.esquema(); esquema.uso != EstadoEsquema::Uso::alDia) {
            estado = sinEscribir(estado, esquema);
        } else {
            ImportadorCatalogo(db, recursos).sincronizar();
            // The import may have found nothing to write; a change undone at once
            // still needs the file, its folder and some space to be writable.
            Transaccion prueba(db);
            db.setUserVersion(db.userVersion());
        }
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
