/*
 * Fills an empty area with a tinted icon and a line of help below it. mostrar() sets both, and the
 * icon is painted in the palette's placeholder colour, so changeEvent() paints it again when the
 * palette changes.
 */
#include "editor/vacio.h"

#include "tema/fuente.h"
#include "tema/iconos.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int kIcono = 34;
constexpr double kLetra = 12.5;
constexpr int kMargen = 18;
} // namespace

Vacio::Vacio(QWidget *parent)
    : QWidget(parent)
    , icono_(new QLabel(this))
    , mensaje_(new QLabel(this))
{
    // With the size hint ignored, a long message cannot force the surrounding layout to grow.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    icono_->setAlignment(Qt::AlignCenter);
    mensaje_->setTextFormat(Qt::PlainText);
    mensaje_->setWordWrap(true);
    mensaje_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mensaje_->setFont(fuentePx(this, kLetra, QFont::Normal));
    mensaje_->setProperty("tono", "tenue");
    mensaje_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(kMargen, kMargen, kMargen, kMargen);
    columna->addStretch(1);
    columna->addWidget(icono_);
    columna->addSpacing(8);
    columna->addWidget(mensaje_, 1);
}

void Vacio::mostrar(const QString &nombreIcono, const QString &mensaje)
{
    mensaje_->setText(mensaje);
    mensaje_->setAccessibleName(mensaje);
    // The pixmap is rebuilt only for a new name; a change of message alone keeps it.
    if (nombreIcono != nombreIcono_) {
        nombreIcono_ = nombreIcono;
        setIcono();
    }
}

QString Vacio::mensaje() const
{
    return mensaje_->text();
}

void Vacio::setIcono()
{
    icono_->setPixmap(icono(nombreIcono_, palette().color(QPalette::PlaceholderText), kIcono).pixmap(kIcono, kIcono));
}

void Vacio::changeEvent(QEvent *evento)
{
    // Before the first icon is set there is no name to paint, so a palette change is just passed
    // on.
    if (evento->type() == QEvent::PaletteChange && !nombreIcono_.isEmpty())
        setIcono();
    QWidget::changeEvent(evento);
}
