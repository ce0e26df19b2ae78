#include "ventana_error_arranque.h"

#include "datos/estado_almacen.h"

#include <QDir>
#include <QPushButton>

VentanaErrorArranque::VentanaErrorArranque(const EstadoAlmacen &ilegible, QWidget *parent)
    : QMessageBox(parent)
{
    apartar_ = addButton(QStringLiteral("Apartar y empezar de nuevo"), QMessageBox::AcceptRole);
    preparar(QStringLiteral("No se puede leer el archivo de datos."),
             QStringLiteral("Zorbalín guarda tus guiones en el archivo\n%1\ny ese archivo está dañado o no es "
                            "un archivo de datos de Zorbalín.\n\nPuedes apartarlo y empezar con un archivo vacío: "
                            "se le cambia el nombre añadiendo la fecha de hoy y no se borra nada.")
                 .arg(QDir::toNativeSeparators(ilegible.ruta)),
             ilegible.detalle);
}

VentanaErrorArranque::VentanaErrorArranque(const QString &ruta, const QString &detalle, QWidget *parent)
    : QMessageBox(parent)
{
    preparar(QStringLiteral("Zorbalín no pudo arrancar."),
             ruta.isEmpty()
                 ? QStringLiteral("No se pudo preparar el archivo de datos.")
                 : QStringLiteral("No se pudo preparar el archivo de datos\n%1").arg(QDir::toNativeSeparators(ruta)),
             detalle);
}

VentanaErrorArranque::VentanaErrorArranque(const FaltanRecursos &faltan, QWidget *parent)
    : QMessageBox(parent)
{
    preparar(QStringLiteral("Zorbalín no pudo arrancar."),
             QStringLiteral("Falta la carpeta de recursos del programa\n%1\n\nVuelve a instalar Zorbalín.")
                 .arg(QDir::toNativeSeparators(faltan.raiz)),
             QString());
}

void VentanaErrorArranque::preparar(const QString &titulo, const QString &explicacion, const QString &detalle)
{
    setIcon(QMessageBox::Critical);
    setWindowTitle(QStringLiteral("Zorbalín"));
    setTextFormat(Qt::PlainText);
    setText(titulo);
    setInformativeText(explicacion);
    setDetailedText(detalle);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton *cerrar = addButton(QStringLiteral("Cerrar"), QMessageBox::RejectRole);
    setDefaultButton(cerrar);
    setEscapeButton(cerrar);
}
