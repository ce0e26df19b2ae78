/*
 * Lays out a scrolling grid of cards under a title row, with visible widgets just for the rows in
 * view. New data, a resize, a scroll or a focus move leads to colocar, which takes the geometry
 * from rejilla, moves cards that left the view from enVista_ to libres_ and fills incoming
 * positions from there. An event filter on the viewport, the title row and the cards drives arrow
 * keys, focus and the pull. Card signals are passed on with the card's current position, and
 * refrescar runs the stored action with the spinner showing.
 */
#include "inicio/lista_guiones.h"

#include "boton_accion.h"
#include "datos/vigia.h"
#include "inicio/tarjeta_guion.h"
#include "roles_accesibles.h"
#include "tema/aplicar_tema.h"
#include "tema/fuente.h"
#include "tema/indicador_circular.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolButton>

#include <cmath>

namespace {
constexpr int kLado = 32;
constexpr int kArribaTitulo = 26;
constexpr int kArribaRejilla = 18;
constexpr int kAbajo = 32;
// Distance from the top of one row to the top of the next: 208 + 16 = 224.
constexpr int kPaso = TarjetaGuion::kAlto + ListaGuiones::kHueco;
constexpr int kGiro = 36;
// How far the pointer must travel down before letting go refreshes.
constexpr int kUmbralTiro = 90;
constexpr int kArribaGiro = 16;
} // namespace

ListaGuiones::ListaGuiones(RenderizadorSvg &svg, QWidget *parent)
    : QAbstractScrollArea(parent)
    , svg_(svg)
    , filaTitulo_(new QWidget(viewport()))
    , cuenta_(new QLabel(filaTitulo_))
    , ejemplo_(new BotonAccion(tr("Cargar ejemplo"), QStringLiteral("auto_awesome"), 17, BotonAccion::Estilo::contorno,
                               filaTitulo_))
    , nuevo_(new BotonAccion(tr("Nuevo guion"), QStringLiteral("add"), 18, BotonAccion::Estilo::relleno, filaTitulo_))
    , giro_(new IndicadorCircular(kGiro, viewport()))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's surface shows through, not the white of a text area.
    viewport()->setBackgroundRole(QPalette::Window);
    instalarRolesInicio();
    viewport()->setObjectName(QString::fromLatin1(kNombreRejilla));
    viewport()->setAccessibleName(tr("Mis guiones"));
    // The cards are the stops; Tab onto a card scrolls it into view.
    setFocusPolicy(Qt::NoFocus);
    viewport()->installEventFilter(this);
    filaTitulo_->installEventFilter(this);

    auto *titulo = new QLabel(tr("Mis guiones"), filaTitulo_);
    titulo->setFont(fuentePx(titulo, 24, 700));
    cuenta_->setObjectName(QStringLiteral("cuenta"));
    cuenta_->setProperty("tono", QStringLiteral("tenue"));
    cuenta_->setFont(fuentePx(cuenta_, 14, 400));
    auto *fila = new QHBoxLayout(filaTitulo_);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    fila->addWidget(titulo, 0, Qt::AlignVCenter);
    fila->addSpacing(10);
    fila->addWidget(cuenta_, 0, Qt::AlignVCenter);
    fila->addStretch();
    fila->addWidget(ejemplo_);
    fila->addSpacing(8);
    fila->addWidget(nuevo_);
    connect(ejemplo_, &QPushButton::clicked, this, &ListaGuiones::ejemplo);
    connect(nuevo_, &QPushButton::clicked, this, &ListaGuiones::nuevo);

    giro_->hide();
    setColorGiro();
}

void ListaGuiones::setProyectos(const std::vector<ResumenProyecto> &proyectos)
{
    // The list must be replaced before colocar runs, since both the row count and the card
    // contents are read from it.
    proyectos_ = proyectos;
    cuenta_->setText(QString::number(proyectos_.size()));
    cuenta_->setAccessibleName(proyectos_.size() == 1 ? tr("1 guion") : tr("%1 guiones").arg(proyectos_.size()));
    colocar();
}

void ListaGuiones::setColorGiro()
{
    giro_->setColor(temaDePaleta(palette()).colores.primario);
}

void ListaGuiones::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        setColorGiro();
    QAbstractScrollArea::changeEvent(evento);
}

int ListaGuiones::columnas() const
{
    return rejilla().columnas;
}

TarjetaGuion *ListaGuiones::tarjeta(int k) const
{
    const auto it = enVista_.find(k);
    return it == enVista_.end() ? nullptr : it->second;
}

ListaGuiones::Rejilla ListaGuiones::rejilla() const
{
    const int ancho = viewport()->width() - 2 * kLado;
    // Rounding up keeps a card from growing wider than kAnchoCelda: 1000 px of width gives
    // ceil(2.98) = 3 columns of (1000 - 2 * 16) / 3 = 322.67 px. A very narrow viewport still gets
    // one column, so the divisions by the column count stay valid.
    const int columnas = std::max(1, int(std::ceil(ancho / double(kAnchoCelda))));
    const int n = int(proyectos_.size());
    // The row count is rounded up as well: 7 storyboards in 3 columns give (7 + 2) / 3 = 3 rows.
    return {columnas, std::max(0.0, (ancho - (columnas - 1) * kHueco) / double(columnas)),
            kArribaTitulo + filaTitulo_->sizeHint().height() + kArribaRejilla, (n + columnas - 1) / columnas};
}

