/*
 * Keeps at most one name per version, in a table keyed by the version's id. crearTabla has to run
 * before the other methods, and after the version table exists, since its trigger hangs on that
 * table.
 */
#include "nombres_versiones.h"

#include "datos/resumen_version.h"

#include <stdexcept>

void NombresVersiones::crearTabla(Conexion &db)
{
    db.ejecutar("CREATE TABLE IF NOT EXISTS nombre_version (version_id INTEGER PRIMARY KEY, nombre TEXT NOT NULL)");
    db.ejecutar("CREATE TRIGGER IF NOT EXISTS nombre_version_borrado AFTER DELETE ON version "
                "BEGIN DELETE FROM nombre_version WHERE version_id = old.id; END");
}

void NombresVersiones::nombrar(std::int64_t versionId, const QString &nombre)
{
    // Cleaned first, so a refused name throws before any transaction starts.
    const QString limpio = nombreVersion(nombre);
    // One transaction spans the check and the write, so the version cannot vanish between them.
    Transaccion t(db_);
    Sentencia existe = db_.preparar("SELECT 1 FROM version WHERE id = ?");
    existe.enlazar(1, versionId);
    if (!existe.paso())
        throw std::runtime_error("Esta versión ya no se conserva");
    db_.preparar("INSERT OR REPLACE INTO nombre_version (version_id, nombre) VALUES (?, ?)")
        .enlazar(1, versionId)
        .enlazar(2, limpio)
        .ejecutar();
    t.confirmar();
}

void NombresVersiones::quitar(std::int64_t versionId)
{
    db_.preparar("DELETE FROM nombre_version WHERE version_id = ?").enlazar(1, versionId).ejecutar();
}
