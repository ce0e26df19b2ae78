/*
 * Shows an earlier version of a document on a board that takes no input, under a band with its
 * date and buttons to restore it or go back. The view has an EstadoEditor of its own, so opening a
 * version here leaves the state of the main editor alone. mostrar() opens the version in that
 * state and then sizes the board from it; the buttons just emit signals for the owner to act on.
 */
#include "editor/vista_version.h"

#include "datos/vigia.h"
#include "editor/area_tablero.h"
#include "editor/casilla.h"
#include "editor/tablero.h"
#include "estado/estado_editor.h"
#include "tema/fuente.h"
#include "tema/iconos.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIcono = 20;

} // namespace

VistaVersion::VistaVersion(BaseDatos &baseDatos, RenderizadorSvg &svg, QWidget *parent)
    : QWidget(parent)
    , estado_(new EstadoEditor(baseDatos, this))
    , titulo_(new QLabel(this))
    , restaurar_(new QPushButton(tr("Restaurar esta versión"), this))
    , volver_(new QPushButton(tr("Volver a la actual"), this))
    , tablero_(new Tablero([this, &svg](int indice) { return new Casilla(*estado_, svg, indice, false); }))
    , area_(new AreaTablero(tablero_, this))
{
    auto *banda = new QFrame(this);
    banda->setProperty("banda", "version");
    banda->setAccessibleName(tr("Vista de una versión anterior"));
    // QLabel is itself a QFrame, so a plain QFrame selector would also give the labels inside the
    // band a background and a border. The property limits the rule to the band.
    banda->setStyleSheet(QStringLiteral("QFrame[banda=\"version\"] { background-color: palette(alternate-base); "
                                        "border-bottom: 1px solid palette(mid); }"));
    auto *reloj = new QLabel(banda);
    reloj->setPixmap(
        icono(QStringLiteral("history"), palette().color(QPalette::Highlight), kIcono).pixmap(kIcono, kIcono));
    titulo_->setFont(fuentePx(this, 14, QFont::DemiBold));
    titulo_->setTextFormat(Qt::PlainText);
    auto *nota = new QLabel(tr("Solo lectura"), banda);
    nota->setProperty("tono", "tenue");
    restaurar_->setProperty("estilo", "relleno");
    restaurar_->setToolTip(tr("Restaurar esta versión (Ctrl+Intro)"));
    volver_->setProperty("estilo", "contorno");
    volver_->setToolTip(tr("Volver a la actual (Esc)"));
    connect(restaurar_, &QPushButton::clicked, this, &VistaVersion::restaurar);
    connect(volver_, &QPushButton::clicked, this, &VistaVersion::volver);

    auto *fila = new QHBoxLayout(banda);
    fila->setContentsMargins(16, 8, 16, 8);
    fila->setSpacing(10);
    fila->addWidget(reloj);
    fila->addWidget(titulo_);
    fila->addWidget(nota);
    fila->addStretch(1);
    fila->addWidget(volver_);
    fila->addWidget(restaurar_);

    // The canvases would turn clicks, drags and drops into edits: here they
    // take none, while the area around them still scrolls.
    tablero_->setEnabled(false);
    area_->setAccessibleName(tr("Tablero de la versión"));
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(banda);
    columna->addWidget(area_, 1);
}

// The version comes by value because the coroutine can outlive the caller's pointer while it is
// suspended.
QCoro::Task<> VistaVersion::mostrar(GuionPtr version, QString cuando)
{
    const Vigia vivo(this);
    // Copied here, before the move into abrir() empties the parameter.
    version_ = version;
    titulo_->setText(tr("Viendo la versión de %1").arg(cuando));
    co_await estado_->abrir(std::move(version));
    // The view can be destroyed while the version loads; from then on no member may be touched.
    if (!vivo)
        co_return;
    // The size is read from the opened state, not from the stored version: abrir() gives a
    // document without panels at least one.
    const Guion &g = *estado_->guion();
    tablero_->setDistribucion(g.filas, g.columnas);
    area_->colocar();
}
