#pragma once

#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>
#include <QStringList>

// One program per store. The first start claims the store with a lock file
// beside it and watches a mailbox folder beside it too; a later start leaves
// its arguments there and ends once the first one has taken them, so two
// programs never write the same storyboards. A lock left by a program that
// was killed is taken over: the lock file names its owner's process, and a
// process that is gone holds nothing. Files rather than a local socket: the
// toolkit's network module is not part of every build, its core is.
class ProgramaUnico : public QObject
{
    Q_OBJECT

public:
    enum class Resultado {
        primero, // this program has the store (or nothing can be locked there, so nothing written either)
        entregado, // the program that has the store took the arguments
        sinRespuesta, // the store is held, but its program took nothing within kEsperaRespuestaMs
    };
    static constexpr int kEsperaRespuestaMs = 10000;
    // A mailbox message is a command line, never more.
    static constexpr qint64 kMaximoMensaje = 256 * 1024;

    // rutaAlmacen: the database file; none (no data folder) claims nothing.
    explicit ProgramaUnico(const QString &rutaAlmacen, QObject *parent = nullptr);

    // Claims the store for this process, or hands argumentos to the process that holds it.
    Resultado reclamar(const QStringList &argumentos);

signals:
    // Another start on this store handed over its arguments.
    void otroArranque(const QStringList &argumentos);

private:
    QString dejarMensaje(const QStringList &argumentos) const;
    void escucharBuzon();
    void leerBuzon();

    QString almacen_;
    QString buzon_;
    QLockFile cerrojo_;
    QFileSystemWatcher vigia_;
};
