#pragma once

#include "datos/activo.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <vector>

class BaseDatos;
class QMimeData;
class RenderizadorSvg;

// Brings pictures the user chose or dropped into the store: each file is
// checked and prepared off the UI thread (ImportadorImagen), then stored. What
// could not be taken is said in one notice on the window of `donde`.
namespace importacion_imagenes {

// The store's setting that keeps the folder the import dialog last opened in.
inline constexpr QStringView kClaveCarpeta = u"carpetaImportar";

// The pictures stored, found again or new, as pieces of the library, in the files' order.
QCoro::Task<std::vector<Activo>> importar(QPointer<QWidget> donde, BaseDatos *baseDatos, RenderizadorSvg *svg,
                                          QStringList archivos);
// The local files among what is being dragged; empty when there are none.
QStringList archivosDe(const QMimeData *datos);
// Asks for files in the platform's dialog, opened where the last import was; empty when cancelled.
QCoro::Task<QStringList> pedirArchivos(QPointer<QWidget> padre, BaseDatos *baseDatos);
// What dropping a file does, for tooltips.
QString reglaSoltar();

} // namespace importacion_imagenes
