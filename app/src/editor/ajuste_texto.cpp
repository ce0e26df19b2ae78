#include "editor/ajuste_texto.h"

#include "texto_capa.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace AjusteTexto {

namespace {

const QString kPuntos = QStringLiteral("…");

// Letters are set in whole pixels, so the search is over whole sizes. A text
// is formatted once; trying another size only changes its letters.
class Medidor
{
public:
    Medidor(QTextDocument &documento, QString texto, double ancho, double limite)
        : documento_(documento)
        , texto_(std::move(texto))
        , ancho_(ancho)
        , limite_(limite)
    {
    }

    bool cabe(int tam)
    {
        if (formateado_ == 0)
            TextoCapa::componer(documento_, texto_, tam, ancho_);
        else if (tam != formateado_)
            TextoCapa::setLetra(documento_, tam);
        formateado_ = tam;
        return alto() <= limite_;
    }
    bool cabeTexto(const QString &texto, int tam)
    {
        texto_ = texto;
        formateado_ = 0;
        return cabe(tam);
    }
    double alto() const { return documento_.size().height(); }

    // Where the text as laid out now stops fitting: the end of the last line
    // whose bottom is within the limit, and whether "…" fits after it.
    std::pair<qsizetype, bool> finDeLoQueCabe() const
    {
        std::pair<qsizetype, bool> fin{0, true};
        const double puntos = QFontMetricsF(documento_.defaultFont()).horizontalAdvance(kPuntos);
        const QAbstractTextDocumentLayout *maqueta = documento_.documentLayout();
        for (QTextBlock bloque = documento_.begin(); bloque.isValid(); bloque = bloque.next()) {
            const double arriba = maqueta->blockBoundingRect(bloque).top();
            const QTextLayout *lineas = bloque.layout();
            for (int i = 0; i < lineas->lineCount(); ++i) {
                const QTextLine linea = lineas->lineAt(i);
                if (arriba + linea.y() + linea.height() > limite_)
                    return fin;
                fin = {bloque.position() + linea.textStart() + linea.textLength(),
                       linea.naturalTextWidth() + puntos <= ancho_};
            }
        }
        return fin;
    }

private:
    QTextDocument &documento_;
    QString texto_;
    double ancho_;
    double limite_;
    int formateado_ = 0;
};

// Below this share of the chosen size, a text is sure not to fit at that
// size whatever the breaks of its lines.
constexpr double kSinDudaGrande = 0.7;

// The width of the text's letters side by side. Measuring the string itself
// would shape it, which costs as much as laying it out; a few dozen distinct
// letters, each measured once, tell nearly the same.
double anchoDeLetras(const QFontMetricsF &medidas, const QString &texto)
{
    QHash<QChar, double> anchos;
    double ancho = 0;
    for (const QChar letra : texto) {
        auto hallado = anchos.constFind(letra);
        if (hallado == anchos.cend())
            hallado = anchos.insert(letra, medidas.horizontalAdvance(letra));
        ancho += *hallado;
    }
    return ancho;
}

// The height of the text at tam pixels from its letters' widths alone, as
// if every line were full: close to what is laid out, and cheap. It only
// says where the search starts.
double altoEstimado(const QTextDocument &documento, const QString &texto, int tam, double ancho)
{
    QFont letra = documento.defaultFont();
    letra.setPixelSize(tam);
    letra.setWeight(QFont::DemiBold);
    const QFontMetricsF medidas(letra);
    const double lineas = std::ceil(anchoDeLetras(medidas, texto) / std::max(ancho, 1.0));
    return lineas * medidas.lineSpacing();
}

// The longest beginning of the text that fits with "…" after it. The text as
// laid out in full says where the cut goes; a word or two back makes room
// for the "…". Only a text that breaks nowhere near there is searched for it.
QString recortar(Medidor &medidor, const QString &texto, int tam)
{
    const auto conPuntos = [&](qsizetype largo) {
        // Never between the halves of a character.
        if (largo > 0 && largo < texto.size() && texto.at(largo - 1).isHighSurrogate())
            --largo;
        return texto.left(largo).trimmed() + kPuntos;
    };
    const auto palabraAtras = [&](qsizetype desde) {
        const qsizetype espacio = texto.lastIndexOf(QRegularExpression(QStringLiteral("\\s")), desde - 1);
        return espacio > 0 ? espacio : desde - 1;
    };
    auto [fin, cabenPuntos] = medidor.finDeLoQueCabe();
    if (!cabenPuntos && fin > 0)
        fin = palabraAtras(fin);
    constexpr int kPalabrasAtras = 3;
    for (int intento = 0; intento <= kPalabrasAtras && fin > 0; ++intento) {
        const QString cortado = conPuntos(fin);
        if (medidor.cabeTexto(cortado, tam))
            return cortado;
        fin = palabraAtras(fin);
    }
    qsizetype dentro = 0;
    qsizetype fuera = std::max<qsizetype>(fin, 1);
    while (fuera - dentro > 1) {
        const qsizetype medio = (dentro + fuera) / 2;
        (medidor.cabeTexto(conPuntos(medio), tam) ? dentro : fuera) = medio;
    }
    const QString cortado = conPuntos(dentro);
    medidor.cabeTexto(cortado, tam);
    return cortado;
}

} // namespace

