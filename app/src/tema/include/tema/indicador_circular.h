#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>

// A circular progress indicator. While it spins the arc turns; while the list
// is being pulled it shows how far the pull has gone instead.
class IndicadorCircular : public QWidget
{
    Q_OBJECT
public:
    explicit IndicadorCircular(int diametro, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    // 0 to 1: the share of the circle drawn while the user pulls.
    void setAvance(double avance);
    void setGirando(bool girando);
    bool girando() const { return giro_.state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

private:
    QColor color_;
    double avance_ = 0;
    bool quiereGirar_ = false;
    QVariantAnimation giro_;
};
