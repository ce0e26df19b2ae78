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
    explicit Celda(RenderizadorSvg &svg, QWidget *parent = nullptr);

    void setRuta(const QString &ruta);
    const QString &ruta() const { return ruta_; }

protected:
    void paintEvent(QPaintEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    void dibujar(QPainter &p) const;

    RenderizadorSvg &svg_;
    Tema tema_;
    QString ruta_;
};
