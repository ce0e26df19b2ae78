/*
 * Turns a picture file, or bytes already in memory, into a filled ImagenUsuario or a notice that
 * says why not. desdeArchivo reads the file and hands over to desdeBytes, which sets hash and name
 * and sends the picture down one of two paths, desdeSvg for drawings or desdeMapa for pixels. The
 * half-filled ImagenUsuario travels by value and each path completes it, so no state is kept
 * between calls. Checks run from cheap to costly: byte count, declared size and completeness all
 * come before a raster picture is decoded.
 */
#include "imagenes/importador_imagen.h"

#include "tema/svg_admitido.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

using Resultado = ImportadorImagen::Resultado;

// motivo is a phrase without capital or full stop, since the sentence around it adds both. Name
// and reason go in through a single arg call, so a file called «foto%2.png» is not taken for a
// place marker.
Resultado rechazo(const QString &nombre, const QString &motivo)
{
    return {std::nullopt, QStringLiteral("No se ha importado «%1»: %2.").arg(nombre, motivo)};
}

// The first 32 hex digits of the SHA-256, that is 128 of its 256 bits.
QString hashDe(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32));
}

// An empty array means that the encoding failed; callers test for that. A calidad of -1 leaves the
// choice to the format's writer.
QByteArray codificar(const QImage &imagen, const char *formato, int calidad = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, formato);
    escritor.setQuality(calidad);
    return escritor.write(imagen) ? bytes : QByteArray();
}

// A null image passes through untouched, so the caller can still tell that decoding failed.
QImage aColor(const QImage &imagen)
{
    return imagen.isNull()
        ? imagen
        : imagen.convertToFormat(imagen.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

// A picture that already fits the box is encoded at its own size, never enlarged. With a box of
// side L, a 4 : 3 picture wider than 4L goes first to 2L × 1.5L without smoothing, then smoothly
// to L × 0.75L.
QByteArray miniaturaDe(const QImage &imagen)
{
    const QSize caja(ImagenUsuario::kLadoMiniatura, ImagenUsuario::kLadoMiniatura);
    if (imagen.width() <= caja.width() && imagen.height() <= caja.height())
        return codificar(imagen, "png");
    // A quick halving first: smoothing twelve megapixels down to a thumbnail is most of an import otherwise.
    const QImage previa = imagen.width() > caja.width() * 4 || imagen.height() > caja.height() * 4
        ? imagen.scaled(caja * 2, Qt::KeepAspectRatio, Qt::FastTransformation)
        : imagen;
    return codificar(previa.scaled(caja, Qt::KeepAspectRatio, Qt::SmoothTransformation), "png");
}

// Either sign is enough: the name's ending, or how the text opens once leading blanks are skipped.
// This only chooses the path; desdeSvg does the checking.
bool pareceSvg(const QByteArray &bytes, const QString &nombre)
{
    const QByteArray inicio = bytes.left(512).trimmed();
    return nombre.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) || inicio.startsWith("<?xml")
        || inicio.startsWith("<svg");
}

// Beyond what the pack's files are held to: a picture from anywhere may
// declare entities (each one a way to grow the text a thousandfold) or carry
// scripts, and neither is part of a drawing.
std::optional<QString> rechazoSvgAjeno(const QByteArray &bytes)
{
    if (std::optional<QString> motivo = svg_admitido::rechazo(bytes))
        return motivo;
    // The whole document is walked, because a script element can stand at any depth.
    QXmlStreamReader lector(bytes);
    while (!lector.atEnd()) {
        const QXmlStreamReader::TokenType token = lector.readNext();
        // A DTD without entities passes, as many drawings carry a plain DOCTYPE line.
        if (token == QXmlStreamReader::DTD && !lector.entityDeclarations().isEmpty())
            return QStringLiteral("declara entidades");
        // name() leaves out the namespace prefix, so svg:script is caught as well.
        if (token == QXmlStreamReader::StartElement && lector.name() == u"script")
            return QStringLiteral("lleva un programa (script)");
    }
    // atEnd() is also true after a parse error, so only this test tells a broken document from one
    // read to its end.
    if (lector.hasError())
        return QStringLiteral("no es un SVG bien formado");
    return std::nullopt;
}

Resultado desdeSvg(const QByteArray &bytes, const QString &nombre, ImagenUsuario imagen)
{
    if (std::optional<QString> motivo = rechazoSvgAjeno(bytes))
        return rechazo(nombre, QStringLiteral("el dibujo %1").arg(*motivo));
    QSvgRenderer renderer;
    if (!renderer.load(bytes) || !renderer.isValid())
        return rechazo(nombre, QStringLiteral("no es un SVG que se pueda dibujar"));
    // The natural size is the view box, else the renderer's default size, else 400 × 400.
    // isEmpty() holds as soon as one side is zero or less.
    QSizeF natural = renderer.viewBoxF().size();
    if (natural.isEmpty())
        natural = renderer.defaultSize();
    if (natural.isEmpty())
        natural = QSizeF(400, 400);
    // A very long, thin drawing can round to a side of 0. At least one pixel is kept, as an image
    // with an empty side is null and cannot be painted on.
    const QSize lado =
        natural.scaled(QSizeF(ImagenUsuario::kLadoMiniatura, ImagenUsuario::kLadoMiniatura), Qt::KeepAspectRatio)
            .toSize()
            .expandedTo(QSize(1, 1));
    QImage miniatura(lado, QImage::Format_ARGB32_Premultiplied);
    miniatura.fill(Qt::transparent);
    {
        // The inner block ends the painter before the thumbnail is encoded.
        QPainter p(&miniatura);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&p, QRectF(QPointF(), QSizeF(lado)));
    }
    imagen.formato = QStringLiteral("svg");
    imagen.ancho = std::max(1, qRound(natural.width()));
    imagen.alto = std::max(1, qRound(natural.height()));
    imagen.miniatura = codificar(miniatura, "png");
    // The source bytes are kept as they came; only the thumbnail is rasterised.
    imagen.datos = bytes;
    return {std::move(imagen), {}};
}

