/*
 * Words an SQLite result code as a Spanish fragment, without capital or full stop, that fits
 * inside a longer message; fraseCompleta turns such a fragment into a sentence of its own.
 */
#include "datos/motivo_sqlite.h"

#include <sqlite3.h>

QString motivoSqlite(int codigo, bool carpetaEscribible)
{
    // The low byte of an extended code is its primary code. The read-only folder needs the whole
    // code and must be tested first, or the switch would blame the file.
    if (codigo == SQLITE_READONLY_DIRECTORY || ((codigo & 0xff) == SQLITE_CANTOPEN && !carpetaEscribible))
        return QStringLiteral("la carpeta del archivo de datos es de solo lectura");
    switch (codigo & 0xff) {
    case SQLITE_READONLY: return QStringLiteral("el archivo de datos es de solo lectura");
    case SQLITE_CANTOPEN: return QStringLiteral("no se puede abrir el archivo de datos");
    case SQLITE_FULL: return QStringLiteral("el disco está lleno");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("otro programa está usando el archivo de datos");
    case SQLITE_PERM:
    case SQLITE_AUTH: return QStringLiteral("no hay permiso para usar el archivo de datos");
    case SQLITE_IOERR: return QStringLiteral("el disco no permitió leer o escribir el archivo de datos");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return QStringLiteral("el archivo de datos está dañado");
    case SQLITE_NOMEM: return QStringLiteral("no queda memoria libre");
    default: return QStringLiteral("el archivo de datos dio un error inesperado");
    }
}

QString fraseCompleta(const QString &motivo)
{
    // front needs at least one character, and an empty reason should not become a lone full stop.
    if (motivo.isEmpty())
        return motivo;
    return motivo.front().toUpper() + motivo.mid(1) + QLatin1Char('.');
}
