#pragma once

#include "datos/resumen_version.h"
#include "datos/sqlite.h"

#include <vector>

// What the history list shows of each kept version, copied into a small row
// of its own when the version is written, so that the list is read without
// the documents. The copies live in a table beside `version`, which keeps its
// columns and rows as they are: a store written before the table existed, or
// one that cannot be written, still lists every version from its document.
class ResumenesGuardados
{
public:
    explicit ResumenesGuardados(Conexion &db)
        : db_(db)
    {
    }

    // The table and the trigger that removes a version's summary with the
    // version; nothing when they are there already.
    static void crearTabla(Conexion &db);

    struct Lectura
    {
        // Every version of the storyboard, newest first; the ones without a
        // summary hold only their id.
        std::vector<ResumenVersion> versiones;
        // Their places in versiones.
        std::vector<std::size_t> sinResumen;
    };
    Lectura leer(const QString &proyectoId);

    // Keeps the summary of the version whose row id is resumen.id; nothing
    // when the store has no table for it.
    void guardar(const ResumenVersion &resumen);

private:
    Lectura leer(const char *sql, const QString &proyectoId);

    Conexion &db_;
};