Resultado ajustar(QTextDocument &medida, const Peticion &p, std::optional<double> pista)
{
    const QRectF caja(QPointF(0, 0), p.caja);
    const double ancho = TextoCapa::areaTexto(caja).width();
    // The share of a box's height that holds its text.
    const double fraccion = TextoCapa::areaTexto(QRectF(0, 0, 1, 1)).height();
    const double altoMaximo = std::max(p.altoMaximo, p.caja.height());
    const double limite = altoMaximo * fraccion;
    Medidor medidor(medida, p.texto, ancho, limite);
    Resultado r{.tamLetra = p.tamLetra, .altoCaja = p.caja.height(), .texto = p.texto};
    // No text asks for no room, though an empty document is a line high.
    if (p.texto.isEmpty()) {
        medida.clear();
        return r;
    }
    const int elegido = std::max(1, int(std::lround(p.tamLetra)));
    const int menor = std::max(1, int(std::ceil(kMenorLetra * p.tamLetra - 1e-9)));
    // Where the search starts: where the last one ended while the user types;
    // else, for a text that plainly needs more room than the box has, the
    // size where it would just fit, told by its letters' widths without
    // laying it out; else the chosen size itself.
    const double estimado = elegido * std::sqrt(limite / std::max(altoEstimado(medida, p.texto, elegido, ancho), 1.0));
    int desde = pista ? int(std::lround(*pista)) : estimado < elegido * kSinDudaGrande ? int(estimado) : elegido;
    desde = std::clamp(desde, menor, elegido);
    int cabe = menor - 1; // none known yet
    int noCabe = elegido + 1;
    (medidor.cabe(desde) ? cabe : noCabe) = desde;
    if (cabe == desde && desde + 1 < noCabe)
        (medidor.cabe(desde + 1) ? cabe : noCabe) = desde + 1;
    if (cabe < menor && (noCabe == menor || !medidor.cabe(menor))) {
        medidor.cabe(menor);
        r.tamLetra = menor;
        if (p.recortar)
            r.texto = recortar(medidor, p.texto, menor);
        r.recortado = true;
        r.altoCaja = altoMaximo;
        return r;
    }
    cabe = std::max(cabe, menor);
    while (noCabe - cabe > 1) {
        const int medio = (cabe + noCabe) / 2;
        (medidor.cabe(medio) ? cabe : noCabe) = medio;
    }
    medidor.cabe(cabe);
    // At the chosen size the letters stay exactly as chosen, fractions and all.
    r.tamLetra = cabe == elegido ? p.tamLetra : cabe;
    r.altoCaja = std::max(p.caja.height(), medidor.alto() / fraccion);
    return r;
}

QRectF cajaCrecida(const QRectF &caja, double altoCaja, double centroY, double altoPanel)
{
    if (altoCaja <= caja.height())
        return caja;
    // A box taller than the panel covers it, centred as far as it can be.
    const double holgura = altoPanel - altoCaja;
    const double arriba = std::clamp(centroY - altoCaja / 2, std::min(0.0, holgura), std::max(0.0, holgura));
    return {caja.left(), arriba - centroY, caja.width(), altoCaja};
}

} // namespace AjusteTexto
