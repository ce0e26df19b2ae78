#include "escritura_entera.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace {

[[noreturn]] void fallar(const QString &ruta, const QString &motivo)
{
    throw std::runtime_error(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(ruta), motivo).toStdString());
}

} // namespace

void escribirEntero(const QString &ruta, const QByteArray &bytes)
{
    QSaveFile archivo(ruta);
    // Unbuffered: a buffered write fails only while closing, where the save
    // file does not notice, and a cut-short file would take the old one's place.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fallar(ruta, archivo.errorString());
    // Without a commit the temporary file goes away with the object.
    if (archivo.write(bytes) != bytes.size())
        fallar(ruta, archivo.errorString());
    if (!archivo.commit())
        fallar(ruta, archivo.errorString());
}
