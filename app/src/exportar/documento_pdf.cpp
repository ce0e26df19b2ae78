/*
 * Draws a storyboard as a landscape Letter PDF, with a header on each page and the panels'
 * pictures above their numbered notes. pintar checks the pictures and runs a Pintor over the
 * pages; for each one a Hoja wraps the notes first, because their heights are needed to place the
 * pictures. While painting, the Pintor records texts, descriptions and picture places in an
 * EstructuraPdf, which dibujar passes on for tagging and sinEtiquetas drops. lugares builds the
 * same Hoja without painting, so its places match the document's.
 */
#include "exportar/documento_pdf.h"

#include "estado/descripcion_capa.h"
#include "exportar/maqueta_pdf.h"
#include "pdf_accesible.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextLayout>

#include <functional>
#include <stdexcept>

namespace {

// The writer's own resolution: text is laid out in device units this fine,
// so glyph advances are never rounded to whole points.
constexpr int kResolucion = 1200;
// Device units in a point, about 16.67; an inch of 72 points is 1200 units.
constexpr double kPorPunto = kResolucion / 72.0;
// Room kept between the title and the page number when the title is long.
constexpr double kHuecoCabecera = 12;

QRectF enDispositivo(const QRectF &puntos)
{
    return QRectF(puntos.topLeft() * kPorPunto, puntos.size() * kPorPunto);
}

QFont letra(double puntos, bool negrita)
{
    QFont f = QGuiApplication::font();
    // A page is vector output: hinting would only cost time and bend the
    // advances away from the typeface's own.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setPointSizeF(puntos);
    f.setWeight(negrita ? QFont::Bold : QFont::Normal);
    return f;
}

// A wrapped line's range includes the space it broke at; dropping it keeps it out of both the
// drawn and the recorded text.
QString sinEspaciosAlFinal(QString texto)
{
    while (!texto.isEmpty() && texto.back().isSpace())
        texto.chop(1);
    return texto;
}

// Up to `maximo` lines of one paragraph wrapped to `ancho` device units.
QStringList envolver(const QString &parrafo, const QFont &fuente, double ancho, QPaintDevice *dispositivo, int maximo)
{
    // An empty paragraph still takes a line, so blank lines inside a note are kept.
    if (parrafo.isEmpty())
        return {QString()};
    QTextLayout disposicion(parrafo, fuente, dispositivo);
    QTextOption opcion;
    // A word wider than the slot is broken inside instead of running past its edge.
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    disposicion.setTextOption(opcion);
    QStringList lineas;
    disposicion.beginLayout();
    // Stopping at the maximum saves laying out the rest of a long paragraph.
    while (lineas.size() < maximo) {
        QTextLine linea = disposicion.createLine();
        if (!linea.isValid())
            break;
        linea.setLineWidth(ancho);
        lineas << sinEspaciosAlFinal(parrafo.mid(linea.textStart(), linea.textLength()));
    }
    disposicion.endLayout();
    return lineas;
}

// A panel's note as it is drawn below its picture: the user's own line breaks
// kept, each paragraph wrapped to the slot, cut after the second line, which
// then ends with "…" so the cut shows.
struct Nota
{
    Nota(const QString &texto, double anchoPuntos, QPaintDevice *dispositivo)
        : fuente(letra(DocumentoPdf::kLetraNota, false))
        , metricas(fuente, dispositivo)
    {
        // The \r\n pair is tried first so that it counts as one break, not two.
        static const QRegularExpression salto(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
        const double ancho = anchoPuntos * kPorPunto;
        for (const QString &parrafo : texto.split(salto)) {
            // Asks for one line more than will be drawn, just to learn whether the note overflows.
            // With two lines allowed, the first paragraph may give three; if it gives one, the
            // next may give two. The break below keeps this maximum at 1 or more.
            lineas << envolver(parrafo, fuente, ancho, dispositivo, DocumentoPdf::kLineasNota + 1 - int(lineas.size()));
            if (lineas.size() > DocumentoPdf::kLineasNota)
                break;
        }
        if (lineas.size() > DocumentoPdf::kLineasNota) {
            lineas.resize(DocumentoPdf::kLineasNota);
            // The ellipsis is added before measuring, so the line ends in one even when its own
            // text fits; if the two together are too wide, elidedText cuts the line and puts in
            // its own.
            lineas.back() = metricas.elidedText(lineas.back() + QChar(0x2026), Qt::ElideRight, ancho);
        }
    }

    // Uses the same line height as dibujar, so the room reserved is the room drawn on.
    double altoPuntos() const { return double(lineas.size()) * metricas.height() / kPorPunto; }

    void dibujar(QPainter &pintor, QPointF arribaPuntos) const
    {
        pintor.setFont(fuente);
        // drawText takes a baseline, so the first line starts one ascent below the top.
        QPointF base = arribaPuntos * kPorPunto + QPointF(0, metricas.ascent());
        for (const QString &linea : lineas) {
            pintor.drawText(base, linea);
            base.ry() += metricas.height();
        }
    }

    // Must stay declared before metricas, which is built from it.
    QFont fuente;
    QFontMetricsF metricas;
    QStringList lineas;
};

// In points. Title and page number share a row, so the taller font decides.
double altoCabecera(QPaintDevice *dispositivo)
{
    return std::max(QFontMetricsF(letra(DocumentoPdf::kLetraTitulo, true), dispositivo).height(),
                    QFontMetricsF(letra(DocumentoPdf::kLetraPagina, false), dispositivo).height())
        / kPorPunto;
}

// One page laid out: its panels' notes and where their pictures go, in points.
struct Hoja
{
    // numero counts from 1, while tamanoDe receives a panel's index in the whole storyboard, from
    // 0.
    Hoja(const Guion &guion, int numero, double altoCabecera, QPaintDevice *dispositivo,
         const std::function<QSizeF(int)> &tamanoDe)
        : primero((numero - 1) * MaquetaPdf::kPorPagina)
    {
        // The last page takes what is left: if a page held 6 panels, page 2 of 8 would start at
        // index 6 and hold 2.
        const int cuantos = std::min<int>(MaquetaPdf::kPorPagina, int(guion.paneles.size()) - primero);
        const std::vector<QRectF> casillas = MaquetaPdf::casillas(cuantos, altoCabecera);
        std::vector<QSizeF> tamanos;
        std::vector<double> altosNota;
        for (int i = 0; i < cuantos; ++i) {
            // The note goes in last, so a "%1" typed by the user is not taken for a placeholder.
            // An empty note still shows its number, as "3.".
            const QString texto =
                QStringLiteral("%1. %2").arg(primero + i + 1).arg(guion.paneles[std::size_t(primero + i)]->nota);
            notas.emplace_back(texto, casillas[std::size_t(i)].width(), dispositivo);
            tamanos.push_back(tamanoDe(primero + i));
            altosNota.push_back(notas.back().altoPuntos());
        }
        // Pintor reads places and notes by the same index, so both must follow the order of the
        // slots.
        lugares = MaquetaPdf::imagenes(casillas, tamanos, altosNota);
    }

