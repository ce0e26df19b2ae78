#include "exportar/dialogo_nativo.h"

#include "exportar/memoria_de_qt_intacta.h"

#include "datos/base_datos.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace {

bool esCarpeta(const QString &ruta)
{
    return !ruta.isEmpty() && QFileInfo(ruta).isDir();
}

} // namespace

DialogoGuardar &DialogoGuardar::nativo()
{
    return DialogoNativo::delPrograma();
}

DialogoNativo &DialogoNativo::delPrograma()
{
    static DialogoNativo dialogo;
    return dialogo;
}

DialogoNativo::DialogoNativo(BaseDatos *almacen)
{
    if (almacen)
        recordarEn(*almacen);
}

void DialogoNativo::recordarEn(BaseDatos &almacen)
{
    almacen_ = &almacen;
    // Read ahead: by the time anyone exports it has long been answered, and
    // the dialog never waits for the store.
    guardada_ = almacen.ajuste(kClaveCarpeta);
}

QString DialogoNativo::carpetaInicial() const
{
    if (ultima_ && esCarpeta(*ultima_))
        return *ultima_;
    if (guardada_.isValid() && guardada_.isFinished()) {
        try {
            if (const std::optional<QString> guardada = guardada_.result(); guardada && esCarpeta(*guardada))
                return *guardada;
        } catch (const std::exception &e) {
            qWarning() << "Leer la carpeta de exportar falló:" << e.what();
        }
    }
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return esCarpeta(documentos) ? documentos : QDir::homePath();
}

void DialogoNativo::recordar(const QString &carpeta)
{
    ultima_ = carpeta;
    if (almacen_)
        almacen_->guardarAjuste(kClaveCarpeta, carpeta);
}

std::optional<QString> DialogoNativo::pedirRuta(QWidget *padre, const TipoArchivo &tipo, const QString &nombreSugerido)
{
    const MemoriaDeQtIntacta memoria;
    // Made on the heap and watched: if the window goes away while the
    // dialog is open it takes the dialog with it, which a dialog on the
    // stack would not survive.
    QPointer<QFileDialog> dialogo = new QFileDialog(padre);
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->setNameFilter(QStringLiteral("%1 (*.%2)").arg(tipo.etiqueta, tipo.extension));
    dialogo->setDefaultSuffix(tipo.extension);
    dialogo->setDirectory(carpetaInicial());
    dialogo->selectFile(nombreSugerido);
    const bool aceptado = dialogo->exec() == QDialog::Accepted;
    if (!dialogo)
        return std::nullopt;
    const QStringList elegidos = dialogo->selectedFiles();
    delete dialogo;
    if (!aceptado || elegidos.isEmpty())
        return std::nullopt;
    recordar(QFileInfo(elegidos.first()).absolutePath());
    return elegidos.first();
}
