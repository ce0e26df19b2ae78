/*
 * Sums up in one short line how a saved version differs from the one before. The cases go from the
 * most decisive to the least: damaged, nothing to compare with, same fingerprint, and then the
 * differences in title, grid and layers.
 */
#include "editor/cambios_version.h"

#include <QStringList>

#include <cstdlib>

namespace {

QString cuenta(int n, const QString &una, const QString &varias)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? una : varias);
}

// The sign picks the word and the size is shown without it: -1 gives «1 capa menos». Callers pass
// only nonzero changes.
QString diferencia(int cambio, const QString &una, const QString &varias)
{
    return cuenta(std::abs(cambio), una, varias) + (cambio > 0 ? QStringLiteral(" más") : QStringLiteral(" menos"));
}

QString contenido(const ResumenVersion &v)
{
    return cuenta(v.casillas(), QStringLiteral("casilla"), QStringLiteral("casillas")) + QStringLiteral(" · ")
        + cuenta(v.capas, QStringLiteral("capa"), QStringLiteral("capas"));
}

// Going from 6 cells to 8 gives «2 casillas más»; a new shape with the same count is told by its
// rows and columns.
QString distribucion(const ResumenVersion &v, const ResumenVersion &anterior)
{
    if (v.casillas() != anterior.casillas())
        return diferencia(v.casillas() - anterior.casillas(), QStringLiteral("casilla"), QStringLiteral("casillas"));
    return QStringLiteral("Distribución %1 × %2").arg(v.filas).arg(v.columnas);
}

} // namespace

QString cambiosDeVersion(const ResumenVersion &version, const ResumenVersion *anterior)
{
    if (!version.legible)
        return QStringLiteral("Versión dañada");
    if (!anterior || !anterior->legible)
        return contenido(version);
    if (version.huella == anterior->huella)
        return QStringLiteral("Sin cambios");
    QStringList partes;
    if (version.titulo != anterior->titulo)
        partes << QStringLiteral("Título «%1»").arg(version.titulo);
    if (version.filas != anterior->filas || version.columnas != anterior->columnas)
        partes << distribucion(version, *anterior);
    if (version.capas != anterior->capas)
        partes << diferencia(version.capas - anterior->capas, QStringLiteral("capa"), QStringLiteral("capas"));
    // The fingerprints differ but nothing compared above does.
    return partes.isEmpty() ? QStringLiteral("Retoques") : partes.join(QStringLiteral(" · "));
}
