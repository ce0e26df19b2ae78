#include "datos/estado_almacen.h"

#include "datos/almacen.h"
#include "datos/esquema.h"
#include "datos/importador_catalogo.h"

#include <sqlite3.h>

namespace {

QString motivoSinEscritura(const ErrorSqlite &e)
{
    if (e.codigo() == SQLITE_READONLY_DIRECTORY)
        return QStringLiteral("la carpeta del archivo de datos es de solo lectura");
    switch (e.codigo() & 0xff) {
    case SQLITE_READONLY: return QStringLiteral("el archivo de datos es de solo lectura");
    case SQLITE_FULL: return QStringLiteral("el disco está lleno");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("otro programa está usando el archivo de datos");
    default: return QStringLiteral("no se puede escribir en el archivo de datos");
    }
}

EstadoAlmacen sinEscribir(EstadoAlmacen estado, const EstadoEsquema &esquema)
{
    estado.uso = EstadoAlmacen::Uso::soloLectura;
    if (esquema.uso == EstadoEsquema::Uso::masNuevo) {
        estado.motivo = QStringLiteral("el archivo de datos fue creado con una versión más nueva de Zorbalín");
    } else if (esquema.fallo) {
        estado.motivo = motivoSinEscritura(*esquema.fallo);
        estado.detalle = QString::fromUtf8(esquema.fallo->what());
    }
    return estado;
}

EstadoAlmacen ilegible(const QString &ruta, const ErrorSqlite &e)
{
    return {EstadoAlmacen::Uso::ilegible, {}, QString::fromUtf8(e.what()), ruta};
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
            db.fijarUserVersion(db.userVersion());
        }
    } catch (const ErrorSqlite &fallo) {
        if (esIlegible(fallo))
            return ilegible(estado.ruta, fallo);
        estado.uso = EstadoAlmacen::Uso::soloLectura;
        estado.motivo = motivoSinEscritura(fallo);
        estado.detalle = QString::fromUtf8(fallo.what());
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
