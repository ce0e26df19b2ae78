#pragma once

#include "tema/tema.h"

#include <QString>
#include <QWidget>

class QPainter;
class RenderizadorSvg;

// One cell of a card's miniature: the scene of a panel, or a placeholder
// when the panel has none.
class Celda : public QWidget
{
    Q_OBJECT
public:
    Celda(RenderizadorSvg &svg, const Tema &tema, QWidget *parent = nullptr);

    void setRuta(const QString &ruta);
    const QString &ruta() const { return ruta_; }
    void setTema(const Tema &tema);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    void _dibujar(QPainter &p) const;

    RenderizadorSvg &svg_;
    Tema tema_;
    QString ruta_;
};
