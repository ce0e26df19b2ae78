#pragma once

#include <QWidget>

// The sign that the category strip scrolls on past one of its edges: the
// strip fades out into the surface behind it, with a chevron pointing on. A
// click scrolls that way; it takes no focus, as Tab reaches the chips beyond.
class FundidoBorde : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAncho = 32;

    // hacia: Qt::LeftEdge or Qt::RightEdge, the edge it covers.
    FundidoBorde(Qt::Edge hacia, QWidget *parent);

    Qt::Edge hacia() const { return hacia_; }

signals:
    void pulsado();

protected:
    void paintEvent(QPaintEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;

private:
    Qt::Edge hacia_;
};
