/*
 * Tests the import of pictures, from encoded bytes or a file up to a row in the store. The helpers
 * build the input in memory: codificada encodes a QImage, while jpegGirado and pngQueDiceMedir
 * alter such bytes to carry a rotation or a false size. The tests pass them to ImportadorImagen,
 * which gives back an imagen or an aviso with the reason, and check pixels by decoding again; the
 * last one also saves the result through BaseDatos.
 */
#include "datos/base_datos.h"
#include "imagenes/importador_imagen.h"

#include "almacen_controlado.h"
#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>

namespace {

QByteArray codificada(const QImage &imagen, const char *formato)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, formato).write(imagen));
    return bytes;
}

// Left half red, right half blue: which way a picture was turned shows in its corners.
QImage muestra(int ancho, int alto, QImage::Format formato = QImage::Format_RGB32)
{
    QImage imagen(ancho, alto, formato);
    imagen.fill(Qt::blue);
    // The temporary painter ends with this statement, so the image is no longer being painted on
    // when it is returned.
    QPainter(&imagen).fillRect(0, 0, ancho / 2, alto, Qt::red);
    return imagen;
}

// A JPEG whose EXIF says it is to be turned a quarter clockwise to be seen upright.
QByteArray jpegGirado(const QImage &imagen)
{
    const QByteArray jpeg = codificada(imagen, "jpeg");
    // The explicit lengths are needed because the literals hold zero bytes, at which the plain
    // constructor would stop.
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);
    tiff += QByteArray("\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 18);
    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segmento("\xFF\xE1");
    // A JPEG segment's length counts its own two bytes but not the marker: 6 + 8 + 18 = 32 bytes
    // of content give 34, stored high byte first.
    const quint16 largo = qToBigEndian(quint16(app1.size() + 2));
    segmento += QByteArray(reinterpret_cast<const char *>(&largo), 2) + app1;
    return jpeg.left(2) + segmento + jpeg.mid(2);
}

