#pragma once

#include "datos/marca_tiempo.h"
#include "datos/resumen_proyecto.h"
#include "datos/sqlite.h"
#include "dominio/guion.h"

// What a save found in the row it replaced, against the row's `actualizado`
// as the saver last read or wrote it.
enum class Conflicto {
    ninguno,
    cambiadoFuera, // someone else saved the row since: their document was kept as a version
    borradoFuera, // someone else deleted the row since: the save brought it back
};

// The stored storyboards: one row each in `proyecto`, and every save appended
// to `version`, where each save thins out the storyboard's older versions
// (versiones_sobrantes.h).
class GuionesGuardados
{
public:
    struct Cargado
    {
        GuionPtr guion; // null when no storyboard has that id
        std::optional<QString> actualizado;
    };
    struct Guardado
    {
        QString actualizado; // empty when no row was written
        Conflicto conflicto = Conflicto::ninguno;
        std::int64_t version = 0; // the row id of the version kept
    };

    explicit GuionesGuardados(Conexion &db, Reloj reloj = std::chrono::system_clock::now)
        : db_(db)
        , reloj_(std::move(reloj))
    {
    }

    // Most recently changed first. A damaged row is still listed, with fallbacks.
    std::vector<ResumenProyecto> proyectos();
    GuionPtr cargar(const QString &id) { return cargarConMarca(id).guion; }
    // The document with the row's `actualizado`, read together.
    Cargado cargarConMarca(const QString &id);
    // Writes the row, its version and the thinning in one commit. With visto,
    // the `actualizado` the caller last knew, a row changed or deleted by
    // someone else since is not lost silently: both are kept and the
    // conflict is returned.
    Guardado guardar(const Guion &guion, const std::optional<QString> &visto = std::nullopt);
    // Keeps what the storyboard is now under a name: its newest version when
    // that holds this very document and has no name yet (no row written),
    // else a new save as guardar.
    Guardado guardarConNombre(const Guion &guion, const QString &nombre,
                              const std::optional<QString> &visto = std::nullopt);
    // Returns the row's new `actualizado`.
    QString renombrar(const QString &id, const QString &titulo);
    QString duplicar(const QString &id);
    void borrar(const QString &id);

private:
    // Writes the row and a new version, names it when nombre is set, and
    // thins out the older versions.
    Guardado escribir(const Guion &guion, const std::string &datos, const QString &nombre,
                      const std::optional<QString> &visto);
    void podar(const QString &proyectoId, std::chrono::system_clock::time_point ahora);

    Conexion &db_;
    Reloj reloj_;
};
