#include "estado/estado_editor.h"

#include "datos/sqlite.h"
#include "datos/vigia.h"

#include <QCoroFuture>
#include <QDebug>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

QString textoConflicto(Conflicto conflicto)
{
    return conflicto == Conflicto::borradoFuera
        ? QStringLiteral("Otro programa borró este guion mientras lo editabas: se ha vuelto a guardar con "
                         "tus cambios.")
        : QStringLiteral("Otro programa cambió este guion mientras lo editabas: se han guardado tus cambios "
                         "y su versión queda en el historial.");
}

} // namespace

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
    const Vigia vivo(this);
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
    const Vigia vivo(this);
    const quint64 cambiosEscritos = cambios_;
    Conflicto conflicto = Conflicto::ninguno;
    try {
        conflicto = co_await baseDatos_.guardar(guion_);
    } catch (const std::exception &e) {
        qWarning().noquote() << "Guardar el guion falló:" << detalleTecnico(e);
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
    fallosSeguidos_ = 0;
    if (conflicto != Conflicto::ninguno)
        emit aviso(textoConflicto(conflicto));
    emit cambiado();
}

// The store may be refusing for a moment (another program holding it, a
// full disk being cleared): the write is tried again without waiting for the
// next change. A change meanwhile restarts the usual, shorter wait.
void EstadoEditor::anotarFallo(const QString &motivo)
{
    errorGuardado_ = motivo;
    if (!temporizador_.isActive())
        temporizador_.start(esperaReintento());
    ++fallosSeguidos_;
    emit cambiado();
}

int EstadoEditor::esperaReintento() const
{
    const int duplicaciones = std::min(fallosSeguidos_, 5);
    return std::min(kPrimerReintentoMs << duplicaciones, kUltimoReintentoMs);
}

QCoro::Task<void> EstadoEditor::guardarAhora()
{
    temporizador_.stop();
    sucio_ = true;
    co_await guardar();
}

QCoro::Task<void> EstadoEditor::guardarTodo()
{
    const Vigia vivo(this);
    do {
        co_await guardarAhora();
    } while (vivo && sucio_);
}

QCoro::Task<void> EstadoEditor::autoguardar()
{
    // Nobody waits for a timer's save. A failed write is logged, leaves the
    // state dirty and its reason in errorGuardado(), so the status shows it,
    // and is tried again by itself.
    try {
        co_await guardar();
    } catch (...) {
    }
}
