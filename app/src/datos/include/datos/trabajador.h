#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <exception>
#include <memory>
#include <type_traits>

// One background thread that runs its tasks one at a time, in the order
// they were sent. Each task's result, or the exception it threw, reaches
// whoever holds the returned future.
class Trabajador
{
public:
    Trabajador()
    {
        pool_.setMaxThreadCount(1);
        pool_.setExpiryTimeout(-1);
    }

    ~Trabajador() { esperarTodo(); }

    // Blocks until every task sent so far has run.
    void esperarTodo() { pool_.waitForDone(); }

    Trabajador(const Trabajador &) = delete;
    Trabajador &operator=(const Trabajador &) = delete;

    template<typename F>
    auto enviar(F tarea) -> QFuture<std::invoke_result_t<F>>
    {
        using R = std::invoke_result_t<F>;
        auto promesa = std::make_shared<QPromise<R>>();
        QFuture<R> futuro = promesa->future();
        promesa->start();
        pool_.start([promesa, tarea = std::move(tarea)]() mutable {
            try {
                if constexpr (std::is_void_v<R>)
                    tarea();
                else
                    promesa->addResult(tarea());
            } catch (...) {
                promesa->setException(std::current_exception());
            }
            promesa->finish();
        });
        return futuro;
    }

private:
    QThreadPool pool_;
};