void ListaGuiones::resizeEvent(QResizeEvent *)
{
    colocar();
}

void ListaGuiones::scrollContentsBy(int, int)
{
    colocar();
}

void ListaGuiones::colocar()
{
    const Rejilla r = rejilla();
    const int vista = viewport()->height();
    // Each row brings its gap along, so the gap under the last row is taken off again; an empty
    // list has none to take off.
    const int alto = r.arriba + r.filas * kPaso - (r.filas > 0 ? kHueco : 0) + kAbajo;
    verticalScrollBar()->setPageStep(vista);
    verticalScrollBar()->setSingleStep(48);
    verticalScrollBar()->setRange(0, std::max(0, alto - vista));
    // Read after setRange, which can pull the value back when the content has become shorter.
    const int y0 = verticalScrollBar()->value();
    const int ancho = viewport()->width() - 2 * kLado;
    filaTitulo_->setGeometry(kLado, kArribaTitulo - y0, ancho, filaTitulo_->sizeHint().height());

    const int n = int(proyectos_.size());
    const int primeraFila = std::max(0, (y0 - r.arriba) / kPaso);
    // Floor, not integer division: when the viewport ends above the grid the quotient is negative,
    // and truncating it to 0 would show the first row. With y0 = 500, a 600 px viewport and the
    // grid starting at 84, the first row is 416 / 224 = 1 and the last is floor(1016 / 224) = 4.
    const int ultimaFila = int(std::floor((y0 + vista - r.arriba) / double(kPaso)));
    const int desde = primeraFila * r.columnas;
    const int hasta = std::min(n, (ultimaFila + 1) * r.columnas);
    // Cards are released before any are placed, so the rows coming in can reuse those that just
    // went out.
    for (auto it = enVista_.begin(); it != enVista_.end();) {
        if (it->first >= desde && it->first < hasta) {
            ++it;
            continue;
        }
        it->second->hide();
        // A card out of view must not go on being read as the storyboard it showed.
        it->second->setAccessibleName(QString());
        libres_.push_back(it->second);
        it = enVista_.erase(it);
    }
    QWidget *anterior = nuevo_;
    for (int k = desde; k < hasta; ++k) {
        // Indexing the map adds a null entry for a position not yet in view, and the reference
        // lets the next lines fill that same entry.
        TarjetaGuion *&tarjeta = enVista_[k];
        if (!tarjeta)
            tarjeta = tarjetaLibre();
        // Cards that stayed in place are set too, because the list behind them may have changed.
        tarjeta->setResumen(proyectos_[std::size_t(k)]);
        const int columna = k % r.columnas;
        // Both edges are rounded from the exact position and the width is their difference, so
        // rounding errors do not add up across a row. At 322.67 px per card, column 0 spans 32 to
        // 355 and column 1 spans 371 to 693, which leaves the 16 px gap intact.
        const int x0 = kLado + qRound(columna * (r.anchoTarjeta + kHueco));
        const int x1 = kLado + qRound(columna * (r.anchoTarjeta + kHueco) + r.anchoTarjeta);
        tarjeta->setGeometry(x0, r.arriba + (k / r.columnas) * kPaso - y0, x1 - x0, TarjetaGuion::kAlto);
        tarjeta->show();
        // Reused cards keep the tab order of the grid, not that of their creation.
        setTabOrder(anterior, tarjeta);
        setTabOrder(tarjeta, tarjeta->botonOpciones());
        anterior = tarjeta->botonOpciones();
    }
    // Cards made during this pass are stacked above older siblings and would cover the spinner.
    giro_->raise();
}

TarjetaGuion *ListaGuiones::tarjetaLibre()
{
    if (!libres_.empty()) {
        TarjetaGuion *tarjeta = libres_.back();
        libres_.pop_back();
        return tarjeta;
    }
    auto *tarjeta = new TarjetaGuion(svg_, viewport());
    tarjeta->installEventFilter(this);
    // The position is looked up when the signal fires, not when it is connected, because a reused
    // card stands for different storyboards over time. A card waiting in libres_ has index -1 and
    // sends nothing.
    const auto reenviar = [this, tarjeta](void (ListaGuiones::*senal)(int)) {
        return [this, tarjeta, senal] {
            const int k = indice(tarjeta);
            if (k >= 0)
                emit(this->*senal)(k);
        };
    };
    connect(tarjeta, &TarjetaGuion::alAbrir, this, reenviar(&ListaGuiones::abrir));
    connect(tarjeta, &TarjetaGuion::alRenombrar, this, reenviar(&ListaGuiones::renombrar));
    connect(tarjeta, &TarjetaGuion::alDuplicar, this, reenviar(&ListaGuiones::duplicar));
    connect(tarjeta, &TarjetaGuion::alBorrar, this, reenviar(&ListaGuiones::borrar));
    return tarjeta;
}

