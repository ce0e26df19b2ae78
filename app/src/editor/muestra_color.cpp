#include "editor/muestra_color.h"

#include <QPainter>

namespace {

constexpr double kAnilloActivo = 3;
constexpr double kAnilloNormal = 1;

} // namespace

MuestraColor::MuestraColor(quint32 argb, const QString &nombre, QWidget *parent)
    : QAbstractButton(parent)
    , argb_(argb)
{
    setFixedSize(kDiametro, kDiametro);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(nombre);
    setAccessibleName(nombre);
}

void MuestraColor::setActiva(bool activa)
{
    if (activa_ == activa)
        return;
    activa_ = activa;
    setAccessibleDescription(activa ? tr("En uso") : QString());
    update();
}

void MuestraColor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double anillo = activa_ ? kAnilloActivo : kAnilloNormal;
    // The outline colour of the theme stands apart from its surface in both
    // themes, so a swatch close to the column's own colour keeps its edge.
    const QColor colorAnillo = palette().color(activa_ ? QPalette::Highlight : QPalette::Mid);
    const QRectF caja = QRectF(rect()).adjusted(anillo / 2, anillo / 2, -anillo / 2, -anillo / 2);
    p.setBrush(QColor::fromRgba(argb_));
    p.setPen(QPen(colorAnillo, anillo));
    p.drawEllipse(caja);
    if (hasFocus()) {
        // The keyboard needs a mark that differs from the ring of the colour in use.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1.5, Qt::DotLine));
        p.drawEllipse(caja.adjusted(anillo + 1, anillo + 1, -anillo - 1, -anillo - 1));
    }
}
