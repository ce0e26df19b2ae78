#include "editor/tira_categorias.h"

#include "editor/pastilla.h"
#include "fundido_borde.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
constexpr int kAltoChip = 26;
constexpr double kLetra = 12;
constexpr int kHueco = 6;
} // namespace

TiraCategorias::TiraCategorias(QWidget *parent)
    : QScrollArea(parent)
    , contenido_(new QWidget)
    , fila_(new QHBoxLayout(contenido_))
{
    setFixedHeight(kAlto);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    contenido_->setAutoFillBackground(false);
    fila_->setContentsMargins(0, (kAlto - kAltoChip) / 2, 0, (kAlto - kAltoChip) / 2);
    fila_->setSpacing(kHueco);
    // The stretch stays last and takes the spare width, keeping the chips to the left; nuevoChip
    // therefore inserts at count() - 1.
    fila_->addStretch(1);
    setWidget(contenido_);
    // Children of the scroll area and not of contenido_, so they stay at the edges while the row
    // moves.
    for (FundidoBorde *borde :
         {izquierdo_ = new FundidoBorde(Qt::LeftEdge, this), derecho_ = new FundidoBorde(Qt::RightEdge, this)}) {
        borde->hide();
        connect(borde, &FundidoBorde::pulsado, this, [this, borde] {
            // Most of a width on, so a chip cut at the edge comes whole into view.
            const int paso = viewport()->width() * 2 / 3;
            QScrollBar *barra = horizontalScrollBar();
            // The bar keeps the value within its range, so a step past either end stops there.
            barra->setValue(barra->value() + (borde->hacia() == Qt::RightEdge ? paso : -paso));
        });
    }
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TiraCategorias::mostrarBordes);
    // Adding chips or resizing can change the range while the value stays the same, so both
    // signals are needed.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &TiraCategorias::mostrarBordes);
}

void TiraCategorias::mostrarBordes()
{
    const QScrollBar *barra = horizontalScrollBar();
    const QRect vista = viewport()->geometry();
    izquierdo_->setGeometry(vista.left(), vista.top(), FundidoBorde::kAncho, vista.height());
    // right() is the last pixel inside, hence the +1: for a view from 0 to 299, the fade ends at
    // 299 too.
    derecho_->setGeometry(vista.right() + 1 - FundidoBorde::kAncho, vista.top(), FundidoBorde::kAncho, vista.height());
    izquierdo_->setVisible(barra->value() > barra->minimum());
    derecho_->setVisible(barra->value() < barra->maximum());
    izquierdo_->raise();
    derecho_->raise();
}

void TiraCategorias::resizeEvent(QResizeEvent *evento)
{
    QScrollArea::resizeEvent(evento);
    mostrarBordes();
}

Pastilla *TiraCategorias::nuevoChip(const QString &texto, std::optional<QString> categoria)
{
    auto *chip = new Pastilla(texto, QString(), kAltoChip, kLetra, contenido_);
    connect(chip, &Pastilla::elegida, this, [this, categoria = std::move(categoria)] { emit elegida(categoria); });
    fila_->insertWidget(fila_->count() - 1, chip);
    return chip;
}

bool TiraCategorias::mostrar(const QStringList &categorias, const std::optional<QString> &actual)
{
    const bool rehacer = categorias != categorias_ || chips_.empty();
    if (rehacer) {
        // Later, not now: the click that led here may still be running in a chip.
        for (Pastilla *chip : chips_) {
            fila_->removeWidget(chip);
            chip->hide();
            chip->deleteLater();
        }
        chips_.clear();
        categorias_ = categorias;
        chips_.push_back(nuevoChip(tr("Todo"), std::nullopt));
        for (const QString &categoria : categorias_)
            chips_.push_back(nuevoChip(categoria, categoria));
        horizontalScrollBar()->setValue(0);
    }
    chips_[0]->setActual(!actual);
    for (std::size_t i = 1; i < chips_.size(); ++i)
        chips_[i]->setActual(actual == categorias_[qsizetype(i - 1)]);
    return rehacer;
}

void TiraCategorias::wheelEvent(QWheelEvent *evento)
{
    // A plain wheel turns vertically; here it moves the row sideways.
    const QPoint giro = evento->angleDelta();
    // The larger of the two turns counts, so a sideways gesture works too. A usual notch of 120
    // moves the row 30 pixels, and turning down, which is negative, goes right.
    const int paso = std::abs(giro.x()) > std::abs(giro.y()) ? giro.x() : giro.y();
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - paso / 4);
    // Accepted even at the end of the row, so the wheel does not go on to scroll a parent.
    evento->accept();
}
