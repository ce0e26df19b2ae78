/*
 * Exports storyboards to PDF and measures the result, both from the words the reader finds with
 * their boxes and from pages drawn as images. Every test goes through exportar, which gives each
 * panel the fixture's area of the same index, so a panel is found on a drawn page by its colour.
 * buscar locates words, dondeEstan locates pictures, and enPuntos brings pixels to the points that
 * words are measured in. Without a PDF reader in the build, a single skipped test takes the place
 * of all this.
 */
#include "entorno_exportar.h"

#include "lector_pdf.h"

#ifdef ZORBALIN_LECTOR_PDF

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <map>
#include <set>

namespace {

// In points, so two pixels of a page drawn at kEscala.
constexpr double kTolerancia = 1.0;
// Every word above this height, in points from the top, is in the header.
constexpr double kBajoCabecera = 50;
// Pixels per point when pages are drawn to be measured.
constexpr double kEscala = 2;

// There may be fewer notes than panels, and the rest keep the note they were created with, but
// never more than filas * columnas, as each note is put on the panel of its index.
GuionPtr guion(const QString &titulo, int filas, int columnas, const QStringList &notas)
{
    GuionPtr g = Guion::nuevo(titulo)->conDistribucion(filas, columnas);
    for (int i = 0; i < notas.size(); ++i)
        g = g->conPanel(std::size_t(i), g->paneles[std::size_t(i)]->copia({.nota = notas[i]}));
    return g;
}

// Any two area colours differ by 255 in at least one channel, so a margin under 40 cannot confuse
// them. The frame's grey of 158 is at least 97 away from both 0 and 255 and matches none of them.
bool parecido(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
        && std::abs(qBlue(a) - qBlue(b)) < 40;
}

// Where each area's colour lies on a drawn page, in pixels; an empty box
// when it is absent.
std::array<QRect, EntornoExportar::kAreas> dondeEstan(const QImage &pagina)
{
    // The boxes start null, and uniting a null box with a pixel gives just that pixel, so a colour
    // never seen stays empty. Each box spans all matches: one stray pixel of the colour would
    // stretch it.
    std::array<QRect, EntornoExportar::kAreas> cajas{};
    for (int y = 0; y < pagina.height(); ++y) {
        // Reading the row as QRgb needs a page image with 32 bits per pixel.
        const auto *fila = reinterpret_cast<const QRgb *>(pagina.constScanLine(y));
        for (int x = 0; x < pagina.width(); ++x)
            for (int i = 0; i < EntornoExportar::kAreas; ++i)
                if (parecido(fila[x], EntornoExportar::kColores[i].rgb()))
                    cajas[std::size_t(i)] |= QRect(x, y, 1, 1);
    }
    return cajas;
}

// Valid only for pages drawn at kEscala. Pixels 52 to 779 have a width of 728 and become left 26,
// width 364 and right 390.
QRectF enPuntos(const QRect &pixeles)
{
    return QRectF(pixeles.x() / kEscala, pixeles.y() / kEscala, pixeles.width() / kEscala, pixeles.height() / kEscala);
}

class DocumentoPdfTest : public EntornoExportar
{
protected:
    // Exports the storyboard with every area as its panel and reads the file back.
    LectorPdf exportar(const GuionPtr &g)
    {
        // Panel i is shown by area i, so a storyboard here can have at most kAreas panels.
        std::map<int, Exportador::Clave> claves;
        for (int i = 0; i < int(g->paneles.size()); ++i)
            claves[i] = areas[std::size_t(i)];
        dialogo.respuesta = tmp.archivo(QStringLiteral("guion.pdf"));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method must
        // return a reader.
        EXPECT_EQ(esperarValor(Exportador::guardarPdf(g, claves, &dialogo)), dialogo.respuesta);
        LectorPdf lector(*dialogo.respuesta);
        EXPECT_TRUE(lector.valido());
        return lector;
    }

