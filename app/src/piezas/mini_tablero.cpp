/*
 * Shows a number of cells as a small grid of Celda widgets. setDatos picks the grid, adds or
 * removes cells to fill it, hands out the pictures and places the cells; a resize only places them
 * again.
 */
#include "piezas/mini_tablero.h"

#include "piezas/celda.h"

namespace {
constexpr int kHueco = 6;
}

// Two cells give 2 x 1, five give 2 x 3 and seven give 3 x 3. Zero or less gives no columns, which
// colocar must catch before dividing.
MiniTablero::Distribucion MiniTablero::distribucion(int casillas)
{
    const int n = std::max(0, casillas);
    const int columnas = n >= 6 ? 3 : n >= 3 ? 2 : n;
    const int filas = n >= 1 ? (n + columnas - 1) / columnas : 1;
    return {columnas, filas};
}

MiniTablero::MiniTablero(RenderizadorSvg &svg, QWidget *parent)
    : QWidget(parent)
    , svg_(svg)
{
    // Clicks belong to the card around it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MiniTablero::setDatos(int casillas, const std::vector<QString> &fondos)
{
    distribucion_ = distribucion(casillas);
    const std::size_t total = std::size_t(distribucion_.columnas) * std::size_t(distribucion_.filas);
    while (celdas_.size() > total) {
        delete celdas_.back();
        celdas_.pop_back();
    }
    while (celdas_.size() < total) {
        celdas_.push_back(new Celda(svg_, this));
        celdas_.back()->show();
    }
    // Seven cells fill a grid of nine, so places without a picture get an empty path and show the
    // placeholder.
    for (std::size_t k = 0; k < total; ++k)
        celdas_[k]->setRuta(k < fondos.size() ? fondos[k] : QString());
    colocar();
}

void MiniTablero::resizeEvent(QResizeEvent *)
{
    colocar();
}

void MiniTablero::colocar()
{
    const int c = distribucion_.columnas;
    const int r = distribucion_.filas;
    if (c == 0)
        return;
    const double ancho = (width() - (c - 1) * kHueco) / double(c);
    const double alto = (height() - (r - 1) * kHueco) / double(r);
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < c; ++j) {
            // Rounding both edges keeps the gaps even when the cell size is fractional.
            const int x0 = qRound(j * (ancho + kHueco));
            // Likewise across: a width of 100 with three columns gives cells at 0-29, 35-65 and
            // 71-100, both gaps 6.
            const int y0 = qRound(i * (alto + kHueco));
            const int x1 = qRound(j * (ancho + kHueco) + ancho);
            const int y1 = qRound(i * (alto + kHueco) + alto);
            celdas_[std::size_t(i * c + j)]->setGeometry(x0, y0, x1 - x0, y1 - y0);
        }
    }
}
