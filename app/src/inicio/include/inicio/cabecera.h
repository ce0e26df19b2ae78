#pragma once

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

    // oscuro: the mode in force, which the theme button offers to leave.
    explicit Cabecera(bool oscuro, QWidget *parent = nullptr);

    void setOscuro(bool oscuro);
    void setTotalActivos(int total);
    QToolButton *botonTema() const { return botonTema_; }

signals:
    void cambiarTema();

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *evento) override;

private:
    void setBotonTema();

    QIcon insignia_;
    ChipArte *chip_;
    QToolButton *botonTema_;
    bool oscuro_;
};