    // Matches whole words only, in the order the reader lists them; "1" does not find the note
    // number "1.".
    static std::vector<LectorPdf::Palabra> buscar(const LectorPdf &pdf, int pagina, const QString &texto)
    {
        std::vector<LectorPdf::Palabra> halladas;
        for (const LectorPdf::Palabra &p : pdf.palabras(pagina))
            if (p.texto == texto)
                halladas.push_back(p);
        return halladas;
    }
};

TEST_F(DocumentoPdfTest, SeisPanelesEnDosPaginasCartaApaisada)
{
    const qint64 antes = QDateTime::currentSecsSinceEpoch();
    const LectorPdf pdf = exportar(
        guion(QStringLiteral("Mi guion"), 2, 3, {"Plano general", "Entra Ana", "Sorpresa", "Cierre", "Huida", "Fin"}));
    ASSERT_EQ(pdf.paginas(), 2);
    // US Letter on its side: 11 x 8.5 inches at 72 points each.
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(pdf.tamano(p), QSizeF(792, 612));
    EXPECT_EQ(pdf.info("Title"), QStringLiteral("Mi guion"));
    EXPECT_EQ(pdf.info("Author"), QStringLiteral("Zorbalín"));
    // The date has whole seconds, so a second of slack on either side absorbs rounding.
    EXPECT_GE(pdf.fecha("CreationDate"), antes - 1);
    EXPECT_LE(pdf.fecha("CreationDate"), QDateTime::currentSecsSinceEpoch() + 1);

    EXPECT_EQ(pdf.frase(0, 0, kBajoCabecera), QStringLiteral("Mi guion 2 × 3 · página 1"));
    EXPECT_EQ(pdf.frase(0, kBajoCabecera, 612), QStringLiteral("1. Plano general 2. Entra Ana 3. Sorpresa 4. Cierre"));
    EXPECT_EQ(pdf.frase(1, 0, kBajoCabecera), QStringLiteral("Mi guion 2 × 3 · página 2"));
    EXPECT_EQ(pdf.frase(1, kBajoCabecera, 612), QStringLiteral("5. Huida 6. Fin"));
}

// Title on the left, page number on the right, both centred on one line at
// the top of the content area.
TEST_F(DocumentoPdfTest, CabeceraEnLosExtremosDeSuFila)
{
    const LectorPdf pdf = exportar(guion(QStringLiteral("Ñandú"), 2, 3, {}));
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const auto titulo = buscar(pdf, p, QStringLiteral("Ñandú"));
        const auto numero = buscar(pdf, p, QString::number(p + 1));
        ASSERT_EQ(titulo.size(), 1u);
        ASSERT_FALSE(numero.empty());
        // On page 2 the word "2" also occurs in "2 × 3", so the last match is the page number.
        const QRectF derecha = numero.back().caja;
        EXPECT_NEAR(titulo[0].caja.left(), 26, kTolerancia);
        EXPECT_NEAR(derecha.right(), 792 - 26, kTolerancia);
        EXPECT_NEAR(titulo[0].caja.center().y(), derecha.center().y(), kTolerancia);
        EXPECT_GE(titulo[0].caja.top(), 22 - kTolerancia);
        EXPECT_NEAR(titulo[0].caja.height() / derecha.height(), 15 / 9.0, 0.1);
    }
}

// A full page has two rows of slots limited by the height; a page of one or
// two panels one row of slots as wide as the column; every image is framed
// in grey and has its note 3 points below it.
TEST_F(DocumentoPdfTest, PanelesEnRejillaDeDosColumnasConSuNotaDebajo)
{
    // At most four panels go on a page: six split into 4 and 2, five into 4 and 1.
    const struct
    {
        const char *nombre;
        int filas, columnas;
        std::vector<int> porPagina;
    } casos[] = {{"seis", 2, 3, {4, 2}}, {"cinco", 1, 5, {4, 1}}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const LectorPdf pdf = exportar(guion(QStringLiteral("T"), caso.filas, caso.columnas, {}));
        ASSERT_EQ(pdf.paginas(), int(caso.porPagina.size()));
        // Counts on across pages, since colours and note numbers follow the storyboard and not the
        // page.
        int indice = 0;
        for (int p = 0; p < pdf.paginas(); ++p) {
            const QImage dibujo = pdf.dibujo(p, kEscala);
            const auto cajas = dondeEstan(dibujo);
            const bool llena = caso.porPagina[std::size_t(p)] > 2;
            for (int k = 0; k < caso.porPagina[std::size_t(p)]; ++k, ++indice) {
                SCOPED_TRACE(indice);
                const QRect pixeles = cajas[std::size_t(indice)];
                const QRectF imagen = enPuntos(pixeles);
                // The content is 792 - 2 * 26 = 740 points wide: two columns of 364 with 12
                // between them, so the right one starts at 26 + 364 + 12 = 402. A picture narrower
                // than its column still starts at the column's left edge.
                EXPECT_NEAR(imagen.left(), k % 2 == 0 ? 26 : 402, kTolerancia);
                EXPECT_NEAR(imagen.width() / imagen.height(), 4 / 3.0, 0.02);
                if (!llena)
                    EXPECT_NEAR(imagen.width(), 364, kTolerancia);
                else
                    EXPECT_LT(imagen.width(), 364 - kTolerancia);
                // The box covers only the area's colour, so the pixel just left of it belongs to
                // the frame.
                const QPoint borde(pixeles.left() - 1, pixeles.center().y());
                EXPECT_TRUE(parecido(dibujo.pixel(borde), qRgb(158, 158, 158)))
                    << dibujo.pixelColor(borde).name().toStdString();
                const auto nota = buscar(pdf, p, QStringLiteral("%1.").arg(indice + 1));
                ASSERT_EQ(nota.size(), 1u);
                EXPECT_NEAR(nota[0].caja.left(), imagen.left(), kTolerancia);
                EXPECT_NEAR(nota[0].caja.top(), imagen.bottom() + 3, 1.5);
                // From the third panel on, the one two places back is in the same column a row
                // higher; the gap between them must leave room for its note.
                if (llena && k >= 2) {
                    const QRectF arriba = enPuntos(cajas[std::size_t(indice - 2)]);
                    EXPECT_GT(imagen.top(), arriba.bottom() + 10);
                }
            }
            // indice now names the first panel of the next page, whose colour must not show here.
            // After the sixth panel it equals kAreas and there is no box to look at.
            if (indice < kAreas) {
                EXPECT_TRUE(cajas[std::size_t(indice)].isEmpty());
            }
        }
    }
}

