#pragma once

#include "datos/almacen.h"
#include "recursos/recursos.h"

#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include <exception>
#include <optional>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}

// Resources in a temporary folder, with a store in another one.
class PaquetePrueba : public ::testing::Test
{
protected:
    Recursos recursos() const { return Recursos(paquete.ruta()); }

    void generico(const char *json) const { paquete.escribir(QStringLiteral("assets/catalogo.json"), json); }
    void personajes(const char *json) const
    {
        paquete.escribir(QStringLiteral("assets/personajes/catalogo-personajes.json"), json);
    }

    CarpetaTemporal paquete;
    CarpetaTemporal datos;
    Almacen almacen{datos.ruta()};
    Conexion &db = almacen.abrir();
};

// Awaits a task as the UI does (event loop running), catching what it throws:
// QCoro 0.8's waitFor hangs on a throwing task.
template<typename T>
QCoro::Task<void> recoger(QCoro::Task<T> tarea, std::optional<T> *valor, std::exception_ptr *error)
{
    try {
        *valor = co_await tarea;
    } catch (...) {
        *error = std::current_exception();
    }
}

template<typename T>
T esperarTarea(QCoro::Task<T> tarea)
{
    std::optional<T> valor;
    std::exception_ptr error;
    const QCoro::Task<void> envoltura = recoger(std::move(tarea), &valor, &error);
    QEventLoop bucle;
    QTimer tope;
    tope.setSingleShot(true);
    tope.start(10000);
    while (!envoltura.isReady() && tope.isActive())
        bucle.processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (error)
        std::rethrow_exception(error);
    if (!valor)
        throw std::runtime_error("la tarea no terminó");
    return std::move(*valor);
}
