/*
 * Shows a titled row of chips, one per name, and passes the name of a clicked chip to a callback.
 * setNombres shows or hides the whole widget and replaces the chips when the list differs from
 * nombres_; the widget starts hidden, to match its empty list.
 */
#include "selector_expresiones.h"

#include "fila_envolvente.h"
#include "tema/fuente.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kEspacioChips = 6;
constexpr int kEspacioDebajo = 10;

} // namespace

SelectorExpresiones::SelectorExpresiones(std::function<void(const QString &)> alElegir, QWidget *parent)
    : QWidget(parent)
    , alElegir_(std::move(alElegir))
    , chips_(new FilaEnvolvente(kEspacioChips, kEspacioChips))
{
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, kEspacioDebajo);
    columna->setSpacing(6);
    auto *titulo = new QLabel(tr("Expresión"), this);
    titulo->setFont(fuentePx(this, 11.5, QFont::Normal));
    titulo->setProperty("tono", "tenue");
    columna->addWidget(titulo);
    columna->addLayout(chips_);
    setVisible(false);
}

void SelectorExpresiones::setNombres(const QStringList &nombres)
{
    setVisible(!nombres.isEmpty());
    if (nombres == nombres_)
        return;
    nombres_ = nombres;
    // A chip may be the sender of the call that got here.
    for (QWidget *boton : botones_) {
        // Hidden at once, because deleteLater leaves the chip alive until control is back in the
        // event loop.
        boton->hide();
        boton->deleteLater();
    }
    botones_.clear();
    // New chips would join the end of the window's focus chain; they belong here.
    QWidget *anterior = this;
    for (const QString &nombre : nombres_) {
        auto *chip = new QToolButton(this);
        chip->setText(nombre);
        chip->setAccessibleName(nombre);
        chip->setProperty("estilo", "chip");
        chip->setFont(fuentePx(this, 11.5, QFont::Medium));
        chip->setFocusPolicy(Qt::StrongFocus);
        chip->setCursor(Qt::PointingHandCursor);
        // The handler keeps its own copy of the name, so it does not depend on nombres_, which a
        // later call overwrites.
        connect(chip, &QToolButton::clicked, this, [this, nombre] { alElegir_(nombre); });
        chips_->addWidget(chip);
        botones_.push_back(chip);
        // Each chip follows the one before, starting from this widget: Tab goes in the order of
        // the names.
        QWidget::setTabOrder(anterior, chip);
        anterior = chip;
    }
}
