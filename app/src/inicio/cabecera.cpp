#include "inicio/cabecera.h"

#include "inicio/chip_arte.h"
#include "tema/fuente.h"
#include "tema/iconos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

namespace {
const QColor kAmbar(0xF2, 0xA3, 0x3C);
const QColor kTinta(0x15, 0x18, 0x1E);
constexpr int kMargenIzquierdo = 24;
constexpr int kInsignia = 34;
constexpr int kIconoInsignia = 21;
} // namespace

Cabecera::Cabecera(const Tema &tema, QWidget *parent)
    : QWidget(parent)
    , insignia_(icono(QStringLiteral("menu_book"), kTinta, kIconoInsignia))
    , chip_(new ChipArte(tema, this))
    , botonTema_(new QToolButton(this))
{
    setFixedHeight(kAlto);

    auto *titulo = new QLabel(QStringLiteral("Zorbalín"), this);
    titulo->setFont(fuentePx(titulo, 18, 800, 0.2));
    auto *subtitulo = new QLabel(QStringLiteral("Guiones gráficos y tiras cómicas, sin conexión"), this);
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
    fila->addSpacing(kInsignia); // the badge is painted there
    fila->addSpacing(11);
    fila->addLayout(nombres);
    fila->addStretch();
    fila->addWidget(chip_, 0, Qt::AlignVCenter);
    fila->addSpacing(8);
    fila->addWidget(botonTema_, 0, Qt::AlignVCenter);
    setTema(tema);
}

void Cabecera::setTema(const Tema &tema)
{
    const bool oscuro = tema.brillo == Brillo::oscuro;
    const QString ayuda = oscuro ? QStringLiteral("Cambiar a tema claro") : QStringLiteral("Cambiar a tema oscuro");
    botonTema_->setToolTip(ayuda);
    botonTema_->setAccessibleName(ayuda);
    botonTema_->setIcon(
        icono(oscuro ? QStringLiteral("light_mode") : QStringLiteral("dark_mode"), tema.colores.sobreSuperficie, 22));
    chip_->setTema(tema);
}

void Cabecera::setTotalActivos(int total)
{
    chip_->setTotal(total);
}

void Cabecera::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmbar);
    const QRect insignia(kMargenIzquierdo, (height() - kInsignia) / 2, kInsignia, kInsignia);
    p.drawRoundedRect(QRectF(insignia), 9, 9);
    const int borde = (kInsignia - kIconoInsignia) / 2;
    insignia_.paint(&p, insignia.adjusted(borde, borde, -borde, -borde));
}
