#pragma once

#include "datos/sqlite.h"

#include <QString>

#include <cstdint>

// The names the user gives to versions worth keeping. They live in a small
// table beside `version`, so that the history list reads them without the
// documents; a trigger removes a version's name with the version.
class NombresVersiones
{
public:
    explicit NombresVersiones(Conexion &db)
        : db_(db)
    {
    }

    // The table and its trigger; nothing when they are there already.
    static void crearTabla(Conexion &db);

    // Names the version, or renames it. Throws when the version is gone or
    // the name is not one nombreVersion accepts.
    void nombrar(std::int64_t versionId, const QString &nombre);
    // Makes the version an ordinary one again; nothing when it had no name.
    void quitar(std::int64_t versionId);

private:
    Conexion &db_;
};
