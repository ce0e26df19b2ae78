#include "inicio/chip_arte.h"

#include "tema/fuente.h"
#include "tema/iconos.h"

#include <QPainter>

namespace {
constexpr int kIcono = 15;
constexpr int kMargenIzquierdo = 10;
constexpr int kMargenDerecho = 12;
constexpr int kMargenVertical = 5;
constexpr int kHueco = 6;
} // namespace

ChipArte::ChipArte(const Tema &tema, QWidget *parent)
    : QWidget(parent)
    , tema_(tema)
{
    setObjectName(QStringLiteral("chipArte"));
    setFont(fuentePx(this, 12, 500));
    _actualizar();
}

void ChipArte::setTema(const Tema &tema)
{
    tema_ = tema;
    _actualizar();
}

void ChipArte::setTotal(int total)
{
    total_ = total;
    _actualizar();
}

QString ChipArte::texto() const
{
    return total_ <= 0 ? QStringLiteral("Sin arte") : QString::number(total_) + QStringLiteral(" piezas");
}

QColor ChipArte::_colorTexto() const
{
    const Colores &c = tema_.colores;
    return total_ <= 0 ? c.sobreContenedorError : c.sobreSuperficieVariante;
}

void ChipArte::_actualizar()
{
    icono_ = icono(QStringLiteral("image"), _colorTexto(), kIcono);
    const QString ayuda = total_ <= 0 ? QStringLiteral("La biblioteca de arte no se encontró")
                                      : QString::number(total_) + QStringLiteral(" piezas de arte disponibles");
    setToolTip(ayuda);
    setAccessibleName(texto());
    setAccessibleDescription(ayuda);
    updateGeometry();
    update();
}

QSize ChipArte::sizeHint() const
{
    const QFontMetrics medidas(font());
    const int alto = qMax(kIcono, medidas.height()) + 2 * kMargenVertical;
    return {kMargenIzquierdo + kIcono + kHueco + medidas.horizontalAdvance(texto()) + kMargenDerecho, alto};
}

void ChipArte::paintEvent(QPaintEvent *)
{
    const Colores &c = tema_.colores;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(total_ <= 0 ? c.contenedorError : c.contenedorSuperficieMaximo);
    const qreal radio = height() / 2.0;
    p.drawRoundedRect(QRectF(rect()), radio, radio);
    icono_.paint(&p, QRect(kMargenIzquierdo, (height() - kIcono) / 2, kIcono, kIcono));
    p.setPen(_colorTexto());
    const QRect caja(kMargenIzquierdo + kIcono + kHueco, 0, width() - kMargenIzquierdo - kIcono - kHueco, height());
    p.drawText(caja, Qt::AlignLeft | Qt::AlignVCenter, texto());
}
