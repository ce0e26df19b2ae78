/*
 * Splits a page into a heading strip and a grid of panel cells, then fits pictures into those
 * cells with room left for a note. Measures run from contenido, the page less its margins, through
 * casillas to imagenes, which takes the cells back together with picture sizes and note heights;
 * the three lists must have the same length and order.
 */
#include "exportar/maqueta_pdf.h"

#include <algorithm>
#include <limits>

QRectF MaquetaPdf::contenido()
{
    return QRectF(kMargenIzquierdo, kMargenSuperior, kAncho - kMargenIzquierdo - kMargenDerecho,
                  kAlto - kMargenSuperior - kMargenInferior);
}

QRectF MaquetaPdf::cabecera(double altoCabecera)
{
    const QRectF area = contenido();
    return QRectF(area.left(), area.top(), area.width(), altoCabecera);
}

std::vector<QRectF> MaquetaPdf::casillas(int paneles, double altoCabecera)
{
    const QRectF area = contenido();
    const double arriba = area.top() + altoCabecera + kBajoCabecera;
    const double altoRejilla = area.bottom() - arriba;
    // Rounds up so that a partly filled last row counts: with 2 columns, 3 panels give (3 + 1) / 2
    // = 2 rows. No panels give 0 rows, which the height below must not divide by.
    const int filas = (paneles + kColumnas - 1) / kColumnas;
    const double ancho = (area.width() - kEntreColumnas * (kColumnas - 1)) / kColumnas;
    const double alto =
        filas == 0 ? 0 : std::min(kAltoPorAncho * ancho, (altoRejilla - kEntreFilas * (filas - 1)) / filas);
    std::vector<QRectF> resultado;
    for (int i = 0; i < paneles; ++i) {
        const int fila = i / kColumnas;
        const int columna = i % kColumnas;
        resultado.emplace_back(area.left() + columna * (ancho + kEntreColumnas), arriba + fila * (alto + kEntreFilas),
                               ancho, alto);
    }
    return resultado;
}

QRectF MaquetaPdf::imagen(const QRectF &casilla, QSizeF tamano, double altoNota)
{
    const QSizeF cabe(casilla.width(), std::max(0.0, casilla.height() - altoNota - kSobreNota));
    if (tamano.isEmpty())
        return QRectF(casilla.topLeft(), QSizeF(0, 0));
    return QRectF(casilla.topLeft(), tamano.scaled(cabe, Qt::KeepAspectRatio));
}

std::vector<QRectF> MaquetaPdf::imagenes(const std::vector<QRectF> &casillas, const std::vector<QSizeF> &tamanos,
                                         const std::vector<double> &altosNota)
{
    std::vector<QRectF> resultado;
    for (std::size_t primera = 0; primera < casillas.size(); primera += kColumnas) {
        const std::size_t fin = std::min(casillas.size(), primera + kColumnas);
        const double altoNota = *std::max_element(altosNota.begin() + long(primera), altosNota.begin() + long(fin));
        double alto = std::numeric_limits<double>::max();
        for (std::size_t i = primera; i < fin; ++i)
            if (!tamanos[i].isEmpty())
                alto = std::min(alto, imagen(casillas[i], tamanos[i], altoNota).height());
        // The row's smallest fitted height becomes the height of its other pictures too: the note
        // height passed here leaves exactly alto free in the cell, so their lower edges line up.
        for (std::size_t i = primera; i < fin; ++i)
            resultado.push_back(imagen(casillas[i], tamanos[i], casillas[i].height() - alto - kSobreNota));
    }
    return resultado;
}
