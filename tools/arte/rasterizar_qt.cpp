// Herramienta de comprobación del paquete de arte.
//
//   rasterizar_qt pintar <entrada.svg> <salida.png> <ancho> <alto>
//       Dibuja el SVG con QSvgRenderer sobre un lienzo transparente.
//       Sale con código 2 si el resultado queda vacío (todo transparente).
//   rasterizar_qt comparar <a.png> <b.png>
//       Compara dos imágenes del mismo tamaño y escribe en una línea:
//       "<dif_max> <dif_media> <porcentaje_pixeles_con_dif_>32>"
//       La diferencia de un píxel es la mayor de sus cuatro componentes
//       (RGBA premultiplicado, 0..255).
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

// Returns the process exit code: 0 when something was drawn, 1 for an invalid SVG or a failed
// write, 2 for an empty picture.
static int pintar(const QString &entrada, const QString &salida, int ancho, int alto)
{
    QSvgRenderer svg(entrada);
    if (!svg.isValid()) {
        std::fprintf(stderr, "SVG no válido: %s\n", qPrintable(entrada));
        return 1;
    }
    QImage img(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without this the emptiness check would read
    // garbage.
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read and saved.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(0, 0, ancho, alto));
    }
    bool vacio = true;
    // The first pixel with any alpha ends both loops.
    for (int y = 0; y < img.height() && vacio; ++y) {
        const QRgb *fila = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(fila[x]) != 0) {
                vacio = false;
                break;
            }
        }
    }
    // Saving comes before the verdict, so an empty picture is still written for inspection, and a
    // failed write wins over code 2.
    if (!img.save(salida)) {
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(salida));
        return 1;
    }
    if (vacio) {
        std::fprintf(stderr, "imagen vacía: %s\n", qPrintable(entrada));
        return 2;
    }
    return 0;
}

static int comparar(const QString &rutaA, const QString &rutaB)
{
    QImage a(rutaA), b(rutaB);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "no se pudo leer una de las imágenes\n");
        return 1;
    }
    // A common format lets both images be read as QRgb. Premultiplying also makes fully
    // transparent pixels equal, whatever colour they stored.
    a = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    b = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (a.size() != b.size()) {
        std::fprintf(stderr, "tamaños distintos: %dx%d y %dx%d\n", a.width(), a.height(), b.width(), b.height());
        return 1;
    }
    int maximo = 0;
    double suma = 0;
    qint64 grandes = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *fa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *fb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // For example, (255, 0, 0, 255) against (200, 10, 0, 255) differs by 55, 10, 0 and 0,
            // so d is 55.
            int d = std::max({std::abs(qRed(fa[x]) - qRed(fb[x])), std::abs(qGreen(fa[x]) - qGreen(fb[x])),
                              std::abs(qBlue(fa[x]) - qBlue(fb[x])), std::abs(qAlpha(fa[x]) - qAlpha(fb[x]))});
            maximo = std::max(maximo, d);
            suma += d;
            // Strictly greater: a difference of exactly 32 isn't counted.
            if (d > 32)
                ++grandes;
        }
    }
    // Converting before multiplying avoids integer overflow on large images. In a 2x2 image where
    // one pixel differs by 40, the line printed is "40 10.000 25.000".
    const double n = double(a.width()) * a.height();
    std::printf("%d %.3f %.3f\n", maximo, suma / n, 100.0 * grandes / n);
    return 0;
}

int main(int argc, char **argv)
{
    // Must exist before any drawing, because Qt needs it for the fonts of SVG text.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The count includes the program name, so six means the mode and its four arguments.
    if (args.size() == 6 && args[1] == QLatin1String("pintar"))
        return pintar(args[2], args[3], args[4].toInt(), args[5].toInt());
    if (args.size() == 4 && args[1] == QLatin1String("comparar"))
        return comparar(args[2], args[3]);
    std::fprintf(stderr,
                 "uso: rasterizar_qt pintar <svg> <png> <ancho> <alto>\n"
                 "     rasterizar_qt comparar <a.png> <b.png>\n");
    return 1;
}