// Notes wrap in the width of their slot and stop after the second line.
TEST_F(DocumentoPdfTest, NotaLargaSeCortaTrasDosLineas)
{
    // Numbered words tell how far the text got before it was cut.
    QStringList palabras;
    for (int i = 0; i < 200; ++i)
        palabras << QStringLiteral("p%1").arg(i);
    const LectorPdf pdf = exportar(guion(QStringLiteral("T"), 1, 2, {palabras.join(' ')}));
    std::set<int> lineas;
    int ultima = -1;
    // The anchored pattern leaves out "página" in the header and also a last word with the
    // ellipsis joined to it, so ultima is the last word drawn whole.
    for (const LectorPdf::Palabra &p : pdf.palabras(0))
        if (QRegularExpression(QStringLiteral("^p\\d+$")).match(p.texto).hasMatch()) {
            lineas.insert(qRound(p.caja.top()));
            ultima = std::max(ultima, p.texto.mid(1).toInt());
        }
    EXPECT_EQ(lineas.size(), 2u);
    // More than 20 shows that the lines are filled before the cut, and less than 199 that there
    // was a cut.
    EXPECT_GT(ultima, 20);
    EXPECT_LT(ultima, 199);
    EXPECT_TRUE(pdf.frase(0, kBajoCabecera, 612).endsWith(QStringLiteral("…")));
    EXPECT_EQ(buscar(pdf, 0, QStringLiteral("2.")).size(), 1u);
}

// The note's own line breaks start new lines; a third line is cut and the second ends with "…".
TEST_F(DocumentoPdfTest, NotaConSaltosDeLineaSeDibujaLineaALinea)
{
    // A carriage return with its line feed is one break, and an empty line counts as the second:
    // the text after it is cut and the ellipsis stands there alone.
    const struct
    {
        QString nota;
        QStringList lineas;
    } casos[] = {
        {QStringLiteral("Línea uno\nLínea dos"), {QStringLiteral("1. Línea uno"), QStringLiteral("Línea dos")}},
        {QStringLiteral("Uno\r\nDos"), {QStringLiteral("1. Uno"), QStringLiteral("Dos")}},
        {QStringLiteral("Uno\nDos\nTres"), {QStringLiteral("1. Uno"), QStringLiteral("Dos…")}},
        {QStringLiteral("Uno\n\nTres"), {QStringLiteral("1. Uno"), QStringLiteral("…")}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nota.toStdString());
        const LectorPdf pdf = exportar(guion(QStringLiteral("T"), 1, 1, {caso.nota}));
        // Words with the same rounded top form a line, and the map's order puts the lines from top
        // to bottom.
        std::map<int, QStringList> porLinea;
        for (const LectorPdf::Palabra &p : pdf.palabras(0))
            if (p.caja.top() >= kBajoCabecera)
                porLinea[qRound(p.caja.top())] << p.texto;
        QStringList lineas;
        for (const auto &[arriba, palabras] : porLinea)
            lineas << palabras.join(QLatin1Char(' '));
        EXPECT_EQ(lineas, caso.lineas) << lineas.join(QStringLiteral(" | ")).toStdString();
    }
}

