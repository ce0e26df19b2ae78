#include "dialogo_nativo.h"

#include <QFileDialog>
#include <QPointer>
#include <QStandardPaths>

DialogoGuardar &DialogoGuardar::nativo()
{
    static DialogoNativo dialogo;
    return dialogo;
}

std::optional<QString> DialogoNativo::pedirRuta(QWidget *padre, const TipoArchivo &tipo, const QString &nombreSugerido)
{
    // Made on the heap and watched: if the window goes away while the
    // dialog is open it takes the dialog with it, which a dialog on the
    // stack would not survive.
    QPointer<QFileDialog> dialogo = new QFileDialog(padre);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->setNameFilter(QStringLiteral("%1 (*.%2)").arg(tipo.etiqueta, tipo.extension));
    dialogo->setDefaultSuffix(tipo.extension);
    dialogo->setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialogo->selectFile(nombreSugerido);
    const bool aceptado = dialogo->exec() == QDialog::Accepted;
    if (!dialogo)
        return std::nullopt;
    const QStringList elegidos = dialogo->selectedFiles();
    delete dialogo;
    if (!aceptado || elegidos.isEmpty())
        return std::nullopt;
    return elegidos.first();
}
