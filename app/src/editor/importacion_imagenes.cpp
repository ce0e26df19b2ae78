/*
 * Brings picture files into the store as pieces for the editor. Paths come either from a drop,
 * through archivosDe, or from the file dialog in pedirArchivos, and importar turns them into
 * stored pictures. Reading runs on a worker thread, while saving and notices happen back in the
 * coroutine. Widgets can disappear during any wait, so they are held through QPointer and checked
 * again afterwards.
 */
#include "editor/importacion_imagenes.h"

#include "exportar/memoria_de_qt_intacta.h"

#include "datos/base_datos.h"
#include "imagenes/importador_imagen.h"
#include "tema/aviso_transitorio.h"
#include "tema/renderizador_svg.h"

#include <QCoroFuture>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
#include <QUrl>
#include <QtConcurrent>

namespace {

// Long enough to read a few refusals.
constexpr int kDuracionAviso = 8000;

std::vector<ImportadorImagen::Resultado> prepararTodos(const QStringList &archivos)
{
    std::vector<ImportadorImagen::Resultado> resultados;
    resultados.reserve(std::size_t(archivos.size()));
    for (const QString &archivo : archivos)
        resultados.push_back(ImportadorImagen::desdeArchivo(archivo));
    return resultados;
}

} // namespace

// Parameters are taken by value because the coroutine outlives the caller's arguments. Results
// keep the order of archivos: of three files with the second refused, the first and third are
// returned and one notice line is shown.
QCoro::Task<std::vector<Activo>> importacion_imagenes::importar(QPointer<QWidget> donde, BaseDatos *baseDatos,
                                                                RenderizadorSvg *svg, QStringList archivos)
{
    const std::vector<ImportadorImagen::Resultado> preparados =
        co_await QtConcurrent::run(prepararTodos, std::move(archivos));
    std::vector<Activo> guardadas;
    QStringList avisos;
    for (const ImportadorImagen::Resultado &r : preparados) {
        if (!r.imagen) {
            avisos << r.aviso;
            continue;
        }
        // The try sits inside the loop, so a failed save costs only its own picture.
        try {
            const ImagenesUsuario::Guardada guardada = co_await baseDatos->guardarImagen(*r.imagen);
            // A path drawn as missing before (removed, then brought back) is drawn anew.
            if (guardada.nueva)
                svg->olvidarImagen(guardada.imagen.ruta());
            // Added whether or not nueva is set, so every successful save yields a piece.
            guardadas.push_back(guardada.imagen.comoActivo());
        } catch (const std::exception &e) {
            avisos << QStringLiteral("No se ha guardado «%1»: %2.").arg(r.imagen->nombre, QString::fromUtf8(e.what()));
        }
    }
    // Refusals are gathered into one notice, skipped if the widget died meanwhile; the saved
    // pictures are still returned.
    if (donde && !avisos.isEmpty())
        AvisoTransitorio::mostrar(donde, avisos.join(u'\n'), kDuracionAviso);
    co_return guardadas;
}

QStringList importacion_imagenes::archivosDe(const QMimeData *datos)
{
    QStringList archivos;
    if (!datos || !datos->hasUrls())
        return archivos;
    for (const QUrl &url : datos->urls()) {
        // Web addresses are dropped here, since only local paths can be imported.
        if (url.isLocalFile())
            archivos << url.toLocalFile();
    }
    return archivos;
}

QCoro::Task<QStringList> importacion_imagenes::pedirArchivos(QPointer<QWidget> padre, BaseDatos *baseDatos)
{
    std::optional<QString> carpeta;
    try {
        carpeta = co_await baseDatos->ajuste(kClaveCarpeta.toString());
    } catch (const std::exception &) {
        // Without the memory, the dialog opens in the pictures folder.
    }
    // The parent may have gone during the wait; the empty list reads the same as a cancelled
    // dialog.
    if (!padre)
        co_return QStringList();
    // Also covers a remembered folder that no longer exists, and guarantees carpeta holds a value
    // below.
    if (!carpeta || !QFileInfo(*carpeta).isDir())
        carpeta = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const MemoriaDeQtIntacta memoria;
    // On the heap and watched, as the save dialog: a window that goes while
    // it is open takes the dialog with it.
    QPointer<QFileDialog> dialogo =
        new QFileDialog(padre, QObject::tr("Importar imágenes"), *carpeta,
                        QObject::tr("Imágenes (*.png *.jpg *.jpeg *.webp *.gif *.svg);;Todos los archivos (*)"));
    dialogo->setAcceptMode(QFileDialog::AcceptOpen);
    dialogo->setFileMode(QFileDialog::ExistingFiles);
    const bool aceptado = dialogo->exec() == QDialog::Accepted;
    // exec() runs its own event loop, so the dialog may already be deleted here.
    if (!dialogo)
        co_return QStringList();
    const QStringList archivos = aceptado ? dialogo->selectedFiles() : QStringList();
    delete dialogo;
    // Cancelling keeps the remembered folder; choosing /a/b/foto.png stores /a/b.
    if (!archivos.isEmpty())
        baseDatos->guardarAjuste(kClaveCarpeta.toString(), QFileInfo(archivos.front()).absolutePath());
    co_return archivos;
}

QString importacion_imagenes::reglaSoltar()
{
    return QObject::tr("Arrastra fotos o dibujos desde tus carpetas a la biblioteca o a una casilla. "
                       "En una casilla quedan como capa; como fondo si la casilla está vacía o si sueltas con Mayús.");
}
