#pragma once

#include <QString>

// What a result code of SQLite means for the user, as a phrase to go inside a
// sentence ("No se pudo guardar: el disco está lleno"). A file that cannot be
// opened in a folder that cannot be written is named as the folder's fault:
// SQLite cannot create the file or its journal there.
QString motivoSqlite(int codigo, bool carpetaEscribible = true);

// The phrase as a sentence of its own: capital first, full stop last.
QString fraseCompleta(const QString &motivo);
