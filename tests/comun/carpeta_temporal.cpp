/*
 * Writes test files below the temporary folder, replacing earlier contents.
 */
#include "carpeta_temporal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void CarpetaTemporal::escribir(const QString &relativa, const QByteArray &contenido) const
{
    const QString ruta = archivo(relativa);
    // Opening a file does not create missing folders.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly))
        f.write(contenido);
}
