#include "programa_unico.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

constexpr int kPausaMs = 50;
// The folder is also looked at this often: a watch can fail without a word
// (too many watches, a file system that sends no news), and a start that
// found no answer would tell the user the program hangs.
constexpr int kSondeoMs = 2000;
constexpr QLatin1String kSufijoMensaje(".llegada");

QByteArray codificar(const QStringList &argumentos)
{
    return QJsonDocument(QJsonArray::fromStringList(argumentos)).toJson(QJsonDocument::Compact);
}

// Anything but an array of texts is no message; its other entries are dropped.
QStringList decodificar(const QByteArray &texto)
{
    QStringList argumentos;
    for (const QJsonValue &valor : QJsonDocument::fromJson(texto).array())
        if (valor.isString())
            argumentos << valor.toString();
    return argumentos;
}

} // namespace

ProgramaUnico::ProgramaUnico(const QString &rutaAlmacen, QObject *parent)
    : QObject(parent)
    , almacen_(rutaAlmacen)
    , buzon_(rutaAlmacen + QStringLiteral(".buzon"))
    , cerrojo_(rutaAlmacen + QStringLiteral(".cerrojo"))
{
    // Held for the program's whole life: age never makes the lock stale, only its owner's end.
    cerrojo_.setStaleLockTime(0);
    connect(&vigia_, &QFileSystemWatcher::directoryChanged, this, &ProgramaUnico::leerBuzon);
}

ProgramaUnico::Resultado ProgramaUnico::reclamar(const QStringList &argumentos)
{
    if (almacen_.isEmpty())
        return Resultado::primero;
    QDir().mkpath(QFileInfo(buzon_).path());
    const QDeadlineTimer plazo(kEsperaRespuestaMs);
    QString mensaje;
    for (;;) {
        // The holder may end while we wait: then the store is ours.
        if (cerrojo_.tryLock(0) || cerrojo_.error() != QLockFile::LockFailedError) {
            if (!mensaje.isEmpty())
                QFile::remove(mensaje);
            if (cerrojo_.isLocked())
                escucharBuzon();
            else
                qWarning().noquote() << "El archivo de datos queda sin cerrojo:" << cerrojo_.fileName();
            return Resultado::primero;
        }
        if (mensaje.isEmpty())
            mensaje = dejarMensaje(argumentos);
        else if (!QFile::exists(mensaje))
            return Resultado::entregado;
        if (plazo.hasExpired()) {
            QFile::remove(mensaje);
            return Resultado::sinRespuesta;
        }
        QThread::msleep(kPausaMs);
    }
}

// Written whole under its final name, so the holder never reads half a message.
QString ProgramaUnico::dejarMensaje(const QStringList &argumentos) const
{
#ifdef Q_OS_WIN
    // Windows lets a program come to the front only when the one in front allows it.
    AllowSetForegroundWindow(ASFW_ANY);
#endif
    QDir().mkpath(buzon_);
    const QString nombre = buzon_
        + QStringLiteral("/%1-%2").arg(QCoreApplication::applicationPid()).arg(QDateTime::currentMSecsSinceEpoch())
        + kSufijoMensaje;
    QSaveFile archivo(nombre);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(codificar(argumentos)) < 0 || !archivo.commit())
        return {};
    return nombre;
}

void ProgramaUnico::escucharBuzon()
{
    QDir().mkpath(buzon_);
    vigia_.addPath(buzon_);
    auto *sondeo = new QTimer(this);
    connect(sondeo, &QTimer::timeout, this, &ProgramaUnico::leerBuzon);
    sondeo->start(kSondeoMs);
    // Messages left before the watch began; read once whoever listens is connected.
    QTimer::singleShot(0, this, &ProgramaUnico::leerBuzon);
}

// Each message is removed before it is acted on: its sender ends as soon as it is gone.
void ProgramaUnico::leerBuzon()
{
    const QStringList mensajes = QDir(buzon_).entryList({QStringLiteral("*") + kSufijoMensaje}, QDir::Files);
    for (const QString &nombre : mensajes) {
        QFile archivo(QDir(buzon_).filePath(nombre));
        QByteArray texto;
        if (archivo.open(QIODevice::ReadOnly))
            texto = archivo.read(kMaximoMensaje);
        archivo.close();
        if (!archivo.remove())
            continue;
        emit otroArranque(decodificar(texto));
    }
}
