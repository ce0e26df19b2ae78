#pragma once

#include <QPushButton>

// A filled or outlined button with a leading icon in the colour of its label.
class BotonAccion : public QPushButton
{
    Q_OBJECT
public:
    enum class Estilo { relleno, contorno };

    BotonAccion(const QString &texto, QString icono, int tamIcono, Estilo estilo, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *evento) override;

private:
    void setIcono();

    QString icono_;
    int tamIcono_;
    QColor color_;
};