int ListaGuiones::indice(const TarjetaGuion *tarjeta) const
{
    for (const auto &[k, t] : enVista_)
        if (t == tarjeta)
            return k;
    return -1;
}

void ListaGuiones::enfocar(int k)
{
    if (k < 0 || k >= int(proyectos_.size()))
        return;
    const Rejilla r = rejilla();
    const int y = r.arriba + (k / r.columnas) * kPaso;
    QScrollBar *barra = verticalScrollBar();
    // Scrolls by no more than it takes to bring the whole card into view, leaving a small margin
    // on the side it came from; a card already fully visible does not move.
    if (y < barra->value())
        barra->setValue(y - kArribaRejilla);
    else if (y + TarjetaGuion::kAlto > barra->value() + viewport()->height())
        barra->setValue(y + TarjetaGuion::kAlto + kHueco - viewport()->height());
    // The card must exist before tarjeta looks it up, and setValue lays the grid out only if the
    // value really changes.
    colocar();
    if (TarjetaGuion *t = tarjeta(k))
        t->setFocus(Qt::OtherFocusReason);
}

bool ListaGuiones::eventFilter(QObject *objeto, QEvent *evento)
{
    tirar(evento);
    auto *tarjeta = qobject_cast<TarjetaGuion *>(objeto);
    if (!tarjeta)
        return false;
    const int k = indice(tarjeta);
    if (evento->type() == QEvent::FocusIn) {
        // Only keyboard focus scrolls: a click must not move the card under the pointer.
        const Qt::FocusReason razon = static_cast<QFocusEvent *>(evento)->reason();
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason)
            enfocar(k);
    } else if (evento->type() == QEvent::KeyPress) {
        const int columnas = rejilla().columnas;
        const std::map<int, int> pasos{
            {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -columnas}, {Qt::Key_Down, columnas}};
        const auto paso = pasos.find(static_cast<QKeyEvent *>(evento)->key());
        // Left from the first card of a row goes to the last of the row above, and with 3 columns
        // Down from 4 goes to 7. The key is consumed even at the ends of the list, where enfocar
        // ignores the position.
        if (paso != pasos.end()) {
            enfocar(k + paso->second);
            return true;
        }
    }
    return false;
}

// Watches presses and drags anywhere on the content without taking them: a
// card that was dragged does not count it as a click.
void ListaGuiones::tirar(QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::MouseButtonPress: {
        auto *raton = static_cast<QMouseEvent *>(evento);
        const bool arriba = verticalScrollBar()->value() == 0 && !refrescando_;
        // Global coordinates are kept because the events come from different widgets, and the
        // cards themselves can move. A press with another button, away from the top or during a
        // refresh clears the origin, so later moves do nothing.
        origenTiro_ = raton->button() == Qt::LeftButton && arriba ? std::optional(int(raton->globalPosition().y()))
                                                                  : std::nullopt;
        tiro_ = 0;
        return;
    }
    case QEvent::MouseMove: {
        auto *raton = static_cast<QMouseEvent *>(evento);
        if (!origenTiro_ || !(raton->buttons() & Qt::LeftButton))
            return;
        tiro_ = std::max(0, int(raton->globalPosition().y()) - *origenTiro_);
        // The spinner follows the pointer at half its speed, as if pulled on a spring.
        const int y = std::min(tiro_ / 2, kArribaGiro + kGiro) - kGiro;
        // The spinner starts hidden above the viewport at -36: a pull of 60 puts it at -6, and
        // from 104 on it rests at 16, the same place refrescar gives it.
        giro_->move((viewport()->width() - kGiro) / 2, y);
        giro_->setAvance(double(tiro_) / kUmbralTiro);
        giro_->setVisible(tiro_ > 0);
        return;
    }
    case QEvent::MouseButtonRelease:
        // The pull is judged at release, so dragging back above the threshold before letting go
        // cancels it.
        if (origenTiro_ && tiro_ >= kUmbralTiro)
            refrescar();
        else if (!refrescando_)
            giro_->hide();
        origenTiro_.reset();
        tiro_ = 0;
        return;
    default: return;
    }
}

QCoro::Task<> ListaGuiones::refrescar()
{
    if (refrescando_ || !alRefrescar_)
        co_return;
    // Set before the wait, so that a second call returns at once and a new press cannot begin
    // another pull.
    refrescando_ = true;
    giro_->move((viewport()->width() - kGiro) / 2, kArribaGiro);
    giro_->setGirando(true);
    giro_->show();
    giro_->raise();
    const Vigia yo(this);
    co_await alRefrescar_();
    // The list may have been destroyed during the wait; none of its members can be touched until
    // this check has passed.
    if (!yo)
        co_return;
    refrescando_ = false;
    giro_->setGirando(false);
    giro_->hide();
}
