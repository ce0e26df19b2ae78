#pragma once

#include "datos/resumen_proyecto.h"
#include "datos/sqlite.h"
#include "dominio/guion.h"

// The stored storyboards: one row each in `proyecto`, and every save appended
// to `version`, where the newest saves of each storyboard are kept.
class GuionesGuardados
{
public:
    static constexpr int kVersionesConservadas = 24;

    explicit GuionesGuardados(Conexion &db)
        : db_(db)
    {
    }

    // Most recently changed first. A damaged row is still listed, with fallbacks.
    std::vector<ResumenProyecto> proyectos();
    GuionPtr cargar(const QString &id);
    void guardar(const Guion &guion);
    void renombrar(const QString &id, const QString &titulo);
    QString duplicar(const QString &id);
    void borrar(const QString &id);

private:
    Conexion &db_;
};
