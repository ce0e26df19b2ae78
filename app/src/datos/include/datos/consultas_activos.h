#pragma once

#include "datos/activo.h"
#include "datos/cabezas.h"
#include "datos/sqlite.h"

#include <QStringList>

#include <vector>

// The read-only queries of the art library on an open connection.
// Every value is bound as a parameter; none is spliced into the SQL.
class ConsultasActivos
{
public:
    static constexpr int kLimitePorDefecto = 400;

    explicit ConsultasActivos(Conexion &db)
        : db_(db)
    {
    }

    // The pieces of one kind, ordered by category and name, at most `limite`.
    // A non-blank q keeps the pieces whose name, tags or category contain it
    // (lower-cased; % and _ in q act as LIKE wildcards, as the Part says).
    std::vector<Activo> activos(const QString &tipo, const QString &q = {}, int limite = kLimitePorDefecto);
    // Distinct categories of one kind, sorted.
    QStringList categorias(const QString &tipo);
    int totalActivos();
    CabezasPorGrupo cabezasPorGrupo();

private:
    Conexion &db_;
};
