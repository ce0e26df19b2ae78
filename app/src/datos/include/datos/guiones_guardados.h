#pragma once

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
// to `version`, where the newest saves of each storyboard are kept.
class GuionesGuardados
{
public:
    static constexpr int kVersionesConservadas = 24;

    struct Cargado
    {
        GuionPtr guion; // null when no storyboard has that id
        std::optional<QString> actualizado;
    };
    struct Guardado
    {
        QString actualizado;
        Conflicto conflicto = Conflicto::ninguno;
    };

    explicit GuionesGuardados(Conexion &db)
        : db_(db)
    {
    }

    // Most recently changed first. A damaged row is still listed, with fallbacks.
    std::vector<ResumenProyecto> proyectos();
    GuionPtr cargar(const QString &id) { return cargarConMarca(id).guion; }
    // The document with the row's `actualizado`, read together.
    Cargado cargarConMarca(const QString &id);
    // Writes the row, its version and the pruning in one commit. With visto,
    // the `actualizado` the caller last knew, a row changed or deleted by
    // someone else since is not lost silently: both are kept and the
    // conflict is returned.
    Guardado guardar(const Guion &guion, const std::optional<QString> &visto = std::nullopt);
    // Returns the row's new `actualizado`.
    QString renombrar(const QString &id, const QString &titulo);
    QString duplicar(const QString &id);
    void borrar(const QString &id);

private:
    Conexion &db_;
};
