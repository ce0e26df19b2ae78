#include "tema/area_desplazable.h"

AreaDesplazable::AreaDesplazable(QWidget *contenido, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setWidget(contenido);
    // The sheet's own background shows through, as it did without the area.
    viewport()->setAutoFillBackground(false);
    contenido->setAutoFillBackground(false);
}

QSize AreaDesplazable::sizeHint() const
{
    const int marco = 2 * frameWidth();
    return widget()->sizeHint() + QSize(marco, marco);
}
