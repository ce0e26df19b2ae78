#include "editor/tablero.h"

#include <QPainter>

#include <algorithm>

namespace {

// How much of the primary colour tints the surface behind the board.
constexpr double kTinte = 0.05;

} // namespace

Tablero::Tablero(std::function<QWidget *(int)> crearCasilla, QWidget *parent)
    : QWidget(parent)
    , crearCasilla_(std::move(crearCasilla))
{
}

QWidget *Tablero::casilla(int indice) const
{
    return indice >= 0 && std::size_t(indice) < casillas_.size() ? casillas_[std::size_t(indice)] : nullptr;
}

void Tablero::setDistribucion(int filas, int columnas)
{
    if (filas == filas_ && columnas == columnas_)
        return;
    filas_ = filas;
    columnas_ = columnas;
    const std::size_t total = std::size_t(std::max(0, filas) * std::max(0, columnas));
    // Called while the editor state notifies: the cells going away still hear
    // this notification, so they are only hidden now and deleted afterwards.
    while (casillas_.size() > total) {
        casillas_.back()->hide();
        casillas_.back()->deleteLater();
        casillas_.pop_back();
    }
    while (casillas_.size() < total) {
        QWidget *nueva = crearCasilla_(int(casillas_.size()));
        nueva->setParent(this);
        nueva->show();
        casillas_.push_back(nueva);
    }
    colocar();
}

QColor Tablero::colorFondo(const QPalette &paleta)
{
    const QColor a = paleta.color(QPalette::Window);
    const QColor b = paleta.color(QPalette::Highlight);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * kTinte),
                            float(a.greenF() + (b.greenF() - a.greenF()) * kTinte),
                            float(a.blueF() + (b.blueF() - a.blueF()) * kTinte));
}

void Tablero::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), colorFondo(palette()));
}

void Tablero::resizeEvent(QResizeEvent *)
{
    colocar();
}

void Tablero::colocar()
{
    if (filas_ <= 0 || columnas_ <= 0)
        return;
    const double ancho = (width() - 2.0 * kMargen - kHueco * (columnas_ - 1)) / columnas_;
    const double alto = (height() - 2.0 * kMargen - kHueco * (filas_ - 1)) / filas_;
    for (std::size_t i = 0; i < casillas_.size(); ++i) {
        const int fila = int(i) / columnas_;
        const int columna = int(i) % columnas_;
        const double x = kMargen + columna * (ancho + kHueco);
        const double y = kMargen + fila * (alto + kHueco);
        // Edges rounded from the exact positions, so the gaps stay even.
        const QRect caja(QPoint(qRound(x), qRound(y)), QPoint(qRound(x + ancho) - 1, qRound(y + alto) - 1));
        casillas_[i]->setGeometry(caja);
    }
}
