#pragma once

#include <QWidget>

#include <functional>
#include <vector>

// The board: filas rows of columnas cells in reading order, inside a 14 px
// margin with 14 px gaps. Cells are made by the owner and kept while their
// index exists, so a layout change rebuilds only the cells it adds. It paints
// the backdrop it sits on, so an image of it alone looks as it does on screen.
class Tablero : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMargen = 14;
    static constexpr int kHueco = 14;

    explicit Tablero(std::function<QWidget *(int indice)> crearCasilla, QWidget *parent = nullptr);

    void setDistribucion(int filas, int columnas);
    int filas() const { return filas_; }
    int columnas() const { return columnas_; }
    QWidget *casilla(int indice) const;
    // The lightly tinted surface behind the board.
    static QColor colorFondo(const QPalette &paleta);

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;

private:
    void colocar();

    std::function<QWidget *(int)> crearCasilla_;
    std::vector<QWidget *> casillas_;
    int filas_ = 0;
    int columnas_ = 0;
};
