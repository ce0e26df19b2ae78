#include "arranque.h"

#include "datos/base_datos.h"
#include "tema/aplicar_tema.h"
#include "tema/tema.h"

#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>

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

} // namespace

void prepararArranque(QApplication &app, BaseDatos &baseDatos)
{
    app.setApplicationName(QStringLiteral("Zorbalin"));
    app.setOrganizationName(QStringLiteral("Zorbalin"));
    app.setApplicationDisplayName(QStringLiteral("Zorbalín"));
    const QFuture<int> catalogo = baseDatos.sincronizarCatalogo();
    prepararLetras(temaZorbalin(Brillo::claro));
    esperar(catalogo);
}
