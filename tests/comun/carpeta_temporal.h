#pragma once

#include <QString>
#include <QTemporaryDir>

// A fresh folder per test, removed afterwards.
class CarpetaTemporal
{
public:
    QString ruta() const { return dir_.path(); }
    QString archivo(const QString &nombre) const { return dir_.filePath(nombre); }
    // Writes a text file below the folder, creating subfolders.
    void escribir(const QString &relativa, const QByteArray &contenido) const;

private:
    QTemporaryDir dir_;
};
