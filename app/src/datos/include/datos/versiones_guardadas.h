#pragma once

#include "datos/resumen_version.h"
#include "datos/sqlite.h"
#include "dominio/guion.h"

// The kept saves of one storyboard, read back for the history list; writing
// and pruning them is GuionesGuardados' business.
class VersionesGuardadas
{
public:
    explicit VersionesGuardadas(Conexion &db)
        : db_(db)
    {
    }

    // Newest first. A damaged version is still listed, with fallbacks.
    std::vector<ResumenVersion> versiones(const QString &proyectoId);
    // Throws when the version is gone or its document cannot be read.
    GuionPtr cargar(std::int64_t versionId);
    // A named version is kept until its name is removed (nombre_version.h).
    void nombrar(std::int64_t versionId, const QString &nombre);
    void quitarNombre(std::int64_t versionId);

private:
    Conexion &db_;
};
