/*
 * Captures visible widgets as images and turns them into PNG, PDF or GIF files at a path the user
 * picks. The three saving coroutines share one order: imagenDe draws the pictures, the dialog asks
 * for the path, and the bytes are written, so a panel that can't be drawn throws before the user
 * is asked anything. PNG and PDF are encoded and written on the calling thread; the GIF goes to a
 * worker, whose failure comes back as text and is thrown again in guardarGif.
 */
#include "exportar/exportador.h"

#include "error_estado.h"
#include "exportar/animacion_gif.h"
#include "exportar/documento_pdf.h"
#include "exportar/escritura_entera.h"

#include <QBuffer>
#include <QCoroFuture>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <stdexcept>

namespace {

QByteArray png(const QImage &imagen)
{
    QByteArray bytes;
    QBuffer salida(&bytes);
    salida.open(QIODevice::WriteOnly);
    if (!imagen.save(&salida, "PNG"))
        throw ErrorEstado(Exportador::tr("No se pudo convertir el panel a imagen."));
    return bytes;
}

// The reference is borrowed: a dialog passed in stays the caller's and must live until pedirRuta
// has returned.
DialogoGuardar &elegido(DialogoGuardar *dialogo)
{
    return dialogo ? *dialogo : DialogoGuardar::nativo();
}

// A QPointer turns null when its widget is destroyed, so a panel that is gone gives a dialog
// without a parent, not a dangling pointer.
QWidget *ventanaDe(const Exportador::Clave &clave)
{
    return clave ? clave->window() : nullptr;
}

// The animation encoded and written on a worker thread. The failure comes
// back as text: an exception crossing the thread would arrive without it.
QFuture<QString> escribirAnimacion(std::vector<Fotograma> fotogramas, QString destino,
                                   std::shared_ptr<std::atomic<int>> avance)
{
    // The task owns the frames and the path, and its copy of the shared pointer keeps the counter
    // alive even if the caller drops its own.
    return QtConcurrent::run([fotogramas = std::move(fotogramas), destino = std::move(destino), avance] {
        try {
            if (avance)
                *avance = 0;
            escribirEntero(destino, animacionGif(fotogramas, avance.get()));
            // Empty text means success; guardarGif tests for exactly that.
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    });
}

} // namespace

std::map<int, double> Exportador::razonesPdf(const Guion &guion, const std::map<int, Clave> &claves)
{
    std::map<int, QSizeF> tamanos;
    // Null keys and empty sizes are left out, so the division by the width below meets no zero.
    for (const auto &[indice, clave] : claves)
        if (clave && !clave->size().isEmpty())
            tamanos[indice] = clave->size();
    std::map<int, double> razones;
    for (const auto &[indice, lugar] : DocumentoPdf::lugares(guion, tamanos)) {
        // Points become pixels at 200 per inch: a picture 360 points wide needs 360 / 72 * 200 =
        // 1000 pixels. A widget 320 wide then gets a ratio of 3.125, while one 500 wide would need
        // only 2 and is raised to 2.5.
        const double pixeles = lugar.width() / 72 * DocumentoPdf::kPixelesPorPulgada;
        razones[indice] = std::max(kRatioPdf, pixeles / tamanos.at(indice).width());
    }
    return razones;
}

QImage Exportador::imagenDe(const Clave &clave, double ratio)
{
    if (!clave || !clave->isVisible())
        throw ErrorEstado(tr("El panel todavía no está dibujado en pantalla."));
    QImage imagen(clave->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // A widget with no width or no height ends up here, as does an image too large to allocate.
    if (imagen.isNull())
        throw ErrorEstado(tr("No se pudo convertir el panel a imagen."));
    // Set before render, so that the widget paints in logical coordinates and still fills the
    // enlarged image.
    imagen.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory, which would show wherever the widget paints
    // nothing.
    imagen.fill(Qt::transparent);
    clave->render(&imagen);
    return imagen;
}

QCoro::Task<QByteArray> Exportador::capturar(Clave clave, double ratio)
{
    co_return png(imagenDe(clave, ratio));
}

QCoro::Task<std::optional<QString>> Exportador::guardarPng(Clave clave, QString nombre, double ratio,
                                                           DialogoGuardar *dialogo)
{
    const QByteArray bytes = co_await capturar(clave, ratio);
    std::optional<QString> ruta =
        elegido(dialogo).pedirRuta(ventanaDe(clave), tipoPng(), _limpio(nombre) + QStringLiteral(".png"));
    if (ruta)
        escribirEntero(*ruta, bytes);
    co_return ruta;
}

QCoro::Task<std::optional<QString>> Exportador::guardarPdf(GuionPtr guion, std::map<int, Clave> claves,
                                                           DialogoGuardar *dialogo, ArteConocido arte)
{
    // The pictures stay decoded until the document is drawn: going through
    // PNG and back would only cost time, the document compresses them anyway.
    std::map<int, QImage> imagenes;
    QWidget *ventana = nullptr;
    const std::map<int, double> razones = razonesPdf(*guion, claves);
    for (const auto &[indice, clave] : claves) {
        // A panel that razonesPdf left out takes the least ratio here; if its widget is gone or
        // empty, imagenDe throws for it.
        const auto razon = razones.find(indice);
        imagenes[indice] = imagenDe(clave, razon == razones.end() ? kRatioPdf : razon->second);
        ventana = ventanaDe(clave);
    }
    std::optional<QString> ruta =
        elegido(dialogo).pedirRuta(ventana, tipoPdf(), _limpio(guion->titulo) + QStringLiteral(".pdf"));
    if (ruta)
        escribirEntero(*ruta, DocumentoPdf::dibujar(*guion, imagenes, arte));
    co_return ruta;
}

QCoro::Task<std::optional<QString>> Exportador::guardarGif(GuionPtr guion, std::map<int, Clave> claves,
                                                           DialogoGuardar *dialogo,
                                                           std::shared_ptr<std::atomic<int>> avance)
{
    std::vector<Fotograma> fotogramas;
    QWidget *ventana = nullptr;
    for (const auto &[indice, clave] : claves) {
        // A panel 320 by 180 gets a ratio of 3 and a frame of 960 by 540. The 1 only avoids a
        // division by zero: imagenDe refuses such a panel.
        const double ratio = clave && clave->width() > 0 ? double(kAnchoGif) / clave->width() : 1;
        QImage imagen = imagenDe(clave, ratio);
        // The board's cells may differ by a pixel: a smaller frame would
        // leave a strip of the one before it showing.
        if (!fotogramas.empty() && imagen.size() != fotogramas.front().imagen.size())
            imagen = imagen.scaled(fotogramas.front().imagen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fotogramas.push_back({std::move(imagen), guion->paneles.at(std::size_t(indice))->segundos()});
        ventana = ventanaDe(clave);
    }
    std::optional<QString> ruta =
        elegido(dialogo).pedirRuta(ventana, tipoGif(), _limpio(guion->titulo) + QStringLiteral(".gif"));
    if (!ruta)
        co_return std::nullopt;
    // Named apart from the wait: GCC 12 destroys a temporary that lives
    // across a suspension twice, and this one holds the frames.
    QFuture<QString> escritura = escribirAnimacion(std::move(fotogramas), *ruta, std::move(avance));
    // The exception's type is lost on the way: an ErrorEstado from the encoder surfaces here as a
    // plain std::runtime_error, its "Bad state: " prefix included.
    const QString fallo = co_await escritura;
    if (!fallo.isEmpty())
        throw std::runtime_error(fallo.toStdString());
    co_return ruta;
}

QString Exportador::_limpio(const QString &texto)
{
    static const QRegularExpression fuera(QStringLiteral("[^A-Za-z0-9ÁÉÍÓÚáéíóúÑñ _-]"));
    QString limpio = texto.trimmed().remove(fuera);
    if (limpio.isEmpty())
        limpio = QStringLiteral("zorbalin");
    return limpio.replace(QLatin1Char(' '), QLatin1Char('-'));
}
