#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// What the canvas knows of a balloon's art to draw a tail of its own that
// joins it as the art's tail does: the body's outline, the art of the body
// without its tail, and the tail's look. Art the canvas does not know gets a
// plain oval body and keeps its own drawing.
class FormaBocadillo
{
public:
    enum class Estilo { cuna, pico, burbujas };

    static FormaBocadillo de(const QString &ruta);

    // The art drawn when the canvas draws the tail.
    const QString &rutaSinCola() const { return rutaSinCola_; }
    // Where the art's own tail ends, in the box's coordinates; none for art without one.
    std::optional<QPointF> puntaDibujo(const QRectF &caja) const;
    // The tail from the body to `punta` (box coordinates), to fill and stroke;
    // empty when the point lies on the body itself.
    QPainterPath cola(const QRectF &caja, QPointF punta) const;
    // Draws the tail so that it joins the body already drawn without a seam.
    void dibujarCola(QPainter &painter, const QRectF &caja, QPointF punta) const;

private:
    // The body's outline, a superellipse in fractions of the box.
    QPainterPath cuerpo(const QRectF &caja, double encoger) const;
    // Where the line from the body's centre to `punta` leaves the body, as a
    // fraction of that line; 1 or more when the point is inside.
    double salida(const QRectF &caja, QPointF punta) const;
    double escala(const QRectF &caja) const;

    QString rutaSinCola_;
    double cx_ = 0.5, cy_ = 0.5, rx_ = 0.485, ry_ = 0.413, n_ = 3.2;
    std::optional<QPointF> puntaDibujo_;
    Estilo estilo_ = Estilo::cuna;
    bool discontinua_ = false;
    QColor relleno_{0xff, 0xff, 0xff};
    QColor tinta_{0x2e, 0x27, 0x40};
};
