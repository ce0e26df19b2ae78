#include "exportar/escritura_entera.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <stdexcept>

namespace {

// Looked at after the failure: the folder and the disk say why in terms a
// user can act on, on every system alike.
DestinoEscritura examinar(const QString &ruta)
{
    const QFileInfo archivo(ruta);
    const QFileInfo carpeta(archivo.absolutePath());
    DestinoEscritura destino;
    destino.carpetaExiste = carpeta.isDir();
    if (!destino.carpetaExiste)
        return destino;
    const QStorageInfo disco(carpeta.absoluteFilePath());
    destino.soloLectura = disco.isValid() && disco.isReadOnly();
    destino.escribible = carpeta.isWritable() && (!archivo.exists() || archivo.isWritable());
    destino.libre = disco.isValid() ? disco.bytesAvailable() : -1;
    return destino;
}

[[noreturn]] void fallar(const QString &ruta, qint64 bytes, const QString &motivoSistema)
{
    qWarning().noquote()
        << QStringLiteral("No se pudo escribir %1: %2").arg(QDir::toNativeSeparators(ruta), motivoSistema);
    const QString motivo = motivoEnEspanol(examinar(ruta), bytes);
    throw std::runtime_error(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(ruta), motivo).toStdString());
}

} // namespace

QString motivoEnEspanol(const DestinoEscritura &destino, qint64 bytes)
{
    if (!destino.carpetaExiste)
        return QCoreApplication::translate("escribirEntero", "la carpeta no existe.");
    if (destino.soloLectura)
        return QCoreApplication::translate("escribirEntero", "el disco es de solo lectura.");
    if (!destino.escribible)
        return QCoreApplication::translate("escribirEntero", "no tienes permiso para escribir en esa carpeta.");
    if (destino.libre >= 0 && destino.libre < bytes)
        return QCoreApplication::translate("escribirEntero", "no queda espacio suficiente en el disco.");
    return QCoreApplication::translate("escribirEntero", "no se pudo escribir el archivo.");
}

void escribirEntero(const QString &ruta, const QByteArray &bytes)
{
    QSaveFile archivo(ruta);
    // Unbuffered: a buffered write fails only while closing, where the save
    // file does not notice, and a cut-short file would take the old one's place.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fallar(ruta, bytes.size(), archivo.errorString());
    // Without a commit the temporary file goes away with the object.
    if (archivo.write(bytes) != bytes.size())
        fallar(ruta, bytes.size(), archivo.errorString());
    if (!archivo.commit())
        fallar(ruta, bytes.size(), archivo.errorString());
}
