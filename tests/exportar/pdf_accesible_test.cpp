/*
 * Checks the PDF that DocumentoPdf draws from two sides: what a screen reader finds in its
 * structure tree, and whether the tags leave looks and text as in the untagged version. Both tests
 * build a comic with conCapas, grab pictures of the fixture's areas, write the drawn bytes to the
 * temporary folder and read the file back through QPDF, through LectorPdf or through an outside
 * program run by herramienta. The code is compiled only where ZORBALIN_LECTOR_PDF is defined.
 */
#include "entorno_exportar.h"

#include "exportar/documento_pdf.h"

#include "lector_pdf.h"

#ifdef ZORBALIN_LECTOR_PDF

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <qpdf/QPDF.hh>

namespace {

// Adds the steps the tests share: grabbing panel pictures, putting bytes on disk and running an
// outside program.
class PdfAccesibleTest : public EntornoExportar
{
protected:
    // Keyed by panel index from 0. The comic passed in gives just the count: picture i is whatever
    // areas[i] shows at that moment, so the fixture needs at least as many areas as g has panels.
    std::map<int, QImage> imagenes(const Guion &g) const
    {
        std::map<int, QImage> resultado;
        for (int i = 0; i < int(g.paneles.size()); ++i)
            resultado[i] = areas[std::size_t(i)]->grab().toImage();
        return resultado;
    }

    QString escribir(const QString &nombre, const QByteArray &bytes)
    {
        const QString ruta = tmp.archivo(nombre);
        // Closed and flushed when it goes out of scope, so the caller can open the path at once
        // with another reader or process.
        QFile archivo(ruta);
        EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(bytes);
        return ruta;
    }

