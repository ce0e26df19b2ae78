#include "editor/campo_duracion.h"

#include "dominio/panel.h"
#include "filtro_rueda.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

namespace {

constexpr double kPaso = 0.5;

} // namespace

CampoDuracion::CampoDuracion(QWidget *parent)
    : QWidget(parent)
    , selector_(new QDoubleSpinBox(this))
{
    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(8);
    auto *rotulo = new QLabel(tr("Duración"), this);
    rotulo->setProperty("rol", "etiquetaCampo");
    rotulo->setBuddy(selector_);
    selector_->setRange(Panel::kDuracionMinima, Panel::kDuracionMaxima);
    selector_->setSingleStep(kPaso);
    selector_->setDecimals(1);
    selector_->setSuffix(tr("\u00a0s"));
    selector_->setAccelerated(true);
    // Typing "12" must not record 1 and then 12: the value counts once it is confirmed.
    selector_->setKeyboardTracking(false);
    selector_->setAccessibleName(tr("Duración"));
    // The text inside takes the keyboard too: a reader landing there hears the same name.
    if (auto *texto = selector_->findChild<QLineEdit *>())
        texto->setAccessibleName(selector_->accessibleName());
    // The wheel scrolls the column until the stepper is chosen.
    selector_->setFocusPolicy(Qt::StrongFocus);
    FiltroRueda::instalar(selector_);
    selector_->setAccessibleDescription(tr("Segundos que la casilla se ve al presentar y en la animación"));
    selector_->setToolTip(selector_->accessibleDescription());
    setFocusProxy(selector_);
    connect(selector_, &QDoubleSpinBox::valueChanged, this, [this](double segundos) {
        const double enMedios = std::round(segundos / kPaso) * kPaso;
        if (enMedios != segundos)
            setSegundos(enMedios);
        emit cambiada(enMedios);
    });
    fila->addWidget(rotulo);
    fila->addWidget(selector_);
    fila->addStretch(1);
}

void CampoDuracion::setSegundos(double segundos)
{
    const QSignalBlocker sinAviso(selector_);
    selector_->setValue(segundos);
}
