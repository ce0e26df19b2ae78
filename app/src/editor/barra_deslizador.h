#pragma once

#include <QPixmap>
#include <QSlider>

class QStyleOptionSlider;

// The inspector's slider, drawn as the style sheet describes it (a thin
// rounded groove, the part before the handle in the primary colour, a round
// handle ringed while it has the focus) from pieces drawn once: a drag step
// repaints the slider, and drawing it anew (the style sheet's rules looked up,
// rounded shapes filled with antialiasing) was most of what the inspector
// added to a step. Geometry and hit testing stay the style's.
class BarraDeslizador : public QSlider
{
public:
    explicit BarraDeslizador(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    struct Piezas
    {
        qreal razon = 0;
        QRectF surco; // where the style puts the groove, thinned to its drawn height
        QPixmap vacio, relleno, asa, asaConFoco;
    };
    void dibujarPiezas(const QStyleOptionSlider &opcion, qreal razon, QSizeF asa);

    Piezas piezas_;
};
