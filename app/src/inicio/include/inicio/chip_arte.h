#pragma once

#include "tema/tema.h"

#include <QIcon>
#include <QWidget>

// The pill in the header that tells how much art is installed, or that none
// is. Painted in one pass from the theme's colours: it sits in the first
// frame, where widget style sheets and nested labels would cost more than it.
class ChipArte : public QWidget
{
    Q_OBJECT
public:
    explicit ChipArte(QWidget *parent = nullptr);

    void setTotal(int total);
    QString texto() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *evento) override;

private:
    void actualizar();
    QColor colorTexto() const;

    Tema tema_;
    int total_ = 0;
    QIcon icono_;
};
