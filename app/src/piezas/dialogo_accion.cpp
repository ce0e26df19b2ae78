/*
 * Builds the two-answer dialog and, on top of it, a coroutine that asks for a line of text. abrir
 * lays the veil over the parent's window, starts the timer and shows the dialog without blocking;
 * the answer comes through finished, which also disposes of the veil. pedirTexto waits for that
 * same signal and then reads its field.
 */
#include "piezas/dialogo_accion.h"

#include "tema/aplicar_tema.h"
#include "tema/area_desplazable.h"
#include "tema/fuente.h"
#include "tema/marco_ventana.h"
#include "tema/tema.h"
#include "velo.h"

#include <QApplication>
#include <QCoroSignal>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DialogoAccion::DialogoAccion(const QString &encabezado, QWidget *contenido, const QString &confirmar, Tono tono,
                             QWidget *parent)
    : QDialog(parent)
    , cancelar_(new QPushButton(tr("Cancelar"), this))
    , confirmar_(new QPushButton(confirmar, this))
    , tono_(tono)
{
    setWindowTitle(encabezado);
    auto *titulo = new QLabel(encabezado, this);
    titulo->setFont(fuentePx(titulo, 22, 600));

    cancelar_->setStyleSheet(QStringLiteral("QPushButton:!focus { border-color: transparent; }"));
    confirmar_->setProperty("estilo", QStringLiteral("relleno"));
    // A push button in a dialog is auto-default, so it would take over Enter on getting the focus.
    // Switching that off for the other button keeps Enter on the chosen one: in a dangerous
    // dialog, Enter with the focus on the confirm button still cancels.
    QPushButton *predeterminado = tono == Tono::peligro ? cancelar_ : confirmar_;
    (predeterminado == cancelar_ ? confirmar_ : cancelar_)->setAutoDefault(false);
    predeterminado->setDefault(true);
    if (tono == Tono::peligro)
        cancelar_->setFocus();
    setColores();
    connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
    connect(confirmar_, &QPushButton::clicked, this, &QDialog::accept);

    auto *acciones = new QHBoxLayout;
    acciones->setSpacing(8);
    acciones->addStretch();
    acciones->addWidget(cancelar_);
    acciones->addWidget(confirmar_);

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(24, 24, 24, 20);
    columna->setSpacing(0);
    columna->addWidget(titulo);
    columna->addSpacing(16);
    // Cut to a small screen, the content scrolls and the answers stay; its
    // own controls take the focus and bring themselves into view.
    auto *area = new AreaDesplazable(contenido, this);
    area->setFocusPolicy(Qt::NoFocus);
    columna->addWidget(area, 1);
    columna->addSpacing(24);
    columna->addLayout(acciones);
}

// The application's style sheet has no dangerous button; this one takes its
// colours from the dialog's theme, again whenever the theme changes.
void DialogoAccion::setColores()
{
    if (tono_ != Tono::peligro)
        return;
    const Colores c = temaDePaleta(palette()).colores;
    const QString hoja =
        QStringLiteral("QPushButton { background-color: %1; color: %2; }").arg(c.error.name(), c.sobreError.name());
    // A new style sheet makes Qt style the button again, so an unchanged one is not set.
    if (confirmar_->styleSheet() != hoja)
        confirmar_->setStyleSheet(hoja);
}

void DialogoAccion::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        setColores();
    QDialog::changeEvent(evento);
}

// The veil is a child of the window below, not of the dialog, so it would outlive a dialog
// destroyed while open. If it is already gone, the pointer is null and the delete does nothing.
DialogoAccion::~DialogoAccion()
{
    delete velo_.data();
}

void DialogoAccion::abrir()
{
    if (QWidget *debajo = parentWidget()) {
        velo_ = new Velo(debajo->window(), [this] { alTocarVelo(); });
        // Deletion is deferred because a press on the veil can itself end the dialog, while the
        // veil is still handling that press.
        connect(this, &QDialog::finished, velo_.data(), &QObject::deleteLater);
    }
    abierto_.start();
    encajarEnPantalla(*this);
    show();
    raise();
    activateWindow();
}

void DialogoAccion::alTocarVelo()
{
    // A press within the double-click interval only brings the dialog back to the front.
    if (abierto_.elapsed() > QApplication::doubleClickInterval()) {
        reject();
        return;
    }
    raise();
    activateWindow();
}

// The question is taken by value, so the coroutine keeps its own copy while it is suspended. With
// a null padre the dialog opens without a veil.
QCoro::Task<std::optional<QString>> pedirTexto(QWidget *padre, PreguntaTexto pregunta)
{
    auto *campo = new QLineEdit(pregunta.inicial);
    campo->setFixedWidth(380);
    campo->setAccessibleName(pregunta.etiqueta);
    campo->setPlaceholderText(pregunta.etiqueta);
    if (pregunta.largoMaximo > 0)
        campo->setMaxLength(pregunta.largoMaximo);
    campo->selectAll();
    auto *contenido = new QWidget;
    auto *etiqueta = new QLabel(pregunta.etiqueta, contenido);
    etiqueta->setProperty("tono", QStringLiteral("tenue"));
    etiqueta->setBuddy(campo);
    auto *columna = new QVBoxLayout(contenido);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(6);
    columna->addWidget(etiqueta);
    columna->addWidget(campo);

    // The dialog may be destroyed with its parent during the wait. The guarded pointer then turns
    // null, and campo is not touched.
    QPointer<DialogoAccion> dialogo =
        new DialogoAccion(pregunta.encabezado, contenido, pregunta.confirmar, DialogoAccion::Tono::normal, padre);
    campo->setFocus();
    dialogo->abrir();
    const int respuesta = co_await qCoro(dialogo.data(), &QDialog::finished);
    if (!dialogo)
        co_return std::nullopt;
    // Read before the dialog is given up for deletion. Text of spaces alone is empty after
    // trimming and counts as no answer.
    const QString texto = campo->text().trimmed();
    dialogo->deleteLater();
    if (respuesta != QDialog::Accepted || texto.isEmpty())
        co_return std::nullopt;
    co_return texto;
}
