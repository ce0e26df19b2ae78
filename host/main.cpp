#include "arranque.h"
#include "engine_window.h"
#include "guardia_cierre.h"

#include "datos/base_datos.h"

#include <QApplication>
#include <QMessageBox>
#include <QSessionManager>

namespace {

int fallarArranque(const QString &motivo)
{
    QMessageBox caja(QMessageBox::Critical, QStringLiteral("Zorbalín"),
                     QStringLiteral("Zorbalín no pudo arrancar."), QMessageBox::Close);
    caja.setInformativeText(motivo);
    caja.exec();
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BaseDatos &baseDatos = BaseDatos::instancia();
    try {
        prepararArranque(app, baseDatos);
    } catch (const std::exception &e) {
        return fallarArranque(QString::fromUtf8(e.what()));
    }

    EngineWindow ventana(baseDatos);
    if (!ventana.create(QStringLiteral("Zorbalín"), QPoint(10, 10), QSize(1440, 900)))
        return 1;
    ventana.setQuitOnClose(true);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, ventana.guardia(),
                     [&ventana](QSessionManager &sesion) { ventana.guardia()->terminarSesion(sesion); });
    ventana.show();
    const int codigo = app.exec();
    baseDatos.detener();
    return codigo;
}
