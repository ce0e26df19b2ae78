#pragma once

#include <QWidget>

#include <functional>

// A dimming layer over a whole window that reports presses on it; what
// opened it closes it.
class Velo : public QWidget
{
    Q_OBJECT

public:
    Velo(QWidget *ventana, std::function<void()> alTocar);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;

private:
    std::function<void()> alTocar_;
};
