#include "estado/estado_editor.h"

#include "datos/esperar_para.h"

#include <QCoroFuture>
#include <QPointer>

#include <limits>
#include <stdexcept>

QCoro::Task<void> EstadoEditor::abrir(GuionPtr g)
{
    if (!g)
        throw std::invalid_argument("No hay guion que abrir");
    guion_ = ediciones::conPaneles(std::move(g));
    panelSeleccionado_ = 0;
    capaSeleccionadaId_.reset();
    capaEnEdicion_.reset();
    pilaDeshacer_.clear();
    pilaRehacer_.clear();
    const QPointer<EstadoEditor> vivo(this);
    CabezasPorGrupo cabezas = co_await baseDatos_.cabezasPorGrupo();
    const std::vector<Activo> escenas =
        co_await baseDatos_.activos(QStringLiteral("escena"), {}, std::numeric_limits<int>::max());
    if (!vivo)
        co_return;
    mapaCabezas_ = std::move(cabezas);
    nombresEscenas_.clear();
    for (const Activo &escena : escenas)
        nombresEscenas_[escena.ruta] = escena.nombre;
    emit cambiado();
}

QCoro::Task<void> EstadoEditor::guardar()
{
    if (!sucio_)
        co_return;
    const QPointer<EstadoEditor> vivo(this);
    const quint64 cambiosEscritos = cambios_;
    try {
        co_await baseDatos_.guardar(guion_);
    } catch (const std::exception &e) {
        if (vivo)
            anotarFallo(QString::fromUtf8(e.what()));
        throw;
    }
    if (!vivo)
        co_return;
    // A change made during the write stays dirty: its restarted timer writes it.
    if (cambios_ == cambiosEscritos)
        sucio_ = false;
    ultimoGuardado_ = QDateTime::currentDateTime();
    errorGuardado_.reset();
    emit cambiado();
}

void EstadoEditor::anotarFallo(const QString &motivo)
{
    errorGuardado_ = motivo;
    emit cambiado();
}

QCoro::Task<void> EstadoEditor::guardarAhora()
{
    temporizador_.stop();
    sucio_ = true;
    co_await guardar();
}

QCoro::Task<void> EstadoEditor::guardarTodo()
{
    const QPointer<EstadoEditor> vivo(this);
    do {
        co_await guardarAhora();
    } while (vivo && sucio_);
}

QCoro::Task<void> EstadoEditor::autoguardar()
{
    // Nobody waits for a timer's save. A failed write leaves the state dirty
    // and its reason in errorGuardado(), so the status shows it and the next
    // change or explicit save writes again.
    co_await esperarPara(this, guardar(), {"Autoguardado"});
}
