#include "boton_accion.h"

#include "tema/iconos.h"

#include <QEvent>

BotonAccion::BotonAccion(const QString &texto, QString icono, int tamIcono, Estilo estilo, QWidget *parent)
    : QPushButton(texto, parent)
    , icono_(std::move(icono))
    , tamIcono_(tamIcono)
{
    setProperty("estilo", estilo == Estilo::relleno ? QStringLiteral("relleno") : QStringLiteral("contorno"));
    setIconSize(QSize(tamIcono, tamIcono));
    setCursor(Qt::PointingHandCursor);
    setIcono();
}

void BotonAccion::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        setIcono();
    QPushButton::changeEvent(evento);
}

// The style sheet gives a button a palette of its own, label colour included:
// the icon takes that colour, and is drawn again only when it changes.
void BotonAccion::setIcono()
{
    const QColor color = palette().color(QPalette::ButtonText);
    if (color == color_)
        return;
    color_ = color;
    setIcon(icono(icono_, color, tamIcono_));
}
