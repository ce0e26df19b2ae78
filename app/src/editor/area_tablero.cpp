#include "editor/area_tablero.h"

#include "editor/tablero.h"

#include <QPainter>

#include <algorithm>

namespace {

// Painted rather than filled through the palette: the application's style
// sheet owns the palettes of the widgets it polishes.
class FondoTablero : public QWidget
{
public:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Tablero::colorFondo(palette())); }
};

} // namespace

AreaTablero::AreaTablero(Tablero *tablero, QWidget *parent)
    : QScrollArea(parent)
    , fondo_(new FondoTablero)
    , tablero_(tablero)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    // The canvases are the board's stops; the area scrolls to whichever takes the focus.
    setFocusPolicy(Qt::NoFocus);
    tablero_->setParent(fondo_);
    setWidget(fondo_);
}

void AreaTablero::resizeEvent(QResizeEvent *evento)
{
    QScrollArea::resizeEvent(evento);
    colocar();
}

void AreaTablero::colocar()
{
    const int filas = std::max(1, tablero_->filas());
    const int columnas = std::max(1, tablero_->columnas());
    const int disponible = viewport()->width() - 2 * kMargen;
    const int ancho = std::clamp(disponible, 0, kAnchoMaximo);
    const int alto = qRound(ancho * (filas * 3.0) / (columnas * 4.0));
    fondo_->setMinimumHeight(alto + 2 * kMargen);
    tablero_->setGeometry((viewport()->width() - ancho) / 2, kMargen, ancho, alto);
}
