#include "editor/hoja_historial.h"

#include "editor/entrada_version.h"
#include "tema/aplicar_tema.h"
#include "tema/aviso_transitorio.h"
#include "tema/fuente.h"
#include "tema/iconos.h"
#include "tema/tema.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kIcono = 20;
constexpr int kRolId = Qt::UserRole;
constexpr int kAnchoMinimo = 260;

} // namespace

HojaHistorial::HojaHistorial(RenderizadorSvg &svg, QWidget *parent)
    : QFrame(parent)
    , svg_(svg)
    , cerrar_(new QToolButton(this))
    , aviso_(new QLabel(this))
    , lista_(new QListWidget(this))
{
    setAccessibleName(tr("Historial de versiones"));
    auto *titulo = new QLabel(tr("Historial"), this);
    titulo->setFont(fuentePx(this, 16, QFont::Bold));
    cerrar_->setToolTip(tr("Cerrar el historial (Esc)"));
    cerrar_->setAccessibleName(tr("Cerrar el historial"));
    cerrar_->setIconSize({kIcono, kIcono});
    cerrar_->setFocusPolicy(Qt::StrongFocus);
    connect(cerrar_, &QToolButton::clicked, this, &HojaHistorial::cerrar);

    auto *ayuda = new QLabel(tr("Elige una versión para verla. Intro la muestra; Ctrl+Intro la restaura."), this);
    ayuda->setWordWrap(true);
    ayuda->setFont(fuentePx(this, 11.5, QFont::Normal));
    ayuda->setProperty("tono", "tenue");
    aviso_->setWordWrap(true);
    aviso_->setTextFormat(Qt::PlainText);
    aviso_->hide();

    lista_->setAccessibleName(tr("Versiones guardadas"));
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lista_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista_->setFrameShape(QFrame::NoFrame);
    lista_->installEventFilter(this);
    connect(lista_, &QListWidget::itemClicked, this, [this] {
        if (const auto v = elegida())
            emit previsualizar(*v);
    });

    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(titulo, 1);
    cabecera->addWidget(cerrar_);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(12, 10, 8, 0);
    columna->setSpacing(6);
    columna->addLayout(cabecera);
    columna->addWidget(ayuda);
    columna->addWidget(aviso_);
    columna->addWidget(lista_, 1);
    setFocusProxy(lista_);
    ponerIconos();
    avisoFijo_.setSingleShot(true);
    avisoFijo_.setInterval(AvisoTransitorio::duracionPorDefectoMs);
    connect(&avisoFijo_, &QTimer::timeout, this, [this] { setAviso({}); });
}

EntradaVersion *HojaHistorial::entrada(int fila) const
{
    QListWidgetItem *item = lista_->item(fila);
    return item ? qobject_cast<EntradaVersion *>(lista_->itemWidget(item)) : nullptr;
}

void HojaHistorial::setVersiones(const std::vector<ResumenVersion> &versiones)
{
    const std::optional<ResumenVersion> antes = elegida();
    lista_->clear();
    // The sheet has a fixed width; before it is first laid out, the width it will have.
    const int ancho = lista_->viewport()->width() > kAnchoMinimo ? lista_->viewport()->width() : kAnchoMinimo;
    for (std::size_t i = 0; i < versiones.size(); ++i) {
        const ResumenVersion &v = versiones[i];
        auto *item = new QListWidgetItem(lista_);
        item->setData(kRolId, QVariant::fromValue(qint64(v.id)));
        // Newest first: the version saved before this one is the next line.
        auto *linea = new EntradaVersion(v, i + 1 < versiones.size() ? &versiones[i + 1] : nullptr, svg_);
        item->setSizeHint({ancho, linea->heightForWidth(ancho)});
        lista_->setItemWidget(item, linea);
        if (antes && antes->id == v.id)
            lista_->setCurrentItem(item);
    }
    if (!lista_->currentItem() && lista_->count() > 0)
        lista_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    marcarActual();
}

void HojaHistorial::setActual(std::optional<std::size_t> huella)
{
    huellaActual_ = huella;
    marcarActual();
}

void HojaHistorial::marcarActual()
{
    const std::optional<std::int64_t> antes = idActual_;
    idActual_.reset();
    int filaActual = -1;
    for (int fila = 0; fila < lista_->count(); ++fila) {
        EntradaVersion *linea = entrada(fila);
        // Equal saves follow one another (a save without changes, a restore):
        // the newest of them is the one on screen.
        const bool actual = filaActual < 0 && huellaActual_ == linea->version().huella;
        if (actual) {
            filaActual = fila;
            idActual_ = linea->version().id;
        }
        linea->setActual(actual);
        nombrar(fila);
    }
    if (idActual_ == antes)
        return;
    if (filaActual >= 0)
        lista_->setCurrentRow(filaActual);
    else
        lista_->clearSelection();
}

void HojaHistorial::nombrar(int fila)
{
    EntradaVersion *linea = entrada(fila);
    lista_->item(fila)->setData(Qt::AccessibleTextRole, linea->nombreAccesible());
    lista_->item(fila)->setToolTip(linea->exacta());
}

void HojaHistorial::setAviso(const QString &texto, bool error)
{
    if (texto.isEmpty() && avisoFijo_.isActive())
        return;
    avisoFijo_.stop();
    aviso_->setText(texto);
    aviso_->setProperty("tono", error ? "error" : "tenue");
    aviso_->style()->polish(aviso_);
    aviso_->setVisible(!texto.isEmpty());
}

void HojaHistorial::avisarUnRato(const QString &texto)
{
    setAviso(texto);
    avisoFijo_.start();
}

std::optional<ResumenVersion> HojaHistorial::elegida() const
{
    const int fila = lista_->currentRow();
    if (fila < 0)
        return std::nullopt;
    return entrada(fila)->version();
}

bool HojaHistorial::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != lista_ || evento->type() != QEvent::KeyPress)
        return QFrame::eventFilter(objeto, evento);
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    if (tecla->key() == Qt::Key_Escape) {
        emit salir();
        return true;
    }
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
        return false;
    if (const auto v = elegida()) {
        if (tecla->modifiers() & Qt::ControlModifier)
            emit restaurar(*v);
        else
            emit previsualizar(*v);
    }
    return true;
}

void HojaHistorial::ponerIconos()
{
    cerrar_->setIcon(icono(QStringLiteral("close"), palette().color(QPalette::WindowText), kIcono));
    // A line's texts keep their own colours, so the chosen line takes a light
    // container colour rather than the strong selection colour.
    const Tema tema = temaDePaleta(palette());
    lista_->setStyleSheet(QStringLiteral("QListWidget::item { border-radius: 10px; margin: 2px 4px 2px 0px; }"
                                         "QListWidget::item:selected { background-color: %1; border: 1px solid %2; }"
                                         "QListWidget::item:hover:!selected { background-color: %3; }")
                              .arg(tema.colores.contenedorSecundario.name(), tema.colores.primario.name(),
                                   tema.colores.contenedorSuperficieMaximo.name()));
}

void HojaHistorial::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        ponerIconos();
    QFrame::changeEvent(evento);
}

void HojaHistorial::showEvent(QShowEvent *evento)
{
    // Relative times move on while the sheet is away.
    for (int fila = 0; fila < lista_->count(); ++fila) {
        entrada(fila)->actualizarTiempo();
        nombrar(fila);
    }
    QFrame::showEvent(evento);
}