// Panels a pixel apart in size still have their notes on one line, 3 points
// below pictures of one height.
TEST_F(DocumentoPdfTest, NotasDeUnaFilaEnUnaLinea)
{
    // At 364 points wide, a 240 x 180 area is 273 high but a 241 x 180 one only 271.87. Without a
    // common height the notes would be over a point apart, far beyond the 0.05 allowed below.
    areas[1]->resize(kTamano + QSize(1, 0));
    areas[3]->resize(kTamano + QSize(0, 1));
    const struct
    {
        const char *nombre;
        int filas, columnas;
        QStringList notas;
    } casos[] = {
        {"una fila", 1, 2, {"Uno", "Dos"}},
        {"dos filas, notas de una y dos líneas", 2, 2, {"Uno\nmás", "Dos", "Tres", "Cuatro"}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const LectorPdf pdf = exportar(guion(QStringLiteral("T"), caso.filas, caso.columnas, caso.notas));
        const auto cajas = dondeEstan(pdf.dibujo(0, kEscala));
        for (int fila = 0; fila < caso.filas; ++fila) {
            const auto izquierda = buscar(pdf, 0, QStringLiteral("%1.").arg(2 * fila + 1));
            const auto derecha = buscar(pdf, 0, QStringLiteral("%1.").arg(2 * fila + 2));
            ASSERT_EQ(izquierda.size(), 1u);
            ASSERT_EQ(derecha.size(), 1u);
            EXPECT_NEAR(izquierda[0].caja.top(), derecha[0].caja.top(), 0.05);
            const QRectF imagen = enPuntos(cajas[std::size_t(2 * fila + 1)]);
            EXPECT_NEAR(derecha[0].caja.top(), imagen.bottom() + 3, 1.5);
            // Half a point, one pixel of the drawn page.
            EXPECT_NEAR(imagen.height(), enPuntos(cajas[std::size_t(2 * fila)]).height(), 1 / kEscala);
        }
    }
}

// Each picture has print resolution on its page, however small its panel
// is on screen.
TEST_F(DocumentoPdfTest, ImagenesAResolucionDeImpresion)
{
    for (QWidget *area : areas)
        area->resize(kTamano / 2);
    const LectorPdf pdf = exportar(guion(QStringLiteral("T"), 2, 2, {}));
    QFile archivo(*dialogo.respuesta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    // The widths are searched in the raw file. Latin-1 turns every byte into one character, so
    // binary data passes through without spoiling the search.
    const QByteArray bytes = archivo.readAll();
    static const QRegularExpression anchoImagen(QStringLiteral("/Width\\s+(\\d+)"));
    std::vector<int> anchos;
    for (auto it = anchoImagen.globalMatch(QString::fromLatin1(bytes)); it.hasNext();)
        anchos.push_back(it.next().captured(1).toInt());
    ASSERT_FALSE(anchos.empty());
    const auto cajas = dondeEstan(pdf.dibujo(0, kEscala));
    const double anchoPuntos = enPuntos(cajas[0]).width();
    // Pixels over inches give the resolution. A picture 300 points wide is 4.17 inches and needs
    // at least 825 pixels, while its area on screen has only 120.
    for (const int ancho : anchos)
        EXPECT_GE(ancho / (anchoPuntos / 72), 200 - 2) << ancho << " px in " << anchoPuntos << " pt";
}

TEST_F(DocumentoPdfTest, LetrasIncrustadas)
{
    const LectorPdf pdf = exportar(guion(QStringLiteral("¿Qué tal?"), 1, 1, {QStringLiteral("Ñu · ×")}));
    EXPECT_EQ(pdf.frase(0, 0, 612), QStringLiteral("¿Qué tal? 1 × 1 · página 1 1. Ñu · ×"));
    const auto letras = pdf.letras();
    ASSERT_GE(letras.size(), 2u);
    bool negrita = false;
    for (const poppler::font_info &letra : letras) {
        EXPECT_TRUE(letra.is_embedded()) << letra.name();
        // An embedded subset has a prefix before its font name, so the name is searched and not
        // compared.
        negrita = negrita || QString::fromStdString(letra.name()).contains(QStringLiteral("Bold"));
    }
    EXPECT_TRUE(negrita);
}

} // namespace

#else

// Reports the suite as skipped, with the reason, instead of letting it vanish from the run.
TEST(DocumentoPdfTest, SeLeeElPdfEscrito)
{
    GTEST_SKIP() << ZORBALIN_SIN_LECTOR_PDF;
}

#endif
