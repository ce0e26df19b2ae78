/*
 * Draws an arc that turns at a fixed length while a looping animation runs, or grows with the pull
 * otherwise. The wish to spin is kept apart from the animation, so hiding stops the frames and
 * showing resumes them. Painting follows the animation's state, not the wish.
 */
#include "tema/indicador_circular.h"

#include <QPainter>

namespace {
constexpr double kTrazo = 2.5;
}

IndicadorCircular::IndicadorCircular(int diametro, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(diametro, diametro);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(QStringLiteral("Cargando"));
    giro_.setStartValue(0.0);
    giro_.setEndValue(360.0);
    giro_.setDuration(1100);
    giro_.setLoopCount(-1);
    connect(&giro_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void IndicadorCircular::setColor(const QColor &color)
{
    color_ = color;
    update();
}

void IndicadorCircular::setAvance(double avance)
{
    avance_ = std::clamp(avance, 0.0, 1.0);
    update();
}

void IndicadorCircular::setGirando(bool girando)
{
    quiereGirar_ = girando;
    // Spinning only while visible: a hidden spinner costs no frames.
    if (girando && isVisible())
        giro_.start();
    else if (!girando)
        giro_.stop();
    update();
}

void IndicadorCircular::showEvent(QShowEvent *)
{
    if (quiereGirar_)
        giro_.start();
}

void IndicadorCircular::hideEvent(QHideEvent *)
{
    giro_.stop();
}

void IndicadorCircular::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color_, kTrazo, Qt::SolidLine, Qt::RoundCap));
    // Half the pen plus one pixel, 2.25 in all, keeps the stroke inside the widget.
    const double m = kTrazo / 2 + 1;
    const QRectF caja = QRectF(rect()).adjusted(m, m, -m, -m);
    if (girando()) {
        const double angulo = giro_.currentValue().toDouble();
        p.drawArc(caja, int((90 - angulo) * 16), int(-270 * 16));
    } else {
        // Angles are sixteenths of a degree and negative spans run clockwise: from the top, 0.5
        // sweeps 150 degrees and 1 stops at 300.
        p.drawArc(caja, 90 * 16, int(-avance_ * 300 * 16));
    }
}
