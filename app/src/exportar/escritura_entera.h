#pragma once

#include <QByteArray>
#include <QString>

// Writes the bytes to the path through a temporary file renamed over it
// once everything is on disk: a failure part-way leaves no partial file and
// any older file there as it was. Throws std::runtime_error with the
// system's reason.
void escribirEntero(const QString &ruta, const QByteArray &bytes);
