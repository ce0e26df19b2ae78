/*
 * Covers its parent window with a translucent colour and passes presses to a callback. An event
 * filter on the window keeps the layer at its size.
 */
#include "velo.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QColor kColor{0, 0, 0, 82};

} // namespace

Velo::Velo(QWidget *ventana, std::function<void()> alTocar)
    : QWidget(ventana)
    , alTocar_(std::move(alTocar))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(ventana->rect());
    ventana->installEventFilter(this);
    raise();
    show();
}

bool Velo::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == parentWidget() && evento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(objeto, evento);
}

void Velo::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), kColor);
}

void Velo::mousePressEvent(QMouseEvent *evento)
{
    // Accepting the press keeps it from travelling on to the window below.
    evento->accept();
    alTocar_();
}
