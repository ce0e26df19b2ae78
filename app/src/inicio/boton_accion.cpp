#include "inicio/boton_accion.h"

#include "tema/iconos.h"

BotonAccion::BotonAccion(const QString &texto, QString icono, int tamIcono, Estilo estilo, const Tema &tema,
                         QWidget *parent)
    : QPushButton(texto, parent)
    , icono_(std::move(icono))
    , tamIcono_(tamIcono)
    , estilo_(estilo)
{
    setProperty("estilo", estilo == Estilo::relleno ? QStringLiteral("relleno") : QStringLiteral("contorno"));
    setIconSize(QSize(tamIcono, tamIcono));
    setCursor(Qt::PointingHandCursor);
    setTema(tema);
}

void BotonAccion::setTema(const Tema &tema)
{
    const QColor color = estilo_ == Estilo::relleno ? tema.colores.sobrePrimario : tema.colores.primario;
    setIcon(icono(icono_, color, tamIcono_));
}