// Bit-by-bit CRC-32 as PNG chunks use it: start with all ones, feed each byte from its low bit,
// invert at the end. An empty range gives 0.
quint32 crcPng(const char *datos, qsizetype largo)
{
    quint32 crc = 0xFFFFFFFF;
    for (qsizetype i = 0; i < largo; ++i) {
        // Without quint8 a negative char would be sign-extended and spoil the upper bits of crc.
        crc ^= quint8(datos[i]);
        // 0 - (crc & 1) is all ones if the low bit is set and zero if not, so the polynomial is
        // applied just in the first case.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A small PNG that claims other dimensions in its header, CRC made good.
QByteArray pngQueDiceMedir(int ancho, int alto)
{
    QByteArray png = codificada(muestra(16, 16), "png");
    // Offsets count from the chunk's type: width at 4, height at 8, checksum at 17, after 4 bytes
    // of type and 13 of data. The checksum covers those 17 bytes, so it is computed after both
    // sizes are replaced; the pixel data stays that of a 16 × 16 picture.
    const qsizetype ihdr = png.indexOf("IHDR");
    const quint32 a = qToBigEndian(quint32(ancho)), h = qToBigEndian(quint32(alto));
    png.replace(ihdr + 4, 4, reinterpret_cast<const char *>(&a), 4);
    png.replace(ihdr + 8, 4, reinterpret_cast<const char *>(&h), 4);
    const quint32 crc = qToBigEndian(crcPng(png.constData() + ihdr, 17));
    png.replace(ihdr + 17, 4, reinterpret_cast<const char *>(&crc), 4);
    return png;
}

// Gives a null image of size 0 × 0 when the bytes cannot be decoded, so the size checks on the
// result fail.
QImage decodificar(const QByteArray &bytes)
{
    return QImage::fromData(bytes);
}

} // namespace

TEST(ImportadorImagen, LasImagenesBuenasSeGuardanDerechasYAcotadas)
{
    const QByteArray png = codificada(muestra(64, 48, QImage::Format_ARGB32), "png");
    const auto delPng = ImportadorImagen::desdeBytes(png, QStringLiteral("Dibujo de Ana.png"));
    ASSERT_TRUE(delPng.imagen) << delPng.aviso.toStdString();
    EXPECT_EQ(delPng.imagen->nombre, QStringLiteral("Dibujo de Ana"));
    EXPECT_EQ(delPng.imagen->formato, QStringLiteral("png"));
    EXPECT_EQ(delPng.imagen->datos, png) << "an upright picture is kept byte for byte";
    EXPECT_EQ(QSize(delPng.imagen->ancho, delPng.imagen->alto), QSize(64, 48));
    EXPECT_EQ(decodificar(delPng.imagen->miniatura).size(), QSize(64, 48));
    EXPECT_EQ(ImportadorImagen::desdeBytes(png, QStringLiteral("otra.png")).imagen->hash, delPng.imagen->hash);

    // Turned as EXIF says: the red half, on the left of the stored pixels, is now on top.
    const auto girada = ImportadorImagen::desdeBytes(jpegGirado(muestra(80, 40)), QStringLiteral("foto.JPG"));
    ASSERT_TRUE(girada.imagen) << girada.aviso.toStdString();
    EXPECT_EQ(QSize(girada.imagen->ancho, girada.imagen->alto), QSize(40, 80));
    const QImage derecha = decodificar(girada.imagen->datos);
    EXPECT_EQ(derecha.size(), QSize(40, 80));
    // Sampled near the top and the bottom of the middle column, away from the edge between the
    // colours, and with a threshold because JPEG does not keep exact values.
    EXPECT_GT(qRed(derecha.pixel(20, 5)), 200);
    EXPECT_GT(qBlue(derecha.pixel(20, 75)), 200);

    const auto grande = ImportadorImagen::desdeBytes(codificada(muestra(5000, 1000), "png"), QStringLiteral("g.png"));
    ASSERT_TRUE(grande.imagen) << grande.aviso.toStdString();
    // The long side is brought down to 4096 and the other follows: 1000 × 4096 / 5000 = 819.2,
    // kept as 819.
    EXPECT_EQ(QSize(grande.imagen->ancho, grande.imagen->alto), QSize(4096, 819));
    EXPECT_EQ(decodificar(grande.imagen->datos).size(), QSize(4096, 819));
    EXPECT_EQ(decodificar(grande.imagen->miniatura).width(), ImagenUsuario::kLadoMiniatura);

    // A drawing of two colours, stored as one bit a pixel: its thumbnail is the drawing, not noise.
    QImage dosColores(400, 400, QImage::Format_Mono);
    dosColores.setColorTable({qRgb(255, 255, 255), qRgb(39, 174, 96)});
    dosColores.fill(0);
    // Index 1, green, fills pixels 50 to 349 and leaves a white border, so the thumbnail's centre
    // has to be green and its pixel (1, 1) white. Both lie in flat areas, where scaling should
    // keep the exact colours.
    for (int y = 50; y < 350; ++y)
        for (int x = 50; x < 350; ++x)
            dosColores.setPixel(x, y, 1);
    const auto deUnBit = ImportadorImagen::desdeBytes(codificada(dosColores, "png"), QStringLiteral("dibujo.png"));
    ASSERT_TRUE(deUnBit.imagen) << deUnBit.aviso.toStdString();
    const QImage miniatura = decodificar(deUnBit.imagen->miniatura);
    EXPECT_EQ(miniatura.pixel(miniatura.width() / 2, miniatura.height() / 2), qRgb(39, 174, 96));
    EXPECT_EQ(miniatura.pixel(1, 1), qRgb(255, 255, 255));

    // WebP where Qt reads it, written anew for builds without the plugin.
    if (QImageWriter::supportedImageFormats().contains("webp")) {
        const auto webp = ImportadorImagen::desdeBytes(codificada(muestra(30, 20), "webp"), QStringLiteral("f.webp"));
        ASSERT_TRUE(webp.imagen) << webp.aviso.toStdString();
        EXPECT_EQ(webp.imagen->formato, QStringLiteral("png"));
        EXPECT_EQ(decodificar(webp.imagen->datos).size(), QSize(30, 20));
    }

    // One red pixel: a GIF's first frame is kept, written anew in a format every build draws.
    const QByteArray gif("GIF89a\x01\0\x01\0\x80\0\0\xff\0\0\0\0\0,\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0;", 35);
    const auto delGif = ImportadorImagen::desdeBytes(gif, QStringLiteral("punto.gif"));
    ASSERT_TRUE(delGif.imagen) << delGif.aviso.toStdString();
    EXPECT_NE(delGif.imagen->formato, QStringLiteral("gif"));
    EXPECT_EQ(decodificar(delGif.imagen->datos).pixel(0, 0), qRgb(255, 0, 0));
}

TEST(ImportadorImagen, UnSvgSeGuardaComoTexto)
{
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 200 100'>"
                           "<rect width='200' height='100' fill='green'/></svg>";
    const auto r = ImportadorImagen::desdeBytes(svg, QStringLiteral("logo.svg"));
    ASSERT_TRUE(r.imagen) << r.aviso.toStdString();
    EXPECT_EQ(r.imagen->formato, QStringLiteral("svg"));
    EXPECT_EQ(r.imagen->datos, svg);
    // The drawing states no width or height, so its size is that of the viewBox; the thumbnail
    // keeps the 2:1 shape.
    EXPECT_EQ(QSize(r.imagen->ancho, r.imagen->alto), QSize(200, 100));
    EXPECT_EQ(decodificar(r.imagen->miniatura).size(), QSize(160, 80));
}

TEST(ImportadorImagen, LoQueNoEsUnaImagenSanaSeRechazaConSuMotivo)
{
    const QByteArray png = codificada(muestra(300, 200), "png");
    const QByteArray jpeg = codificada(muestra(300, 200), "jpeg");
    const QByteArray svgCabecera = "<svg xmlns='http://www.w3.org/2000/svg' "
                                   "xmlns:xlink='http://www.w3.org/1999/xlink' viewBox='0 0 10 10'>";
    struct Caso
    {
        const char *nombre;
        QByteArray bytes;
        const char *motivo;
    };
    // Each motivo is a fragment looked for inside the message. For the false size, 50000 × 50000
    // pixels at four bytes each would take 10 GB, and the refusal has to name those dimensions.
    const std::vector<Caso> casos{
        {"notas.png", "Esto es texto, no una imagen.\n", "no es una imagen"},
        {"vacia.jpg", {}, "vacío"},
        {"cortada.png", png.left(png.size() / 2), "cortado o dañado"},
        {"cortada.jpg", jpeg.left(jpeg.size() * 2 / 3), "cortado o dañado"},
        {"bomba.png", pngQueDiceMedir(50000, 50000), "50000 × 50000"},
        {"local.svg", svgCabecera + "<image xlink:href='file:///etc/passwd' width='10' height='10'/></svg>",
         "enlaza fuera"},
        {"web.svg", svgCabecera + "<image xlink:href='http://ejemplo.org/a.png' width='10' height='10'/></svg>",
         "enlaza fuera"},
        {"ruta.svg", svgCabecera + "<use xlink:href='otro.svg#a'/></svg>", "enlaza fuera"},
        {"entidades.svg",
         "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;'>]>" + svgCabecera
             + "<text>&b;</text></svg>",
         "declara entidades"},
        {"externa.svg",
         "<?xml version='1.0'?><!DOCTYPE svg [<!ENTITY x SYSTEM 'file:///etc/passwd'>]>" + svgCabecera
             + "<text>&x;</text></svg>",
         "entidad"},
        {"programa.svg", svgCabecera + "<script>alert(1)</script></svg>", "script"},
        {"roto.svg", svgCabecera + "<rect", "no es un SVG"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto r = ImportadorImagen::desdeBytes(c.bytes, QString::fromUtf8(c.nombre));
        EXPECT_FALSE(r.imagen);
        EXPECT_TRUE(r.aviso.startsWith(QStringLiteral("No se ha importado «%1»").arg(QString::fromUtf8(c.nombre))))
            << r.aviso.toStdString();
        EXPECT_TRUE(r.aviso.contains(QString::fromUtf8(c.motivo))) << r.aviso.toStdString();
    }
}

TEST(ImportadorImagen, UnArchivoIlegibleOEnormeNoSeLee)
{
    CarpetaTemporal tmp;
    QFile enorme(tmp.archivo(QStringLiteral("enorme.png")));
    ASSERT_TRUE(enorme.open(QIODevice::WriteOnly));
    ASSERT_TRUE(enorme.resize(200LL * 1024 * 1024)); // sparse: takes no room on disk
    enorme.close();
    EXPECT_TRUE(ImportadorImagen::desdeArchivo(enorme.fileName()).aviso.contains(QStringLiteral("ocupa más de 40 MB")));
    // A missing file and a folder, which exists but cannot be read as a file, give the same
    // reason.
    for (const QString &ilegible : {tmp.archivo(QStringLiteral("no-existe.png")), tmp.ruta()})
        EXPECT_TRUE(ImportadorImagen::desdeArchivo(ilegible).aviso.contains(QStringLiteral("no se puede leer")));
}

TEST(ImportadorImagen, ImportarDosVecesGuardaUnaSolaYUnAlmacenDeSoloLecturaNada)
{
    CarpetaTemporal tmp;
    tmp.escribir(QStringLiteral("patio.png"), codificada(muestra(40, 30), "png"));
    BaseDatos base(tmp.ruta());
    const auto r = ImportadorImagen::desdeArchivo(tmp.archivo(QStringLiteral("patio.png")));
    ASSERT_TRUE(r.imagen) << r.aviso.toStdString();
    // result() waits for the store, so the second save starts after the first has finished; the
    // same hash then makes it a repeat: nueva turns false and the list stays at one.
    EXPECT_TRUE(base.guardarImagen(*r.imagen).result().nueva);
    EXPECT_FALSE(base.guardarImagen(*r.imagen).result().nueva);
    EXPECT_EQ(base.imagenes().result().size(), 1u);
    EXPECT_EQ(base.datosImagen(r.imagen->hash).result(), r.imagen->datos);

    ImagenUsuario otra = *r.imagen;
    // A new hash makes this a picture the store does not have yet, so the save has to attempt a
    // write and meet the read-only state.
    otra.hash = QStringLiteral("otra");
    soloLectura(base, true);
    EXPECT_THROW(base.guardarImagen(otra).result(), ErrorSqlite);
    // Writable again before the count, which shows that the failed save left no row behind.
    soloLectura(base, false);
    EXPECT_EQ(base.imagenes().result().size(), 1u);
    base.detener();
}
