#pragma once

#include <QRectF>
#include <QString>

#include <optional>

class QTextDocument;

// How a layer's text fits its box. Text that does not fit at the chosen size
// first makes the box taller, up to the panel's height; then it is drawn
// smaller, down to kMenorLetra of that size; only then is it cut with "…".
// The layer keeps the user's choices: all this is derived on every drawing.
namespace AjusteTexto {

inline constexpr double kMenorLetra = 0.6;

struct Peticion
{
    QString texto;
    double tamLetra = 0; // pixels, the user's choice at this panel size
    QSizeF caja; // the box the layer asks for, pixels
    double altoMaximo = 0; // the tallest the box may grow; its own height when it may not
    // False while the in-place editor shows the whole text: only the size and
    // the box count then, and finding where to cut would cost every keystroke.
    bool recortar = true;
    bool operator==(const Peticion &) const = default;
};

struct Resultado
{
    double tamLetra = 0;
    double altoCaja = 0; // at least the box's own height
    QString texto; // what is drawn: the text, or its beginning and "…"
    bool recortado = false; // it does not fit even at the smallest size
    bool operator==(const Resultado &) const = default;
};

// Lays the text out in `medida`, which is left holding what is drawn, set at
// the size found. `pista`, a size found before for nearly the same text,
// saves most of the search while the user types.
Resultado ajustar(QTextDocument &medida, const Peticion &peticion, std::optional<double> pista = {});

// The grown box, kept within the panel: centred on the layer's own centre
// unless that would push it over the panel's top or bottom edge, where its
// first or last line would be cut. All in pixels; the box is in the layer's
// coordinates, centroY the layer's centre on the panel.
QRectF cajaCrecida(const QRectF &caja, double altoCaja, double centroY, double altoPanel);

} // namespace AjusteTexto