    int primero;
    std::vector<Nota> notas;
    std::vector<QRectF> lugares;
};

// Keeps references to what it is given, so all of it must outlive the object. Its painter is
// active on the writer from construction to destruction.
class Pintor
{
public:
    Pintor(QPdfWriter &escritor, const Guion &guion, EstructuraPdf &estructura, const ArteConocido &arte)
        : escritor_(escritor)
        , guion_(guion)
        , estructura_(estructura)
        , arte_(arte)
        , pintor_(&escritor)
        , titulo_(letra(DocumentoPdf::kLetraTitulo, true))
        , pagina_(letra(DocumentoPdf::kLetraPagina, false))
        , altoCabecera_(altoCabecera(&escritor))
    {
    }

    // Draws on the writer's current page; starting a new one is up to the caller. A panel without
    // a picture would make at() throw, which pintar rules out beforehand.
    void pagina(int numero, const std::map<int, QImage> &imagenes)
    {
        cabecera(numero);
        // Sizes take the pixel ratio into account: 800×600 pixels at ratio 2 count as 400×300.
        const Hoja hoja(guion_, numero, altoCabecera_, &escritor_,
                        [&](int indice) { return imagenes.at(indice).deviceIndependentSize(); });
        // One entry per page, filled in panel order, with the rectangles left in points.
        estructura_.paginas.emplace_back();
        for (std::size_t i = 0; i < hoja.notas.size(); ++i) {
            const int indice = hoja.primero + int(i);
            estructura_.paginas.back().push_back(
                {descripcionCasilla(*guion_.paneles[std::size_t(indice)], indice, int(guion_.paneles.size()), arte_),
                 hoja.lugares[i]});
            casilla(hoja.lugares[i], imagenes.at(indice), hoja.notas[i]);
        }
    }

private:
    void cabecera(int numero)
    {
        const QRectF fila = enDispositivo(MaquetaPdf::cabecera(altoCabecera_));
        const QString derecha =
            DocumentoPdf::tr("%1 × %2  ·  página %3").arg(guion_.filas).arg(guion_.columnas).arg(numero);
        pintor_.setFont(pagina_);
        pintor_.setPen(DocumentoPdf::kGrisPagina);
        pintor_.drawText(fila, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, derecha);
        // Texts are recorded as drawn, cuts included, together with their font.
        estructura_.textos.emplace_back(derecha, pagina_);
        // The page number is drawn whole and the title gets the rest, less a gap of 12 points, or
        // 200 device units.
        const double libre =
            fila.width() - QFontMetricsF(pagina_, &escritor_).horizontalAdvance(derecha) - kHuecoCabecera * kPorPunto;
        pintor_.setFont(titulo_);
        pintor_.setPen(Qt::black);
        QString titulo = guion_.titulo;
        // The header is a single row, so a line break in the title becomes a space.
        titulo.replace(QLatin1Char('\n'), QLatin1Char(' '));
        titulo = QFontMetricsF(titulo_, &escritor_).elidedText(titulo, Qt::ElideRight, libre);
        pintor_.drawText(fila, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, titulo);
        estructura_.textos.emplace_back(titulo, titulo_);
    }

