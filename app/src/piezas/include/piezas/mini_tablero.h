#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class Celda;
class RenderizadorSvg;

// The miniature of a board on a card. It always shows three columns at most,
// whatever rows and columns the storyboard itself has, so that cards of
// different boards line up in the grid.
class MiniTablero : public QWidget
{
    Q_OBJECT
public:
    struct Distribucion
    {
        int columnas = 0;
        int filas = 1;
    };
    static Distribucion distribucion(int casillas);

    explicit MiniTablero(RenderizadorSvg &svg, QWidget *parent = nullptr);

    void setDatos(int casillas, const std::vector<QString> &fondos);

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    void colocar();

    RenderizadorSvg &svg_;
    Distribucion distribucion_;
    std::vector<Celda *> celdas_;
};
