#include "editor/hoja_historial.h"

#include "datos/marca_tiempo.h"
#include "editor/entrada_version.h"
#include "editor/tiempo_relativo.h"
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
#include <QPushButton>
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
    , guardar_(new QPushButton(tr("Guardar versión…"), this))
    , quitarNombre_(new QPushButton(tr("Quitar nombre"), this))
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

    guardar_->setToolTip(tr("Guardar lo que ves como una versión con nombre, que se conserva siempre (Ctrl+Mayús+S)"));
    guardar_->setAccessibleName(tr("Guardar versión con nombre"));
    connect(guardar_, &QPushButton::clicked, this, &HojaHistorial::guardarVersion);
    quitarNombre_->setToolTip(tr("Volver a hacer de la versión elegida una versión corriente"));
    quitarNombre_->setAccessibleName(tr("Quitar el nombre de la versión elegida"));
    quitarNombre_->hide();
    connect(quitarNombre_, &QPushButton::clicked, this, [this] {
        if (const auto v = elegida(); v && !v->nombre.isEmpty())
            emit quitarNombre(*v);
    });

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
    connect(lista_, &QListWidget::currentRowChanged, this, &HojaHistorial::alElegir);

    auto *cabecera = new QHBoxLayout;
    cabecera->addWidget(titulo, 1);
    cabecera->addWidget(cerrar_);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(12, 10, 8, 0);
    columna->setSpacing(6);
    columna->addLayout(cabecera);
    columna->addWidget(ayuda);
    auto *botones = new QHBoxLayout;
    botones->addWidget(guardar_);
    botones->addWidget(quitarNombre_);
    botones->addStretch(1);
    columna->addLayout(botones);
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
    const QDate hoy = QDate::currentDate();
    std::optional<QDate> diaAnterior;
    int primera = -1;
    for (std::size_t i = 0; i < versiones.size(); ++i) {
        const ResumenVersion &v = versiones[i];
        if (const QDate dia = momentoDeMarca(v.creada).date(); dia != diaAnterior) {
            anadirDia(grupoDeFecha(dia, hoy), ancho);
            diaAnterior = dia;
        }
        auto *item = new QListWidgetItem(lista_);
        item->setData(kRolId, QVariant::fromValue(qint64(v.id)));
        // Newest first: the version saved before this one is the next line.
        auto *linea = new EntradaVersion(v, i + 1 < versiones.size() ? &versiones[i + 1] : nullptr, svg_);
        item->setSizeHint({ancho, linea->heightForWidth(ancho)});
        lista_->setItemWidget(item, linea);
        if (primera < 0)
            primera = lista_->row(item);
        if (antes && antes->id == v.id)
            lista_->setCurrentItem(item);
    }
    if (!lista_->currentItem() && primera >= 0)
        lista_->setCurrentRow(primera, QItemSelectionModel::NoUpdate);
    marcarActual();
    if (lista_->currentItem())
        lista_->scrollToItem(lista_->currentItem());
    alElegir();
}

void HojaHistorial::anadirDia(const QString &texto, int ancho)
{
    // A heading is neither chosen nor reached by the arrow keys.
    auto *item = new QListWidgetItem(texto, lista_);
    item->setFlags(Qt::NoItemFlags);
    item->setFont(fuentePx(this, 12, QFont::Bold));
    item->setSizeHint({ancho, 28});
    item->setData(Qt::AccessibleTextRole, texto);
}

void HojaHistorial::alElegir()
{
    const std::optional<ResumenVersion> v = elegida();
    quitarNombre_->setVisible(v && !v->nombre.isEmpty());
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
        if (!linea)
            continue;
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
    if (filaActual >= 0) {
        lista_->setCurrentRow(filaActual);
        lista_->scrollToItem(lista_->item(filaActual));
    } else {
        lista_->clearSelection();
    }
}

void HojaHistorial::nombrar(int fila)
{
    EntradaVersion *linea = entrada(fila);
    if (!linea)
        return;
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
    const EntradaVersion *linea = entrada(lista_->currentRow());
    if (!linea)
        return std::nullopt;
    return linea->version();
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
        if (EntradaVersion *linea = entrada(fila))
            linea->actualizarTiempo();
        nombrar(fila);
    }
    QFrame::showEvent(evento);
}
