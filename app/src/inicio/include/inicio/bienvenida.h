#pragma once

#include "tema/tema.h"

#include <QWidget>

class BotonAccion;
class QBoxLayout;
class QLabel;

// What an empty home page shows instead of the grid: what the program is
// for, and the two ways to begin.
class Bienvenida : public QWidget
{
    Q_OBJECT
public:
    explicit Bienvenida(QWidget *parent = nullptr);

    void setTotalActivos(int total);

signals:
    void nuevo();
    void ejemplo();

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    void pintarBaldosas();

    Tema tema_;
    QWidget *bloque_;
    std::vector<QLabel *> baldosas_;
    QLabel *parrafo_;
    BotonAccion *crear_;
    BotonAccion *verEjemplo_;
    QBoxLayout *botones_;
};
