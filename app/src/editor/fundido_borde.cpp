/*
 * Paints a strip that fades into the window's colour towards one edge, with a chevron on top, and
 * emits pulsado on a left press. The edge given at construction decides the direction of the fade,
 * the chevron and the tooltip; scrolling is left to whoever listens to the signal.
 */
#include "fundido_borde.h"

#include "tema/iconos.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kIcono = 18;

} // namespace

FundidoBorde::FundidoBorde(Qt::Edge hacia, QWidget *parent)
    : QWidget(parent)
    , hacia_(hacia)
{
    setFixedWidth(kAncho);
    setFocusPolicy(Qt::NoFocus);
    const QString ayuda = hacia == Qt::RightEdge ? tr("Más categorías") : tr("Categorías anteriores");
    setToolTip(ayuda);
    setAccessibleName(ayuda);
    setCursor(Qt::PointingHandCursor);
}

void FundidoBorde::paintEvent(QPaintEvent *)
{
    const bool derecho = hacia_ == Qt::RightEdge;
    QColor fondo = palette().color(QPalette::Window);
    // Position 0 is the inner side for both edges, so the stops below serve either one: clear at
    // the start, solid from 16 of the 32 pixels on.
    QLinearGradient degradado(derecho ? 0 : width(), 0, derecho ? width() : 0, 0);
    fondo.setAlpha(0);
    degradado.setColorAt(0, fondo);
    fondo.setAlpha(255);
    // Solid under the chevron, so it reads over any chip.
    degradado.setColorAt(0.5, fondo);
    degradado.setColorAt(1, fondo);
    QPainter p(this);
    p.fillRect(rect(), degradado);
    const QRect caja(derecho ? width() - kIcono - 2 : 2, (height() - kIcono) / 2, kIcono, kIcono);
    icono(derecho ? QStringLiteral("chevron_right") : QStringLiteral("chevron_left"),
          palette().color(QPalette::PlaceholderText), kIcono)
        .paint(&p, caja);
}

void FundidoBorde::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton)
        emit pulsado();
    // Other buttons are taken as well, so that a press here does not go on to the parent.
    evento->accept();
}
