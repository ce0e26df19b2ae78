#pragma once

#include <QSlider>

// The horizontal slider of a Deslizador. A new value repaints only the strip
// between the thumb's old and new places: the groove's fill ends under the
// thumb, so nothing outside that strip changes, and a step of a drag costs a
// sliver of the row instead of the whole slider and what lies behind it.
class BarraDeslizador : public QSlider
{
public:
    explicit BarraDeslizador(QWidget *parent = nullptr);

    // Where the thumb stands, in the slider's coordinates.
    QRect pulgar() const;

protected:
    void sliderChange(SliderChange cambio) override;
    void resizeEvent(QResizeEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    // The thumb as the last repaint left it; empty when the whole slider repaints next.
    QRect pintado_;
};
