#include "arranque.h"

#include "datos/base_datos.h"
#include "tema/aplicar_tema.h"
#include "tema/tema.h"

#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Waits with the event loop running, so the system keeps seeing a live process.
template<typename T>
T esperar(QFuture<T> futuro)
{
    if (!futuro.isFinished()) {
        QFutureWatcher<T> vigia;
        QEventLoop bucle;
        QObject::connect(&vigia, &QFutureWatcherBase::finished, &bucle, &QEventLoop::quit);
        vigia.setFuture(futuro);
        if (!futuro.isFinished())
            bucle.exec();
    }
    return futuro.result();
}

// The toolkit's own texts (standard buttons, file dialog) in the program's
// language: from the "translations" folder beside the program where an
// installation for Windows carries them, otherwise from Qt's own.
void traducirQt(QApplication &app)
{
    auto *traductor = new QTranslator(&app);
    for (const QString &carpeta : {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (traductor->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"), carpeta)) {
            QApplication::installTranslator(traductor);
            return;
        }
    }
    delete traductor;
}

} // namespace

void nombrarPrograma(QApplication &app)
{
    app.setApplicationName(QStringLiteral("Zorbalin"));
    app.setOrganizationName(QStringLiteral("Zorbalin"));
    app.setApplicationDisplayName(QStringLiteral("Zorbalín"));
}

EstadoAlmacen prepararArranque(QApplication &app, BaseDatos &baseDatos, const Recursos &recursos)
{
    traducirQt(app);
    const QFuture<EstadoAlmacen> almacen = baseDatos.importarAlArrancar();
    prepararLetras(temaZorbalin(Brillo::claro), recursos);
    return esperar(almacen);
}

EstadoAlmacen empezarDeNuevo(BaseDatos &baseDatos)
{
    esperar(baseDatos.apartar());
    return esperar(baseDatos.importarAlArrancar());
}