    // What a program of poppler-utils or qpdf prints for the file; skips
    // the test when the program is not installed.
    static QString herramienta(const QString &programa, const QStringList &argumentos, int *salida = nullptr)
    {
        const QString ruta = QStandardPaths::findExecutable(programa);
        // Absence is told through the text: callers look for the prefix "sin " before using the
        // output or salida, which is left untouched here.
        if (ruta.isEmpty())
            return QStringLiteral("sin %1").arg(programa);
        QProcess proceso;
        proceso.start(ruta, argumentos);
        proceso.waitForFinished(60000);
        if (salida)
            *salida = proceso.exitCode();
        return QString::fromUtf8(proceso.readAllStandardOutput() + proceso.readAllStandardError());
    }
};

GuionPtr conCapas()
{
    GuionPtr g = Guion::nuevo(QStringLiteral("Recreo"))->conDistribucion(2, 3);
    Capa valeria;
    valeria.tipo = TipoCapa::personaje;
    valeria.ruta = QStringLiteral("assets/personajes/valeria/pose-05.svg");
    valeria.rutaCabeza = QStringLiteral("assets/personajes/valeria/cabezas/neutral.svg");
    valeria.nombre = QStringLiteral("Valeria · pose 05");
    // Relative position: 0.2 across and 0.8 down is what the first test expects to be described as
    // "abajo a la izquierda", and the bubble's 0.5 and 0.1 as "arriba".
    valeria.x = 0.2;
    valeria.y = 0.8;
    valeria.z = 1;
    Capa bocadillo;
    bocadillo.tipo = TipoCapa::bocadillo;
    bocadillo.nombre = QStringLiteral("Bocadillo redondo");
    bocadillo.texto = QStringLiteral("¡Hola!");
    bocadillo.x = 0.5;
    bocadillo.y = 0.1;
    bocadillo.z = 2;
    // Listed above the character, stacked below it: the description goes by z.
    g = g->conPanel(0,
                    g->paneles[0]->copia({.fondoRuta = QStringLiteral("assets/escenas/patio-colegio.svg"),
                                          .capas = std::vector<CapaPtr>{std::make_shared<Capa>(bocadillo),
                                                                        std::make_shared<Capa>(valeria)},
                                          .nota = QStringLiteral("Entra Valeria")}));
    return g;
}

// Names by path: the keys repeat the head and background paths of conCapas, and the first test
// expects "neutral" and "Patio del colegio" in the description. A path changed in one place has to
// change in the other.
const ArteConocido kArte{
    {{QStringLiteral("valeria"),
      {{QStringLiteral("neutral"), QStringLiteral("assets/personajes/valeria/cabezas/neutral.svg")}}}},
    {{QStringLiteral("assets/escenas/patio-colegio.svg"), QStringLiteral("Patio del colegio")}},
};

// The elements under the document, with their alternative texts.
QStringList elementos(const QString &ruta)
{
    QPDF pdf;
    pdf.processFile(ruta.toLocal8Bit().constData());
    QStringList resultado;
    // The first /K is taken as the single document element, the second as the array of its
    // children. Deeper descendants are not visited, so order and count are those of the top level.
    for (QPDFObjectHandle e : pdf.getRoot().getKey("/StructTreeRoot").getKey("/K").getKey("/K").getArrayAsVector()) {
        QString linea = QString::fromStdString(e.getKey("/S").getName());
        // An element without an alternative text yields its bare tag, such as /H1; getUTF8Value
        // turns the PDF string's own encoding into UTF-8.
        if (QPDFObjectHandle alt = e.getKey("/Alt"); alt.isString())
            linea += QLatin1Char(' ') + QString::fromStdString(alt.getUTF8Value());
        resultado << linea;
    }
    return resultado;
}

// A screen reader meets the title as the heading, then each panel's picture
// described and its note, in order; the page header is not read out.
TEST_F(PdfAccesibleTest, ArbolConTituloYCadaCasillaDescritaAntesDeSuNota)
{
    const GuionPtr g = conCapas();
    const QString ruta = escribir(QStringLiteral("etiquetado.pdf"), DocumentoPdf::dibujar(*g, imagenes(*g), kArte));
    QStringList esperado{QStringLiteral("/H1"),
                         QStringLiteral("/Figure Casilla 1 de 6: Patio del colegio; Personaje Valeria · pose 05, "
                                        "neutral, abajo a la izquierda; Bocadillo redondo, «¡Hola!», arriba"),
                         QStringLiteral("/P")};
    // An empty panel still gives a picture and a note, so the list comes to 1 + 6 × 2 = 13
    // elements.
    for (int i = 2; i <= 6; ++i)
        esperado << QStringLiteral("/Figure Casilla %1 de 6: vacía").arg(i) << QStringLiteral("/P");
    EXPECT_EQ(elementos(ruta), esperado);

    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    for (const char *marca :
         {"/Lang (es-ES)", "/DisplayDocTitle true", "/Marked true", "<pdfuaid:part>1</pdfuaid:part>"})
        EXPECT_TRUE(bytes.contains(marca)) << marca;

    QString arbol = herramienta(QStringLiteral("pdfinfo"), {QStringLiteral("-struct-text"), ruta});
    if (arbol.startsWith(QStringLiteral("sin ")))
        GTEST_SKIP() << arbol.toStdString();
    arbol.replace(QLatin1Char('\t'), QLatin1Char(' '));
    QStringList textos{QStringLiteral("\"Recreo\""), QStringLiteral("\"1. Entra Valeria\"")};
    for (int i = 2; i <= 6; ++i)
        textos << QStringLiteral("\"%1.\"").arg(i);
    qsizetype desde = 0;
    for (const QString &texto : textos) {
        // Each search starts at the previous match, so a text that occurs only earlier gives -1
        // and fails: this checks the reading order, not just presence.
        desde = arbol.indexOf(texto, desde);
        ASSERT_GE(desde, 0) << texto.toStdString() << "\n" << arbol.toStdString();
    }
    EXPECT_FALSE(arbol.contains(QStringLiteral("página"))) << arbol.toStdString();
}

// Tags change neither how the pages look nor what their text reads; an
// emoji the writer's map lost is text again. qpdf finds nothing wrong.
TEST_F(PdfAccesibleTest, PaginasIgualesYTextoQueSeLee)
{
    const QString largo = QString(2000, QLatin1Char('x'));
    const struct
    {
        const char *nombre;
        QString titulo;
        QString nota;
        QString texto;
    } casos[] = {
        {"comillas y paréntesis", QStringLiteral("«Dijo \"no\" (otra vez)»"), QStringLiteral("a) b\\c 'd'"),
         QStringLiteral("(x)")},
        {"derecha a izquierda", QStringLiteral("שלום"), QStringLiteral("مرحبا بالعالم"), QStringLiteral("שלום")},
        {"controles", QStringLiteral("Tí\x01tulo\t"), QStringLiteral("Nota\x07\x1b fin"), QStringLiteral("\x02")},
        {"largo", largo, largo, largo},
        {"emoji", QStringLiteral("Hola 🙂"), QStringLiteral("Qué risa 🙂 y 🎬"), QStringLiteral("🙂")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        GuionPtr g = conCapas()->copia({.titulo = caso.titulo});
        // Layer 0 is the bubble, listed first in conCapas; the changed copy goes to the second
        // panel, and the first keeps its "¡Hola!".
        Capa bocadillo = *g->paneles[0]->capas[0];
        bocadillo.texto = caso.texto;
        g = g->conPanel(1,
                        g->paneles[1]->copia(
                            {.capas = std::vector<CapaPtr>{std::make_shared<Capa>(bocadillo)}, .nota = caso.nota}));
        const auto fotos = imagenes(*g);
        const QString etiquetado = escribir(QStringLiteral("con.pdf"), DocumentoPdf::dibujar(*g, fotos, kArte));
        const QString desnudo = escribir(QStringLiteral("sin.pdf"), DocumentoPdf::sinEtiquetas(*g, fotos));
        const LectorPdf con(etiquetado);
        const LectorPdf sin(desnudo);
        ASSERT_EQ(con.paginas(), sin.paginas());
        for (int p = 0; p < con.paginas(); ++p) {
            EXPECT_TRUE(con.dibujo(p, 1) == sin.dibujo(p, 1)) << "página " << p;
            const QString leido = con.frase(p, 0, 612);
            if (QStringLiteral("emoji") == caso.nombre) {
                // Title and note hold one 🙂 each, and the note one 🎬. Page 0 has to read 2 and 1,
                // page 1 has to read 1 and 0: the title is met again there, the note is not. The
                // bubble's own 🙂 is not among those counted.
                EXPECT_EQ(leido.count(QStringLiteral("🙂")), 2 - p) << leido.toStdString();
                // From another font, embedded in a grid of another size.
                EXPECT_EQ(leido.count(QStringLiteral("🎬")), 1 - p) << leido.toStdString();
            } else {
                EXPECT_EQ(leido, sin.frase(p, 0, 612));
            }
        }
        int salida = -1;
        const QString revision = herramienta(QStringLiteral("qpdf"), {QStringLiteral("--check"), etiquetado}, &salida);
        // Without qpdf just this check is left out, and the next case still runs.
        if (!revision.startsWith(QStringLiteral("sin "))) {
            EXPECT_EQ(salida, 0) << revision.toStdString();
            EXPECT_TRUE(revision.contains(QStringLiteral("No syntax or stream encoding errors")))
                << revision.toStdString();
        }
    }
}

} // namespace

#endif