    void casilla(const QRectF &lugar, const QImage &imagen, const Nota &nota)
    {
        const QRectF destino = enDispositivo(lugar);
        pintor_.drawImage(destino, imagen);
        // Drawn after the picture and centred on its edge, so half of the frame's thickness covers
        // the picture. The mitred join keeps the corners square.
        QPen marco(DocumentoPdf::kGrisMarco, DocumentoPdf::kGrosorMarco * kPorPunto);
        marco.setJoinStyle(Qt::MiterJoin);
        pintor_.setPen(marco);
        pintor_.setBrush(Qt::NoBrush);
        pintor_.drawRect(destino);
        pintor_.setPen(Qt::black);
        // The note lines up with the left edge of the picture as placed.
        nota.dibujar(pintor_, QPointF(lugar.left(), lugar.bottom() + MaquetaPdf::kSobreNota));
        for (const QString &linea : nota.lineas)
            estructura_.textos.emplace_back(linea, nota.fuente);
    }

    QPdfWriter &escritor_;
    const Guion &guion_;
    EstructuraPdf &estructura_;
    const ArteConocido &arte_;
    QPainter pintor_;
    QFont titulo_;
    QFont pagina_;
    double altoCabecera_;
};

// Shared by pintar and lugares so that both measure alike. Without margins, drawing coordinates
// start at the corner of the paper.
void prepararEscritor(QPdfWriter &escritor)
{
    escritor.setResolution(kResolucion);
    escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()));
}

} // namespace

QByteArray DocumentoPdf::dibujar(const Guion &guion, const std::map<int, QImage> &imagenes, const ArteConocido &arte)
{
    EstructuraPdf estructura;
    const QByteArray pdf = pintar(guion, imagenes, arte, estructura);
    return PdfAccesible::etiquetar(pdf, estructura);
}

QByteArray DocumentoPdf::sinEtiquetas(const Guion &guion, const std::map<int, QImage> &imagenes)
{
    EstructuraPdf estructura;
    // Empty art is enough here: it only feeds the descriptions, which are dropped with the record.
    return pintar(guion, imagenes, {}, estructura);
}

QByteArray DocumentoPdf::pintar(const Guion &guion, const std::map<int, QImage> &imagenes, const ArteConocido &arte,
                                EstructuraPdf &estructura)
{
    const int paneles = int(guion.paneles.size());
    // Checked before anything is drawn, so the error can name the panel, counting from 1.
    for (int i = 0; i < paneles; ++i)
        if (!imagenes.contains(i))
            throw std::runtime_error(tr("Falta la imagen del panel %1.").arg(i + 1).toStdString());

    estructura.titulo = guion.titulo;
    // Letter sizes are recorded in device units, unlike the picture places.
    estructura.letraTitulo = kLetraTitulo * kPorPunto;
    estructura.letraPagina = kLetraPagina * kPorPunto;
    estructura.letraNota = kLetraNota * kPorPunto;
#if QT_VERSION < QT_VERSION_CHECK(6, 9, 0)
    estructura.autor = kAutor;
#endif
    QByteArray bytes;
    {
        // The inner scope destroys painter, writer and buffer in that order before bytes is
        // returned; ending the painter completes the document.
        QBuffer salida(&bytes);
        salida.open(QIODevice::WriteOnly);
        QPdfWriter escritor(&salida);
        prepararEscritor(escritor);
        escritor.setTitle(guion.titulo);
        escritor.setCreator(kAutor);
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
        escritor.setAuthor(kAutor);
#endif
        Pintor pintor(escritor, guion, estructura, arte);
        for (int numero = 1; numero <= MaquetaPdf::paginas(paneles); ++numero) {
            // The writer already starts on its first page.
            if (numero > 1)
                escritor.newPage();
            pintor.pagina(numero, imagenes);
        }
    }
    return bytes;
}

// Places in points by panel index, only for the panels whose size is given.
std::map<int, QRectF> DocumentoPdf::lugares(const Guion &guion, const std::map<int, QSizeF> &tamanos)
{
    // Measured as the document will be, on a writer that is never drawn on.
    QBuffer nada;
    nada.open(QIODevice::WriteOnly);
    QPdfWriter escritor(&nada);
    prepararEscritor(escritor);
    const double cabecera = altoCabecera(&escritor);
    std::map<int, QRectF> resultado;
    for (int numero = 1; numero <= MaquetaPdf::paginas(int(guion.paneles.size())); ++numero) {
        const Hoja hoja(guion, numero, cabecera, &escritor, [&](int indice) {
            // A panel without a size is still laid out, with an invalid one, because its slot and
            // note belong to the page; the loop below leaves it out of the result.
            const auto it = tamanos.find(indice);
            return it == tamanos.end() ? QSizeF() : it->second;
        });
        for (std::size_t i = 0; i < hoja.lugares.size(); ++i)
            if (tamanos.contains(hoja.primero + int(i)))
                resultado[hoja.primero + int(i)] = hoja.lugares[i];
    }
    return resultado;
}
