#include "inicio/cabecera.h"

#include "tema/fuente.h"
#include "tema/iconos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {
const QColor kAmbar(0xF2, 0xA3, 0x3C);
const QColor kTinta(0x15, 0x18, 0x1E);
} // namespace

Cabecera::Cabecera(const Tema &tema, QWidget *parent)
    : QWidget(parent)
    , tema_(tema)
    , insignia_(new QLabel(this))
    , subtitulo_(new QLabel(QStringLiteral("Guiones gráficos y tiras cómicas, sin conexión"), this))
    , chip_(new QWidget(this))
    , iconoChip_(new QLabel(chip_))
    , textoChip_(new QLabel(chip_))
    , botonTema_(new QToolButton(this))
{
    setFixedHeight(kAlto);

    insignia_->setFixedSize(34, 34);
    insignia_->setAlignment(Qt::AlignCenter);
    insignia_->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 9px;").arg(kAmbar.name()));
    insignia_->setPixmap(icono(QStringLiteral("menu_book"), kTinta, 21).pixmap(QSize(21, 21), devicePixelRatioF()));

    auto *titulo = new QLabel(QStringLiteral("Zorbalín"), this);
    titulo->setFont(fuentePx(titulo, 18, 800, 0.2));
    subtitulo_->setFont(fuentePx(subtitulo_, 11.5, 400));
    subtitulo_->setProperty("tono", QStringLiteral("tenue"));
    auto *nombres = new QVBoxLayout;
    nombres->setSpacing(0);
    nombres->addStretch();
    nombres->addWidget(titulo);
    nombres->addWidget(subtitulo_);
    nombres->addStretch();

    chip_->setAttribute(Qt::WA_StyledBackground);
    chip_->setObjectName(QStringLiteral("chipArte"));
    textoChip_->setFont(fuentePx(textoChip_, 12, 500));
    auto *filaChip = new QHBoxLayout(chip_);
    filaChip->setContentsMargins(10, 5, 12, 5);
    filaChip->setSpacing(6);
    filaChip->addWidget(iconoChip_);
    filaChip->addWidget(textoChip_);

    botonTema_->setIconSize(QSize(22, 22));
    connect(botonTema_, &QToolButton::clicked, this, &Cabecera::cambiarTema);

    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(24, 0, 20, 0);
    fila->setSpacing(0);
    fila->addWidget(insignia_);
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
    tema_ = tema;
    const bool oscuro = tema.brillo == Brillo::oscuro;
    const QString ayuda = oscuro ? QStringLiteral("Cambiar a tema claro") : QStringLiteral("Cambiar a tema oscuro");
    botonTema_->setToolTip(ayuda);
    botonTema_->setAccessibleName(ayuda);
    botonTema_->setIcon(icono(oscuro ? QStringLiteral("light_mode") : QStringLiteral("dark_mode"),
                              tema.colores.sobreSuperficie, 22));
    _pintarChip();
}

void Cabecera::setTotalActivos(int total)
{
    total_ = total;
    _pintarChip();
}

void Cabecera::_pintarChip()
{
    const Colores &c = tema_.colores;
    const bool sinArte = total_ <= 0;
    const QColor fondo = sinArte ? c.contenedorError : c.contenedorSuperficieMaximo;
    const QColor texto = sinArte ? c.sobreContenedorError : c.sobreSuperficieVariante;
    chip_->setStyleSheet(QStringLiteral("#chipArte { background-color: %1; border-radius: %2px; } "
                                        "#chipArte QLabel { color: %3; background: transparent; }")
                             .arg(fondo.name(QColor::HexArgb))
                             .arg(chip_->sizeHint().height() / 2)
                             .arg(texto.name(QColor::HexArgb)));
    iconoChip_->setPixmap(icono(QStringLiteral("image"), texto, 15).pixmap(QSize(15, 15), devicePixelRatioF()));
    textoChip_->setText(sinArte ? QStringLiteral("Sin arte") : QString::number(total_) + QStringLiteral(" piezas"));
    const QString ayuda = sinArte ? QStringLiteral("La biblioteca de arte no se encontró")
                                  : QString::number(total_) + QStringLiteral(" piezas de arte disponibles");
    chip_->setToolTip(ayuda);
    chip_->setAccessibleName(textoChip_->text());
    chip_->setAccessibleDescription(ayuda);
}
