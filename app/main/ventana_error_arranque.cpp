/*
 * Builds the message box for a failed start, with one constructor for each kind of cause. Each
 * constructor composes its texts and hands them to preparar(), which sets the common look and adds
 * the closing button as both the default and the Escape answer. The constructor for an unreadable
 * store first adds a second button; in the others apartar_ stays null, which is how a caller can
 * tell whether setting the file aside is on offer.
 */
#include "ventana_error_arranque.h"

#include "datos/estado_almacen.h"
#include "datos/sqlite.h"

#include <QDir>
#include <QPushButton>

VentanaErrorArranque::VentanaErrorArranque(const EstadoAlmacen &ilegible, QWidget *parent)
    : QMessageBox(parent)
{
    // The pointer is kept so that apartarElegido() can compare it with the button that was
    // clicked.
    apartar_ = addButton(QStringLiteral("Apartar y empezar de nuevo"), QMessageBox::AcceptRole);
    preparar(QStringLiteral("No se puede leer el archivo de datos."),
             QStringLiteral("Zorbalín guarda tus guiones en el archivo\n%1\ny ese archivo está dañado o no es "
                            "un archivo de datos de Zorbalín.\n\nPuedes apartarlo y empezar con un archivo vacío: "
                            "se le cambia el nombre añadiendo la fecha de hoy y no se borra nada.")
                 .arg(QDir::toNativeSeparators(ilegible.ruta)),
             ilegible.detalle);
}

VentanaErrorArranque::VentanaErrorArranque(const QString &ruta, const std::exception &fallo, QWidget *parent)
    : QMessageBox(parent)
{
    // Almacen::ruta() gives an empty path when there is no data folder; for such a path the
    // sentence names no file.
    const QString archivo = ruta.isEmpty()
        ? QStringLiteral("No se pudo preparar el archivo de datos.")
        : QStringLiteral("No se pudo preparar el archivo de datos\n%1").arg(QDir::toNativeSeparators(ruta));
    const QString motivo = QString::fromUtf8(fallo.what());
    const QString detalle = detalleTecnico(fallo);
    // A failure of the program's own says it in Spanish already: no details to add.
    preparar(QStringLiteral("Zorbalín no pudo arrancar."), archivo + QStringLiteral("\n\n") + motivo,
             detalle == motivo ? QString() : detalle);
}

VentanaErrorArranque::VentanaErrorArranque(const AlmacenOcupado &ocupado, QWidget *parent)
    : QMessageBox(parent)
{
    preparar(QStringLiteral("Zorbalín ya está abierto, pero no responde."),
             QStringLiteral("Otra ventana de Zorbalín está usando tus guiones en el archivo\n%1\ny no ha contestado. "
                            "Ciérrala, o espera a que termine lo que está haciendo, y vuelve a abrir Zorbalín.")
                 .arg(QDir::toNativeSeparators(ocupado.ruta)),
             QString());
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
    // Qt's default guesses the format, and a text holding something like a tag could be shown as
    // rich text.
    setTextFormat(Qt::PlainText);
    setText(titulo);
    setInformativeText(explicacion);
    // An empty detail leaves the box without a details area.
    setDetailedText(detalle);
    // Lets the user copy the path or the reason out of the window.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton *cerrar = addButton(QStringLiteral("Cerrar"), QMessageBox::RejectRole);
    setDefaultButton(cerrar);
    setEscapeButton(cerrar);
}