// The file ends where its format says it ends: Qt's decoders fill in what a
// cut-off file lacks and call the result a picture.
bool entera(const QByteArray &bytes, const QByteArray &formato)
{
    if (formato == "png")
        return bytes.contains("IEND");
    if (formato == "jpeg") {
        // After the last scan: an EXIF thumbnail has an end of its own, earlier.
        const qsizetype fin = bytes.lastIndexOf("\xFF\xD9");
        // Say the thumbnail ends at byte 5,000, the main scan starts at 9,000 and the file is cut
        // at 60,000: the last end marker lies before the last scan, so the file is refused.
        return fin >= 0 && fin > bytes.lastIndexOf("\xFF\xDA");
    }
    return true;
}

Resultado desdeMapa(const QByteArray &bytes, const QString &nombre, ImagenUsuario imagen)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer);
    // The format is detected from the content, so a wrong extension does no harm here.
    const QByteArray formato = lector.format();
    const bool conocido = formato == "png" || formato == "jpeg" || formato == "gif" || formato == "webp";
    if (!conocido || !lector.canRead())
        return rechazo(nombre, QStringLiteral("no es una imagen PNG, JPEG, WebP, GIF ni SVG"));
    const QSize tamano = lector.size();
    // The product is taken in 64 bits: 100,000 × 100,000 would overflow an int. The limit itself
    // is allowed, so 6000 × 5000 passes.
    if (!tamano.isValid() || qint64(tamano.width()) * tamano.height() > ImportadorImagen::kMaximoPixeles)
        return rechazo(nombre,
                       QStringLiteral("dice medir %1 × %2 píxeles, más de los que se pueden abrir")
                           .arg(tamano.width())
                           .arg(tamano.height()));
    if (!entera(bytes, formato))
        return rechazo(nombre, QStringLiteral("el archivo está cortado o dañado"));
    const bool reducir = std::max(tamano.width(), tamano.height()) > ImportadorImagen::kMaximoLadoGuardado;
    // 8000 × 3000 becomes 4096 × 1536. The box is square, so the limit also holds once the picture
    // has been turned.
    if (reducir)
        lector.setScaledSize(tamano.scaled(ImportadorImagen::kMaximoLadoGuardado, ImportadorImagen::kMaximoLadoGuardado,
                                           Qt::KeepAspectRatio));
    lector.setAutoTransform(true);
    // Indexed and one-bit pictures are scaled as noise by the smooth scaler:
    // everything is made full colour once, as it is drawn.
    const QImage decodificada = aColor(lector.read());
    if (decodificada.isNull())
        return rechazo(nombre, QStringLiteral("el archivo está cortado o dañado"));
    // The file's own bytes when they already are what is drawn; a turned,
    // reduced or animated picture, or one in a format not every build reads
    // (WebP needs a plugin), is written anew.
    const bool tal = !reducir && lector.transformation() == QImageIOHandler::TransformationNone
        && (formato == "png" || formato == "jpeg");
    if (tal) {
        imagen.formato = formato == "png" ? QStringLiteral("png") : QStringLiteral("jpg");
        imagen.datos = bytes;
    } else if (formato == "jpeg") {
        imagen.formato = QStringLiteral("jpg");
        // The pixels are already upright and reduced here, so the original bytes would no longer
        // match them.
        imagen.datos = codificar(decodificada, "jpeg", 92);
    } else {
        // Drawings and logos (GIF, most WebP) keep their sharp edges.
        imagen.formato = QStringLiteral("png");
        imagen.datos = codificar(decodificada, "png");
    }
    // bytes is not empty at this point, so empty data can only come from a failed encoding.
    if (imagen.datos.isEmpty())
        return rechazo(nombre, QStringLiteral("no se ha podido preparar"));
    // Measured after turning and reducing: a 4000 × 3000 photo with a quarter turn is noted as
    // 3000 × 4000.
    imagen.ancho = decodificada.width();
    imagen.alto = decodificada.height();
    imagen.miniatura = miniaturaDe(decodificada);
    return {std::move(imagen), {}};
}

} // namespace

