#pragma once

#include "dominio/capa.h"

#include <QRectF>

class QTextDocument;

// How a layer's text is set, shared by the static text and the in-place
// editor so that starting to edit moves no letter.
namespace TextoCapa {

// A panel drawn this wide shows tamTexto at its nominal pixel size.
inline constexpr double kAnchoReferencia = 480;

// tamTexto scale for a panel W pixels wide, kept within 0.25..4.
double factorLetra(double anchoPanel);

// The area of a box (in the box's coordinates) that holds its text.
QRectF areaTexto(const QRectF &caja);

// Only the font (weight 600, tamLetra px) of a document formatted before.
void setLetra(QTextDocument &documento, double tamLetra);

// Font (weight 600, tamLetra px), line height 1.08, centred lines, no inner
// margin, wrapped at anchoArea. Leaves the text itself alone.
void formatear(QTextDocument &documento, double tamLetra, double anchoArea);

// The document holding `texto` alone, formatted as above.
void componer(QTextDocument &documento, const QString &texto, double tamLetra, double anchoArea);

} // namespace TextoCapa
