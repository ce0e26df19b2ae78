/*
 * Paints a pill with an icon and a count of art pieces, or a notice in the error colours when the
 * count is zero or less. The total and the theme taken from the palette are the state behind it,
 * and a change in either goes through actualizar, which rebuilds the icon and the texts. The size
 * hint and the painting use the same margins and must stay in step.
 */
#include "inicio/chip_arte.h"

#include "tema/aplicar_tema.h"
#include "tema/fuente.h"
#include "tema/iconos.h"

#include <QEvent>
#include <QPainter>

namespace {
constexpr int kIcono = 15;
constexpr int kMargenIzquierdo = 10;
constexpr int kMargenDerecho = 12;
constexpr int kMargenVertical = 5;
constexpr int kHueco = 6;
} // namespace

ChipArte::ChipArte(QWidget *parent)
    : QWidget(parent)
    , tema_(temaDePaleta(palette()))
{
    setObjectName(QStringLiteral("chipArte"));
    setFont(fuentePx(this, 12, 500));
    actualizar();
}

void ChipArte::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange && seguirPaleta(tema_, palette()))
        actualizar();
    QWidget::changeEvent(evento);
}

void ChipArte::setTotal(int total)
{
    total_ = total;
    actualizar();
}

QString ChipArte::texto() const
{
    return total_ <= 0 ? tr("Sin arte") : tr("%1 piezas").arg(total_);
}

QColor ChipArte::colorTexto() const
{
    const Colores &c = tema_.colores;
    return total_ <= 0 ? c.sobreContenedorError : c.sobreSuperficieVariante;
}

void ChipArte::actualizar()
{
    // The icon is built in the text colour, so it has to be made again whenever the total or the
    // theme changes.
    icono_ = icono(QStringLiteral("image"), colorTexto(), kIcono);
    const QString ayuda =
        total_ <= 0 ? tr("La biblioteca de arte no se encontró") : tr("%1 piezas de arte disponibles").arg(total_);
    setToolTip(ayuda);
    setAccessibleName(texto());
    setAccessibleDescription(ayuda);
    // The width follows the text: going from 9 to 10 pieces needs a wider pill, so the layout must
    // ask for the size again.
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
    // Half the height as radius turns the ends into semicircles at whatever height the layout
    // gives.
    const qreal radio = height() / 2.0;
    p.drawRoundedRect(QRectF(rect()), radio, radio);
    icono_.paint(&p, QRect(kMargenIzquierdo, (height() - kIcono) / 2, kIcono, kIcono));
    p.setPen(colorTexto());
    const QRect caja(kMargenIzquierdo + kIcono + kHueco, 0, width() - kMargenIzquierdo - kIcono - kHueco, height());
    p.drawText(caja, Qt::AlignLeft | Qt::AlignVCenter, texto());
}
