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
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kIcono = 20;
constexpr int kRolId = Qt::UserRole;
constexpr int kAnchoMinimo = 260;
constexpr int kAltoDia = 28;
// The room the style sheet leaves around each line (setIconos); the line's
// widget is placed inside it.
constexpr int kMargenLineaV = 2;
constexpr int kMargenLineaDerecho = 4;
// The sheet's two buttons share one row of the column: narrower than the
// theme's, so that both fit beside each other.
constexpr auto kBotonEstrecho = "QPushButton { padding: 0px 9px; } QPushButton:focus { padding: 0px 8px; }";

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

    // While a version is previewed, what is kept is still the storyboard being edited.
    guardar_->setToolTip(tr("Guardar el guion como está ahora en una versión con nombre, que se conserva hasta que le "
                            "quites el nombre (Ctrl+Mayús+S)"));
    guardar_->setAccessibleName(tr("Guardar versión con nombre"));
    guardar_->setStyleSheet(QString::fromLatin1(kBotonEstrecho));
    quitarNombre_->setStyleSheet(QString::fromLatin1(kBotonEstrecho));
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
    lista_->viewport()->installEventFilter(this);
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
    setIconos();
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
    const QDate hoy = QDate::currentDate();
    std::optional<QDate> diaAnterior;
    int primera = -1;
    for (std::size_t i = 0; i < versiones.size(); ++i) {
        const ResumenVersion &v = versiones[i];
        if (const QDate dia = momentoDeMarca(v.creada).date(); dia != diaAnterior) {
            anadirDia(grupoDeFecha(dia, hoy));
            diaAnterior = dia;
        }
        auto *item = new QListWidgetItem(lista_);
        item->setData(kRolId, QVariant::fromValue(qint64(v.id)));
        // Newest first: the version saved before this one is the next line.
        auto *linea = new EntradaVersion(v, i + 1 < versiones.size() ? &versiones[i + 1] : nullptr, svg_);
        lista_->setItemWidget(item, linea);
        if (primera < 0)
            primera = lista_->row(item);
        if (antes && antes->id == v.id)
            lista_->setCurrentItem(item);
    }
    if (!lista_->currentItem() && primera >= 0)
        lista_->setCurrentRow(primera, QItemSelectionModel::NoUpdate);
    marcarActual();
    medir();
    if (lista_->currentItem())
        lista_->scrollToItem(lista_->currentItem());
    alElegir();
}

int HojaHistorial::anchoLineas() const
{
    // The sheet has a fixed width; before it is first laid out, the width it will have.
    return std::max(lista_->viewport()->width(), kAnchoMinimo);
}

void HojaHistorial::medir()
{
    for (int fila = 0; fila < lista_->count(); ++fila)
        medir(fila);
}

void HojaHistorial::medir(int fila)
{
    QListWidgetItem *item = lista_->item(fila);
    const EntradaVersion *linea = entrada(fila);
    const int ancho = anchoLineas();
    const QSize talla(ancho, linea ? linea->heightForWidth(ancho - kMargenLineaDerecho) + 2 * kMargenLineaV : kAltoDia);
    if (item->sizeHint() != talla)
        item->setSizeHint(talla);
}

void HojaHistorial::irALaPrimera()
{
    for (int fila = 0; fila < lista_->count(); ++fila)
        if (entrada(fila)) {
            lista_->setCurrentRow(fila);
            break;
        }
    // The day's heading above it comes into view too.
    lista_->scrollToTop();
}

void HojaHistorial::anadirDia(const QString &texto)
{
    // A heading is neither chosen nor reached by the arrow keys.
    auto *item = new QListWidgetItem(texto, lista_);
    item->setFlags(Qt::NoItemFlags);
    item->setFont(fuentePx(this, 12, QFont::Bold));
    item->setData(Qt::AccessibleTextRole, texto);
}

void HojaHistorial::alElegir()
{
    const std::optional<ResumenVersion> v = elegida();
    const bool conNombre = v && !v->nombre.isEmpty();
    // The button goes away under the keyboard's focus once it has done its
    // work: the list, where the version still is, takes the focus back.
    if (!conNombre && quitarNombre_->hasFocus())
        lista_->setFocus(Qt::OtherFocusReason);
    quitarNombre_->setVisible(conNombre);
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
        if (actual != linea->actual()) {
            linea->setActual(actual);
            // The mark takes a line of its own in the line.
            medir(fila);
        }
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
    // Lines wrap their texts: the scroll bar coming or going changes their heights.
    if (objeto == lista_->viewport() && evento->type() == QEvent::Resize) {
        const auto *cambio = static_cast<QResizeEvent *>(evento);
        if (cambio->size().width() != cambio->oldSize().width())
            medir();
    }
    if (objeto != lista_ || evento->type() != QEvent::KeyPress)
        return QFrame::eventFilter(objeto, evento);
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    if (tecla->key() == Qt::Key_Escape) {
        emit salir();
        return true;
    }
    // The list's own Home goes to the first row, a day's heading, and stays put.
    if (tecla->key() == Qt::Key_Home) {
        irALaPrimera();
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

void HojaHistorial::setIconos()
{
    cerrar_->setIcon(icono(QStringLiteral("close"), palette().color(QPalette::WindowText), kIcono));
    // A line's texts keep their own colours, so the chosen line takes a light
    // container colour rather than the strong selection colour.
    const Tema tema = temaDePaleta(palette());
    // Days' headings are disabled rows: drawn in the quiet text colour, not the
    // greyed one, and never lit by the pointer.
    lista_->setStyleSheet(QStringLiteral("QListWidget::item { border-radius: 10px; margin: %5px %6px %5px 0px; }"
                                         "QListWidget::item:selected { background-color: %1; border: 1px solid %2; }"
                                         "QListWidget::item:hover:!selected { background-color: %3; }"
                                         "QListWidget::item:disabled, QListWidget::item:disabled:hover { "
                                         "background-color: transparent; color: %4; }")
                              .arg(tema.colores.contenedorSecundario.name(), tema.colores.primario.name(),
                                   tema.colores.contenedorSuperficieMaximo.name(),
                                   tema.colores.sobreSuperficieVariante.name())
                              .arg(kMargenLineaV)
                              .arg(kMargenLineaDerecho));
}

void HojaHistorial::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        setIconos();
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
