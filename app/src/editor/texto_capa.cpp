#include "texto_capa.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace TextoCapa {

namespace {

constexpr double kMargenLateral = 0.13;
constexpr double kMargenVertical = 0.18;
constexpr int kAlturaLinea = 108; // percent
constexpr int kPesoLetra = 600;

} // namespace

double factorLetra(double anchoPanel)
{
    return std::clamp(anchoPanel / kAnchoReferencia, 0.25, 4.0);
}

QRectF areaTexto(const QRectF &caja)
{
    return caja.adjusted(kMargenLateral * caja.width(), kMargenVertical * caja.height(), -kMargenLateral * caja.width(),
                         -kMargenVertical * caja.height());
}

namespace {

// A block's layout lets go of its shaped letters once laid out, and shapes
// them all again at every drawing. A balloon's text is drawn far more often
// than it changes: it keeps them, and loses them only when it changes.
void conservarLetras(const QTextDocument &documento)
{
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next())
        bloque.layout()->setCacheEnabled(true);
}

} // namespace

void setLetra(QTextDocument &documento, double tamLetra)
{
    conservarLetras(documento);
    QFont letra = documento.defaultFont();
    letra.setPixelSize(std::max(1, qRound(tamLetra)));
    letra.setWeight(QFont::Weight(kPesoLetra));
    documento.setDefaultFont(letra);
}

namespace {

// All but the lines' format, which lives in the blocks.
void formatearDocumento(QTextDocument &documento, double tamLetra, double anchoArea)
{
    setLetra(documento, tamLetra);
    documento.setDocumentMargin(0);
    documento.setTextWidth(std::max(1.0, anchoArea));
    QTextOption opcion = documento.defaultTextOption();
    opcion.setAlignment(Qt::AlignHCenter);
    opcion.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    documento.setDefaultTextOption(opcion);
}

QTextBlockFormat formatoLineas()
{
    QTextBlockFormat bloque;
    bloque.setAlignment(Qt::AlignHCenter);
    bloque.setLineHeight(kAlturaLinea, QTextBlockFormat::ProportionalHeight);
    return bloque;
}

} // namespace

void formatear(QTextDocument &documento, double tamLetra, double anchoArea)
{
    formatearDocumento(documento, tamLetra, anchoArea);
    QTextCursor cursor(&documento);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(formatoLineas());
}

void componer(QTextDocument &documento, const QString &texto, double tamLetra, double anchoArea)
{
    // Every setting of a document with text in it lays it all out again:
    // the text goes in last, laid out once.
    documento.clear();
    formatearDocumento(documento, tamLetra, anchoArea);
    QTextCursor cursor(&documento);
    cursor.setBlockFormat(formatoLineas());
    conservarLetras(documento);
    cursor.insertText(texto);
    conservarLetras(documento);
}

} // namespace TextoCapa