Resultado ImportadorImagen::desdeArchivo(const QString &archivo)
{
    const QFileInfo info(archivo);
    const QString nombre = info.fileName();
    QFile f(archivo);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return rechazo(nombre, QStringLiteral("no se puede leer el archivo"));
    // Tested before readAll, so that an oversized file is never loaded into memory.
    if (f.size() > kMaximoBytes)
        return rechazo(nombre, QStringLiteral("ocupa más de %1 MB").arg(kMaximoBytes / (1024 * 1024)));
    const QByteArray bytes = f.readAll();
    // readAll returns what it got before a failure, so the error has to be asked for separately.
    if (f.error() != QFileDevice::NoError)
        return rechazo(nombre, QStringLiteral("no se puede leer el archivo"));
    return desdeBytes(bytes, nombre);
}

Resultado ImportadorImagen::desdeBytes(const QByteArray &bytes, const QString &nombreArchivo)
{
    // Repeated here because callers may bring bytes that never went through desdeArchivo.
    if (bytes.size() > kMaximoBytes)
        return rechazo(nombreArchivo, QStringLiteral("ocupa más de %1 MB").arg(kMaximoBytes / (1024 * 1024)));
    if (bytes.isEmpty())
        return rechazo(nombreArchivo, QStringLiteral("el archivo está vacío"));
    ImagenUsuario imagen;
    // Taken from the source bytes, before any conversion, so the same file gives the same hash
    // even when its picture is written anew.
    imagen.hash = hashDe(bytes);
    // Only the last extension is dropped: «mi.foto.png» gives «mi.foto» before cleaning.
    imagen.nombre = ImagenUsuario::nombreLimpio(QFileInfo(nombreArchivo).completeBaseName());
    if (imagen.nombre.isEmpty())
        imagen.nombre = QStringLiteral("Imagen");
    if (pareceSvg(bytes, nombreArchivo))
        return desdeSvg(bytes, nombreArchivo, std::move(imagen));
    return desdeMapa(bytes, nombreArchivo, std::move(imagen));
}
