#include "editor/entrada_version.h"

#include "datos/marca_tiempo.h"
#include "editor/cambios_version.h"
#include "editor/tiempo_relativo.h"
#include "piezas/mini_tablero.h"
#include "tema/aplicar_tema.h"
#include "tema/fuente.h"
#include "tema/tema.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

EntradaVersion::EntradaVersion(ResumenVersion version, const ResumenVersion *anterior, RenderizadorSvg &svg,
                               QWidget *parent)
    : QWidget(parent)
    , version_(std::move(version))
    , mini_(new MiniTablero(svg, this))
    , nombre_(new QLabel(version_.nombre, this))
    , tiempo_(new QLabel(this))
    , detalle_(new QLabel(cambiosDeVersion(version_, anterior), this))
    , marca_(new QLabel(QStringLiteral("Actual"), this))
{
    // The list item speaks for the line; its parts would only repeat it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    mini_->setFixedSize(kAnchoMiniatura, kAltoMiniatura);
    mini_->setDatos(version_.casillas(), version_.fondos);
    nombre_->setFont(fuentePx(this, 13.5, QFont::Bold));
    nombre_->setTextFormat(Qt::PlainText);
    nombre_->setWordWrap(true);
    nombre_->setVisible(!version_.nombre.isEmpty());
    // Under a name, the time is a detail.
    tiempo_->setFont(fuentePx(this, version_.nombre.isEmpty() ? 13 : 11.5,
                              version_.nombre.isEmpty() ? QFont::DemiBold : QFont::Normal));
    detalle_->setFont(fuentePx(this, 11.5, QFont::Normal));
    detalle_->setProperty("tono", version_.legible ? "tenue" : "error");
    // The line may quote a title, which is never markup.
    detalle_->setTextFormat(Qt::PlainText);
    marca_->setFont(fuentePx(this, 10.5, QFont::Bold));
    // The list sizes each line once, before it knows which one is on screen:
    // the mark's room is kept while it is hidden, so showing it later cannot
    // squeeze a wrapped time into one line and cut its hour off.
    QSizePolicy sitio = marca_->sizePolicy();
    sitio.setRetainSizeWhenHidden(true);
    marca_->setSizePolicy(sitio);
    marca_->setVisible(false);

    // Long dates wrap rather than push the line past the sheet's width.
    tiempo_->setWordWrap(true);
    detalle_->setWordWrap(true);
    auto *textos = new QVBoxLayout;
    textos->setSpacing(2);
    textos->addStretch(1);
    textos->addWidget(nombre_);
    textos->addWidget(tiempo_);
    textos->addWidget(detalle_);
    textos->addWidget(marca_, 0, Qt::AlignLeft);
    textos->addStretch(1);
    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(8, 8, 8, 8);
    fila->setSpacing(10);
    fila->addWidget(mini_, 0, Qt::AlignTop);
    fila->addLayout(textos, 1);
    actualizarTiempo();
    setTema();
}

QString EntradaVersion::cuando(const QDateTime &ahora) const
{
    return tiempoRelativo(momentoDeMarca(version_.creada), ahora);
}

QString EntradaVersion::exacta() const
{
    return fechaExacta(momentoDeMarca(version_.creada));
}

void EntradaVersion::actualizarTiempo()
{
    // The line stands under its day's heading; its accessible name, read
    // without the headings, keeps the day.
    tiempo_->setText(tiempoBajoSuDia(momentoDeMarca(version_.creada), QDateTime::currentDateTime()));
}

QString EntradaVersion::nombreAccesible() const
{
    QString nombre = cuando() + QStringLiteral(", ") + detalle_->text();
    if (!version_.nombre.isEmpty())
        nombre = version_.nombre + QStringLiteral(", ") + nombre;
    if (actual_)
        nombre += QStringLiteral(", actual");
    return nombre;
}

void EntradaVersion::setActual(bool actual)
{
    if (actual == actual_)
        return;
    actual_ = actual;
    marca_->setVisible(actual);
    // The mark is a line of its own: heightForWidth must count it or not at once.
    layout()->invalidate();
}

void EntradaVersion::setTema()
{
    const Tema tema = temaDePaleta(palette());
    marca_->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background-color: %2; border-radius: 7px; padding: 1px 8px; }")
            .arg(tema.colores.sobreContenedorPrimario.name(), tema.colores.contenedorPrimario.name()));
}

void EntradaVersion::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        setTema();
    QWidget::changeEvent(evento);
}
