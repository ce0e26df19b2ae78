#pragma once

#include <QCoreApplication>
#include <QCoroTask>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

// Runs the event loop, as the UI would, until the condition holds or ten
// seconds pass; a hung wait fails the test instead of blocking the run. The
// beat wakes the loop for conditions that only the clock makes true.
inline void esperarHasta(const std::function<bool()> &listo)
{
    QEventLoop bucle;
    QTimer tope;
    tope.setSingleShot(true);
    QObject::connect(&tope, &QTimer::timeout, &bucle, &QEventLoop::quit);
    tope.start(10000);
    QTimer latido;
    latido.start(5);
    while (!listo() && tope.isActive())
        bucle.processEvents(QEventLoop::WaitForMoreEvents);
}

// Runs the event loop until `reloj` has run for more than `ms`: for what the
// program times itself (an autosave's delay, a double click, a pause between
// keys), where the time is the condition. Ends sooner once `antes` holds,
// which is how a test sees that something does not happen in that time.
inline void esperarQuePase(
    const QElapsedTimer &reloj, int ms, const std::function<bool()> &antes = [] { return false; })
{
    esperarHasta([&] { return reloj.hasExpired(ms) || antes(); });
}

// Until the store has run every call made so far and the UI thread has taken
// each answer it posted back.
template<typename Base>
void esperarRespuestas(Base &db)
{
    db.esperarPendientes().waitForFinished();
    QCoreApplication::processEvents();
}

// Until the clock shows a later millisecond than now: two writes then carry
// different times.
inline void esperarOtroMilisegundo()
{
    const qint64 ahora = QDateTime::currentMSecsSinceEpoch();
    while (QDateTime::currentMSecsSinceEpoch() <= ahora)
        QThread::yieldCurrentThread();
}

template<typename T>
void esperar(const QCoro::Task<T> &tarea)
{
    esperarHasta([&tarea] { return tarea.isReady(); });
}

namespace detalle_esperar {

inline QCoro::Task<void> capturar(QCoro::Task<void> tarea, std::exception_ptr *error)
{
    try {
        co_await tarea;
    } catch (...) {
        *error = std::current_exception();
    }
}

} // namespace detalle_esperar

// Waits for the task and hands back what it threw; null when it succeeded.
inline std::exception_ptr esperarError(QCoro::Task<void> tarea)
{
    std::exception_ptr error;
    const QCoro::Task<void> envoltura = detalle_esperar::capturar(std::move(tarea), &error);
    esperar(envoltura);
    return error;
}

namespace detalle_esperar {

template<typename T>
QCoro::Task<void> guardarEn(QCoro::Task<T> tarea, std::optional<T> *valor, std::exception_ptr *error)
{
    try {
        *valor = co_await tarea;
    } catch (...) {
        *error = std::current_exception();
    }
}

} // namespace detalle_esperar

// Waits for the task and gives its value, or throws again what it threw.
template<typename T>
T esperarValor(QCoro::Task<T> tarea)
{
    std::optional<T> valor;
    std::exception_ptr error;
    const QCoro::Task<void> envoltura = detalle_esperar::guardarEn(std::move(tarea), &valor, &error);
    esperar(envoltura);
    if (error)
        std::rethrow_exception(error);
    if (!valor)
        throw std::runtime_error("La tarea no terminó a tiempo.");
    return std::move(*valor);
}
