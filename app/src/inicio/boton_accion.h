#pragma once

#include "tema/tema.h"

#include <QPushButton>

// A filled or outlined button with a leading icon in the colour of its label.
class BotonAccion : public QPushButton
{
    Q_OBJECT
public:
    enum class Estilo { relleno, contorno };

    BotonAccion(const QString &texto, QString icono, int tamIcono, Estilo estilo, const Tema &tema,
                QWidget *parent = nullptr);

    void setTema(const Tema &tema);

private:
    QString icono_;
    int tamIcono_;
    Estilo estilo_;
};
