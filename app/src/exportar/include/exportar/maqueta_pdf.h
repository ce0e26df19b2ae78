#pragma once

#include <QRectF>
#include <QSizeF>

#include <vector>

// Where things go on a page of the storyboard document, in points: US Letter
// landscape, a header row, then up to four panels in a grid of two columns.
struct MaquetaPdf
{
    static constexpr double kAncho = 792;
    static constexpr double kAlto = 612;
    static constexpr double kMargenIzquierdo = 26;
    static constexpr double kMargenSuperior = 22;
    static constexpr double kMargenDerecho = 26;
    static constexpr double kMargenInferior = 20;
    static constexpr double kBajoCabecera = 10;
    static constexpr double kEntreColumnas = 12;
    static constexpr double kEntreFilas = 10;
    static constexpr double kSobreNota = 3;
    static constexpr int kColumnas = 2;
    static constexpr int kPorPagina = 4;
    // The tallest a slot gets, as a multiple of its width.
    static constexpr double kAltoPorAncho = 16.0 / 13.0;

    // The page less its margins.
    static QRectF contenido();
    // The header row, as high as its taller text.
    static QRectF cabecera(double altoCabecera);
    // The slots of a page holding `paneles` panels, in reading order.
    static std::vector<QRectF> casillas(int paneles, double altoCabecera);
    // The image of a slot: its proportions kept, as large as the slot's width
    // and its height less the note below allow, at the slot's top left.
    static QRectF imagen(const QRectF &casilla, QSizeF tamano, double altoNota);
    // The images of a page's slots, the notes below them given by their
    // heights. The images of one row share one height, what the smallest of
    // them gets with room for the row's tallest note, so the notes of a row
    // start on one line even when the pictures differ by a pixel.
    static std::vector<QRectF> imagenes(const std::vector<QRectF> &casillas, const std::vector<QSizeF> &tamanos,
                                        const std::vector<double> &altosNota);
    static int paginas(int paneles) { return (paneles + kPorPagina - 1) / kPorPagina; }
};
