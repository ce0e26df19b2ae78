#pragma once

#include "datos/sqlite.h"
#include "datos/vigia.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QDebug>
#include <QFuture>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

// What a call that returns nothing gives once it has finished well.
struct Hecho
{
};

template<typename T>
using ValorDe = std::conditional_t<std::is_void_v<T>, Hecho, T>;

// Where a failed call's message goes: always to the log under the operation's
// name, with the store's own English detail, and to `aviso` (the notice the
// screen shows) in the user's words while the receiver lives.
struct AlFallar
{
    // A literal: GCC 12 destroys twice what an aggregate built inside a
    // co_await expression owns, so the name owns nothing.
    const char *operacion;
    std::function<void(const QString &)> aviso{};
};

template<typename Llamada>
struct ResultadoDe;
template<typename T>
struct ResultadoDe<QFuture<T>>
{
    using tipo = T;
};
template<typename T>
struct ResultadoDe<QCoro::Task<T>>
{
    using tipo = T;
};

// Awaits a store call (a future or a task) for `receptor`, the object that
// will use its result, on the UI thread. Gives the result; none when the call
// failed or the receiver was destroyed while it waited, so the caller stops
// there without touching what was freed. No failure goes unseen (AlFallar).
// Whether a newer request has superseded this one is the caller's to ask,
// of the Vigia its turn gave it (Turno).
template<typename Llamada, typename T = typename ResultadoDe<Llamada>::tipo>
QCoro::Task<std::optional<ValorDe<T>>> esperarPara(QObject *receptor, Llamada llamada, AlFallar alFallar)
{
    const Vigia vivo(receptor);
    QString error;
    QString detalle;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await llamada;
            if (vivo)
                co_return Hecho{};
        } else {
            T valor = co_await llamada;
            if (vivo)
                co_return std::move(valor);
        }
        co_return std::nullopt;
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
        detalle = detalleTecnico(e);
    } catch (...) {
        error = detalle = QStringLiteral("error desconocido");
    }
    qWarning().noquote() << alFallar.operacion << "falló:" << detalle;
    if (vivo && alFallar.aviso)
        alFallar.aviso(error);
    co_return std::nullopt;
}
