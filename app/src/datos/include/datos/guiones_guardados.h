#pragma once

#include "datos/marca_tiempo.h"
#include "datos/resumen_proyecto.h"
#include "datos/sqlite.h"
#include "dominio/guion.h"

// The stored storyboards: one row each in `proyecto`, and every save appended
// to `version`, where each save thins out the storyboard's older versions
// (versiones_sobrantes.h).
class GuionesGuardados
{
public:
    explicit GuionesGuardados(Conexion &db, Reloj reloj = std::chrono::system_clock::now)
        : db_(db)
        , reloj_(std::move(reloj))
    {
    }

    // Most recently changed first. A damaged row is still listed, with fallbacks.
    std::vector<ResumenProyecto> proyectos();
    GuionPtr cargar(const QString &id);
    void guardar(const Guion &guion);
    // Keeps what the storyboard is now under a name: its newest version when
    // that holds this very document and has no name yet, else a new save.
    // Returns the named version's row id.
    std::int64_t guardarConNombre(const Guion &guion, const QString &nombre);
    void renombrar(const QString &id, const QString &titulo);
    QString duplicar(const QString &id);
    void borrar(const QString &id);

private:
    // Writes the row and a new version, names it when nombre is set, and
    // thins out the older versions; the new version's row id.
    std::int64_t escribir(const Guion &guion, const std::string &datos, const QString &nombre);
    void podar(const QString &proyectoId, std::chrono::system_clock::time_point ahora);

    Conexion &db_;
    Reloj reloj_;
};
