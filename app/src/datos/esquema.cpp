#include "datos/esquema.h"

#include "datos/imagenes_usuario.h"
#include "nombres_versiones.h"
#include "resumenes_guardados.h"

#include <sqlite3.h>

#include <array>

namespace {

void crearTablas(Conexion &db)
{
    constexpr std::array kCreacion{
        "CREATE TABLE activos (id TEXT PRIMARY KEY, tipo TEXT, categoria TEXT, nombre TEXT, ruta TEXT, "
        "etiquetas TEXT, grupo TEXT, ancho REAL, alto REAL)",
        "CREATE INDEX idx_activos_tipo ON activos (tipo, categoria)",
        "CREATE TABLE cabezas (grupo TEXT, expresion TEXT, ruta TEXT, PRIMARY KEY (grupo, expresion))",
        "CREATE TABLE proyecto (id TEXT PRIMARY KEY, titulo TEXT, sinopsis TEXT, filas INTEGER, columnas INTEGER, "
        "datos TEXT, creado TEXT, actualizado TEXT)",
        "CREATE TABLE version (id INTEGER PRIMARY KEY AUTOINCREMENT, proyecto_id TEXT, datos TEXT, creada TEXT)",
        "CREATE INDEX idx_version_proyecto ON version (proyecto_id)",
    };
    for (const char *sql : kCreacion)
        db.ejecutar(sql);
}

// Builds that knew nothing of versions rewrote any other number as 1, so
// every step after the first meets files it has already changed: each one
// tolerates its own work being there.
constexpr std::array kMigraciones{
    Migracion{1, crearTablas},
    Migracion{2, ResumenesGuardados::crearTabla},
    Migracion{3, NombresVersiones::crearTabla},
    Migracion{4, ImagenesUsuario::crearTabla},
};

void soloLectura(Conexion &db)
{
    db.ejecutar("PRAGMA query_only = 1");
}

} // namespace

bool esIlegible(const ErrorSqlite &e)
{
    const int codigo = e.codigo() & 0xff;
    return codigo == SQLITE_NOTADB || codigo == SQLITE_CORRUPT;
}

std::span<const Migracion> migraciones()
{
    return kMigraciones;
}

EstadoEsquema prepararEsquema(Conexion &db, std::span<const Migracion> pasos)
{
    const std::int64_t version = db.userVersion();
    const int conocida = pasos.empty() ? 0 : pasos.back().version;
    if (version == conocida)
        return {};
    if (version > conocida) {
        soloLectura(db);
        return {EstadoEsquema::Uso::masNuevo};
    }
    try {
        Transaccion t(db, true);
        for (const Migracion &paso : pasos)
            if (paso.version > version)
                paso.aplicar(db);
        db.setUserVersion(conocida);
        t.confirmar();
    } catch (const ErrorSqlite &fallo) {
        // An empty file has nothing to show; a damaged one is reported as such.
        if (version == 0 || esIlegible(fallo))
            throw;
        soloLectura(db);
        return {EstadoEsquema::Uso::sinMigrar, fallo};
    }
    return {};
}
