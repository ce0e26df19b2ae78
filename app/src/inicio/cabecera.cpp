/*
 * Lays out a header strip of fixed height: badge, name and subtitle on the left, the art chip and
 * the theme button on the right. The badge is no widget; paintEvent draws it in a gap that the
 * layout leaves free. oscuro_ holds the chosen mode, and setBotonTema derives the button's text
 * and icon from it after construction, after setOscuro and on a palette change. A click only goes
 * on to cambiarTema; oscuro_ changes through setOscuro.
 */
#include "inicio/cabecera.h"

#include "inicio/chip_arte.h"
#include "tema/aplicar_tema.h"
#include "tema/fuente.h"
#include "tema/iconos.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {
// The badge's colours are fixed in both themes, so its icon is made once and never redrawn for a
// palette.
const QColor kAmbar(0xF2, 0xA3, 0x3C);
const QColor kTinta(0x15, 0x18, 0x1E);
constexpr int kMargenIzquierdo = 24;
constexpr int kInsignia = 34;
constexpr int kIconoInsignia = 21;
} // namespace

Cabecera::Cabecera(bool oscuro, QWidget *parent)
    : QWidget(parent)
    , insignia_(icono(QStringLiteral("menu_book"), kTinta, kIconoInsignia))
    , chip_(new ChipArte(this))
    , botonTema_(new QToolButton(this))
    , oscuro_(oscuro)
{
    setFixedHeight(kAlto);

    auto *titulo = new QLabel(tr("Zorbalín"), this);
    titulo->setFont(fuentePx(titulo, 18, 800, 0.2));
    auto *subtitulo = new QLabel(tr("Guiones gráficos y tiras cómicas, sin conexión"), this);
    subtitulo->setFont(fuentePx(subtitulo, 11.5, 400));
    subtitulo->setProperty("tono", QStringLiteral("tenue"));
    auto *nombres = new QVBoxLayout;
    nombres->setSpacing(0);
    nombres->addStretch();
    nombres->addWidget(titulo);
    nombres->addWidget(subtitulo);
    nombres->addStretch();

    botonTema_->setIconSize(QSize(22, 22));
    connect(botonTema_, &QToolButton::clicked, this, &Cabecera::cambiarTema);

    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(kMargenIzquierdo, 0, 20, 0);
    fila->setSpacing(0);
    // This gap and the left margin must match the rectangle in paintEvent: the badge spans 24 to
    // 58, and the names start at 69.
    fila->addSpacing(kInsignia); // the badge is painted there
    fila->addSpacing(11);
    fila->addLayout(nombres);
    fila->addStretch();
    fila->addWidget(chip_, 0, Qt::AlignVCenter);
    fila->addSpacing(8);
    fila->addWidget(botonTema_, 0, Qt::AlignVCenter);
    setBotonTema();
}

void Cabecera::setOscuro(bool oscuro)
{
    oscuro_ = oscuro;
    setBotonTema();
}

// What the button says and shows follows the chosen mode; only the colour of
// its glyph comes from the palette, which may still be half-way there.
void Cabecera::setBotonTema()
{
    // The button offers the opposite of the current mode: when dark, it shows light_mode and
    // speaks of the light theme.
    const QString ayuda = oscuro_ ? tr("Cambiar a tema claro") : tr("Cambiar a tema oscuro");
    botonTema_->setToolTip(ayuda);
    // The button shows only an icon, so a screen reader needs the text from here.
    botonTema_->setAccessibleName(ayuda);
    botonTema_->setIcon(icono(oscuro_ ? QStringLiteral("light_mode") : QStringLiteral("dark_mode"),
                              temaDePaleta(palette()).colores.sobreSuperficie, 22));
}

void Cabecera::setTotalActivos(int total)
{
    chip_->setTotal(total);
}

void Cabecera::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        setBotonTema();
    QWidget::changeEvent(evento);
}

void Cabecera::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmbar);
    const QRect insignia(kMargenIzquierdo, (height() - kInsignia) / 2, kInsignia, kInsignia);
    p.drawRoundedRect(QRectF(insignia), 9, 9);
    // Whole-number division: (34 - 21) / 2 is 6, which leaves a 22-pixel square for the 21-pixel
    // icon.
    const int borde = (kInsignia - kIconoInsignia) / 2;
    insignia_.paint(&p, insignia.adjusted(borde, borde, -borde, -borde));
}
