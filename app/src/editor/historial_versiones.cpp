/*
 * Runs the version history: a sheet in the side column lists the saved versions, and a preview
 * takes over the centre while the editing widgets are disabled. The sheet and the preview ask
 * through signals, and the work is done here against the database and the editor. That work runs
 * in coroutines; a Vigia taken before the wait tells afterwards whether the answer still counts.
 * Listings take their turn from listados_, previews and restores from previas_, so reloading the
 * list does not cancel a preview.
 */
#include "editor/historial_versiones.h"

#include "datos/esperar_para.h"
#include "datos/marca_tiempo.h"
#include "editor/hoja_historial.h"
#include "editor/tiempo_relativo.h"
#include "editor/vista_version.h"
#include "estado/estado_editor.h"
#include "piezas/dialogo_accion.h"

#include <QApplication>
#include <QCoroFuture>
#include <QListWidget>
#include <QStackedWidget>

namespace {

// Marking the version on screen serialises the storyboard: once per burst of edits.
constexpr int kEsperaMarcaMs = 150;

} // namespace

HistorialVersiones::HistorialVersiones(EstadoEditor &editor, BaseDatos &baseDatos, RenderizadorSvg &svg,
                                       QStackedWidget *columna, QStackedWidget *centro,
                                       std::vector<QPointer<QWidget>> edicion, QObject *parent)
    : QObject(parent)
    , editor_(editor)
    , baseDatos_(baseDatos)
    , columna_(columna)
    , centro_(centro)
    , edicion_(std::move(edicion))
    , hoja_(new HojaHistorial(svg))
    , vista_(new VistaVersion(baseDatos, svg))
{
    // The stacks take ownership of both pages. Each must already hold its normal page at index 0,
    // as cerrar and volverALaActual go back to that index.
    columna_->addWidget(hoja_);
    centro_->addWidget(vista_);
    marcar_.setSingleShot(true);
    connect(&marcar_, &QTimer::timeout, this, &HistorialVersiones::marcarActual);
    connect(hoja_, &HojaHistorial::previsualizar, this, [this](const ResumenVersion &v) { previsualizar(v); });
    connect(hoja_, &HojaHistorial::restaurar, this, [this](const ResumenVersion &v) { restaurar(v); });
    // Leaving goes one step at a time: first the preview, then the sheet.
    connect(hoja_, &HojaHistorial::salir, this, [this] { previsualizando() ? volverALaActual() : cerrar(); });
    connect(hoja_, &HojaHistorial::cerrar, this, &HistorialVersiones::cerrar);
    connect(hoja_, &HojaHistorial::guardarVersion, this, [this] { guardarConNombre(); });
    connect(hoja_, &HojaHistorial::quitarNombre, this, [this](const ResumenVersion &v) { quitarNombre(v); });
    connect(vista_, &VistaVersion::restaurar, this, &HistorialVersiones::restaurarVista);
    connect(vista_, &VistaVersion::volver, this, &HistorialVersiones::volverALaActual);
    connect(&editor_, &EstadoEditor::cambiado, this, &HistorialVersiones::seguirEditor);
}

bool HistorialVersiones::abierto() const
{
    // The stacks themselves hold the state, so there is no flag to keep in step with the page
    // shown.
    return columna_->currentWidget() == hoja_;
}

bool HistorialVersiones::previsualizando() const
{
    return centro_->currentWidget() == vista_;
}

void HistorialVersiones::alternar()
{
    if (abierto())
        cerrar();
    else
        abrir();
}

void HistorialVersiones::abrir()
{
    columna_->setCurrentWidget(hoja_);
    hoja_->setFocus(Qt::ShortcutFocusReason);
    // Noted before listing, so that a later signal about this same save does not list again.
    guardadoVisto_ = editor_.ultimoGuardado().value_or(QDateTime());
    recargar();
}

void HistorialVersiones::cerrar()
{
    // Leaves the preview first, which also enables the editing widgets again.
    volverALaActual();
    marcar_.stop();
    // Asked before the page changes, because hiding the sheet takes the focus away from it.
    const bool conFoco = hoja_->isAncestorOf(QApplication::focusWidget());
    columna_->setCurrentIndex(0);
    if (conFoco)
        centro_->setFocus(Qt::OtherFocusReason);
}

void HistorialVersiones::volverALaActual()
{
    // A preview still loading is dropped when it arrives.
    previas_.anular();
    if (!previsualizando())
        return;
    centro_->setCurrentIndex(0);
    setEdicion(true);
}

void HistorialVersiones::setEdicion(bool activa)
{
    // The widgets belong to others; a QPointer turns null when its widget is destroyed.
    for (const QPointer<QWidget> &w : edicion_)
        if (w)
            w->setEnabled(activa);
}

QCoro::Task<> HistorialVersiones::recargar()
{
    const Vigia vez = listados_.pedir(this);
    if (hoja_->lista()->count() == 0)
        hoja_->setAviso(tr("Cargando…"));
    std::optional<QString> error;
    // The error is kept rather than shown at once, so that an outdated listing cannot put its
    // notice over a newer one.
    const AlFallar fallo{"Leer el historial", [&error](const QString &e) { error = e; }};
    const std::optional<std::vector<ResumenVersion>> versiones =
        co_await esperarPara(this, baseDatos_.versiones(editor_.guion()->id), fallo);
    // The sheet has gone, or a newer listing is on its way.
    if (!vez)
        co_return;
    if (error) {
        hoja_->setAviso(tr("No se pudo leer el historial: %1").arg(*error), true);
    } else {
        hoja_->setVersiones(*versiones);
        hoja_->setAviso(versiones->empty() ? tr("Aún no hay versiones guardadas.") : QString());
        marcarActual();
    }
    // Sent after a failed reading too, but not for a listing that a newer one has replaced.
    emit listadoTerminado();
}

