#pragma once

#include <QScrollArea>

class Tablero;

// The scrolling area around the board: a lightly tinted backdrop, a 26 px
// margin, and the board centred at most 1180 px wide with the height its
// layout asks for, (columnas x 4) : (filas x 3).
class AreaTablero : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int kMargen = 26;
    static constexpr int kAnchoMaximo = 1180;

    explicit AreaTablero(Tablero *tablero, QWidget *parent = nullptr);

    // Lays the board out again, after a change of its rows or columns.
    void colocar();

protected:
    void resizeEvent(QResizeEvent *evento) override;

private:
    QWidget *fondo_;
    Tablero *tablero_;
};
