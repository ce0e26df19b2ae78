#pragma once

#include <QByteArray>
#include <QString>

// What the user is told about a folder that refused a file, in their words;
// the system's own text, in the process's language, goes only to the log.
struct DestinoEscritura
{
    bool carpetaExiste = true;
    bool soloLectura = false;
    bool escribible = true;
    qint64 libre = -1; // bytes; negative when unknown
};

// The reason a write of `bytes` bytes failed there, as the user reads it.
QString motivoEnEspanol(const DestinoEscritura &destino, qint64 bytes);

// Writes the bytes to the path through a temporary file renamed over it
// once everything is on disk: a failure part-way leaves no partial file and
// any older file there as it was. Throws std::runtime_error with the path
// and a reason in Spanish.
void escribirEntero(const QString &ruta, const QByteArray &bytes);