void HistorialVersiones::seguirEditor()
{
    if (!abierto())
        return;
    // Each finished save appends a version.
    const QDateTime guardado = editor_.ultimoGuardado().value_or(QDateTime());
    // recargar marks the current version itself, so a save needs no timer. Otherwise a different
    // storyboard pointer means an edit, and each start resets the wait: edits at 0, 100 and 200 ms
    // give one mark at 350 ms.
    if (guardado != guardadoVisto_) {
        guardadoVisto_ = guardado;
        recargar();
    } else if (editor_.guion() != guionVisto_) {
        marcar_.start(kEsperaMarcaMs);
    }
}

void HistorialVersiones::marcarActual()
{
    guionVisto_ = editor_.guion();
    // The sheet compares this fingerprint with each version's to find the one on screen.
    hoja_->setActual(huellaDocumento(guionVisto_->aTexto()));
}

// Gives null on failure, with the notice already on the sheet, so callers need not report it. A
// success clears what an earlier failure left there.
QCoro::Task<GuionPtr> HistorialVersiones::cargar(ResumenVersion version)
{
    const AlFallar fallo{"Abrir una versión", [this](const QString &e) {
                             hoja_->setAviso(tr("No se pudo abrir esta versión: %1").arg(e), true);
                         }};
    std::optional<GuionPtr> guion = co_await esperarPara(this, baseDatos_.cargarVersion(version.id), fallo);
    if (guion)
        hoja_->setAviso({});
    co_return guion.value_or(nullptr);
}

// The version is taken by value because the coroutine outlives the signal that started it; a
// reference could dangle after the first wait.
QCoro::Task<> HistorialVersiones::previsualizar(ResumenVersion version)
{
    const Vigia vez = previas_.pedir(this);
    GuionPtr guion = co_await cargar(version);
    if (!vez)
        co_return;
    if (guion) {
        setEdicion(false);
        centro_->setCurrentWidget(vista_);
        co_await vista_->mostrar(std::move(guion),
                                 tiempoRelativo(momentoDeMarca(version.creada), QDateTime::currentDateTime()));
        if (!vez.vive())
            co_return;
    }
    // Sent also when the version could not be loaded.
    emit previaTerminada();
}

QCoro::Task<> HistorialVersiones::restaurar(ResumenVersion version)
{
    // Shares its turn with the previews, so a restore drops a preview still loading, and a later
    // choice drops this restore.
    const Vigia vez = previas_.pedir(this);
    GuionPtr guion = co_await cargar(version);
    if (!vez || !guion)
        co_return;
    aplicar(std::move(guion));
}

void HistorialVersiones::restaurarVista()
{
    // Without a version in the preview there is nothing to restore.
    if (GuionPtr guion = vista_->version())
        aplicar(std::move(guion));
}

void HistorialVersiones::aplicar(GuionPtr version)
{
    // Back to the editor first, so that the restored storyboard arrives with editing enabled and
    // no preview pending.
    volverALaActual();
    editor_.restaurar(std::move(version));
    hoja_->avisarUnRato(tr("Versión restaurada. Ctrl+Z la deshace."));
}

QCoro::Task<> HistorialVersiones::guardarConNombre()
{
    const Vigia vivo(this);
    if (!abierto())
        abrir();
    // Built apart: GCC 12 destroys twice what an aggregate made inside a co_await expression owns.
    PreguntaTexto pregunta{
        tr("Guardar versión"), tr("Nombre de la versión"), tr("Guardar"), {}, int(kLargoNombreVersion)};
    const std::optional<QString> nombre = co_await pedirTexto(hoja_, std::move(pregunta));
    if (!vivo)
        co_return;
    if (nombre) {
        const AlFallar fallo{"Guardar una versión con nombre", [this](const QString &e) {
                                 hoja_->setAviso(tr("No se pudo guardar la versión: %1").arg(e), true);
                             }};
        // The pending changes go first, so that the named version is the newest save.
        const std::optional<Hecho> guardado = co_await esperarPara(this, editor_.guardarAhora(), fallo);
        // Stays empty if either the save or the naming fails; the notice from fallo then remains
        // and no success is announced.
        std::optional<std::int64_t> nombrada;
        if (guardado)
            nombrada = co_await esperarPara(this, baseDatos_.guardarConNombre(editor_.guion(), *nombre), fallo);
        if (nombrada) {
            // Waits for the listing because recargar sets the notice too; the confirmation has to
            // come after it.
            co_await recargar();
            if (!vivo)
                co_return;
            hoja_->avisarUnRato(tr("Versión «%1» guardada. Se conserva hasta que le quites el nombre.").arg(*nombre));
        }
    }
    if (!vivo)
        co_return;
    // Reached after a cancelled question or a failure as well, so the keyboard returns to the
    // sheet in those cases too.
    hoja_->setFocus(Qt::OtherFocusReason);
    emit nombreTerminado();
}

QCoro::Task<> HistorialVersiones::quitarNombre(ResumenVersion version)
{
    const Vigia vivo(this);
    const AlFallar fallo{"Quitar el nombre de una versión", [this](const QString &e) {
                             hoja_->setAviso(tr("No se pudo quitar el nombre: %1").arg(e), true);
                         }};
    if (co_await esperarPara(this, baseDatos_.quitarNombre(version.id), fallo)) {
        co_await recargar();
        if (!vivo)
            co_return;
        // The coroutine's own copy of the version still holds the name that has just been removed.
        hoja_->avisarUnRato(tr("«%1» es ahora una versión corriente.").arg(version.nombre));
    }
    if (vivo)
        emit nombreTerminado();
}
