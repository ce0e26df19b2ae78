#pragma once

#include "tema/tema.h"

#include <QIcon>
#include <QWidget>

class ChipArte;
class QToolButton;

// The top of the home page: the badge and name of the program, the size of
// the art library and the button that switches between light and dark.
class Cabecera : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAlto = 68;

    Cabecera(const Tema &tema, QWidget *parent = nullptr);

    void setTema(const Tema &tema);
    void setTotalActivos(int total);
    QToolButton *botonTema() const { return botonTema_; }

signals:
    void cambiarTema();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QIcon insignia_;
    ChipArte *chip_;
    QToolButton *botonTema_;
};
