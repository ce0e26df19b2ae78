/*
 * Holds a window's close event back, runs the asynchronous save, and sends the window a new close
 * once the save has succeeded or the user gives it up. The event filter starts the coroutine
 * cerrar(), and two flags link them: enCurso_ absorbs repeated closes while one save is running,
 * listo_ marks the close that may pass. terminarSesion() runs the same save and question in a
 * blocking loop.
 */
#include "guardia_cierre.h"

#include "datos/vigia.h"
#include "zorbalin_app.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>

GuardiaCierre::GuardiaCierre(QWidget *ventana, ZorbalinApp &app, Pregunta pregunta)
    : QObject(ventana)
    , ventana_(ventana)
    , app_(&app)
    , pregunta_(std::move(pregunta))
{
    ventana->installEventFilter(this);
}

bool GuardiaCierre::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto != ventana_ || evento->type() != QEvent::Close)
        return false;
    // exchange clears the flag as it reads it, so one permission lets a single close through and a
    // later close is saved again.
    if (std::exchange(listo_, false))
        return false;
    evento->ignore();
    if (!enCurso_)
        cerrar();
    return true;
}

QCoro::Task<> GuardiaCierre::cerrar()
{
    // The window, and this guard as its child, can be destroyed during the await, so vivo is
    // tested before any member is used again.
    const Vigia vivo(this);
    enCurso_ = true;
    for (;;) {
        std::optional<QString> error;
        if (app_)
            error = co_await app_->guardarPendiente();
        if (!vivo)
            co_return;
        // A save without error takes the same way out as closing without saving, and no question
        // is asked.
        const Respuesta respuesta = error ? pregunta_(ventana_, *error) : Respuesta::cerrarSinGuardar;
        if (respuesta == Respuesta::reintentar)
            continue;
        enCurso_ = false;
        if (respuesta == Respuesta::cancelar)
            co_return;
        listo_ = true;
        // Queued: when the store answered at once, this still runs inside
        // the close being held, and a nested close would be ignored.
        if (ventana_)
            QMetaObject::invokeMethod(ventana_, &QWidget::close, Qt::QueuedConnection);
        co_return;
    }
}

void GuardiaCierre::terminarSesion(QSessionManager &sesion)
{
    for (;;) {
        const std::optional<QString> error = app_ ? QCoro::waitFor(app_->guardarPendiente()) : std::nullopt;
        if (!error || !sesion.allowsInteraction())
            return;
        const Respuesta respuesta = pregunta_(ventana_, *error);
        // Gives back the leave to interact that allowsInteraction() obtained; a retry that fails
        // asks for it anew.
        sesion.release();
        if (respuesta == Respuesta::cancelar)
            sesion.cancel();
        if (respuesta != Respuesta::reintentar)
            return;
    }
}

GuardiaCierre::Respuesta GuardiaCierre::preguntarConDialogo(QWidget *ventana, const QString &motivo)
{
    QMessageBox caja(QMessageBox::Warning, QStringLiteral("Zorbalín"), QStringLiteral("No se pudo guardar el guion."),
                     QMessageBox::NoButton, ventana);
    caja.setInformativeText(QStringLiteral("Si cierras ahora, se perderán los cambios que aún no se guardaron.\n\n")
                            + motivo);
    QPushButton *reintentar = caja.addButton(QStringLiteral("Reintentar"), QMessageBox::AcceptRole);
    QPushButton *descartar = caja.addButton(QStringLiteral("Cerrar sin guardar"), QMessageBox::DestructiveRole);
    QPushButton *cancelar = caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    caja.setDefaultButton(reintentar);
    caja.setEscapeButton(cancelar);
    caja.exec();
    if (caja.clickedButton() == descartar)
        return Respuesta::cerrarSinGuardar;
    // Whatever is neither of the other two buttons, Escape included, counts as cancel, so the
    // window stays open.
    return caja.clickedButton() == reintentar ? Respuesta::reintentar : Respuesta::cancelar;
}
