/*
 * Swaps the home page and the storyboard editor inside one window and keeps the application's
 * theme in step with the saved setting or the system. guionAbierto_ decides which page
 * construirPagina() builds; abrir() and cerrar() change it and rebuild. Theme changes go through
 * the member aplicarTema(), which compares the wanted brightness with oscuroAplicado_ and does
 * nothing when they agree. guardarPendiente() first saves the open editor's work, then waits for
 * the store's pending calls.
 */
#include "zorbalin_app.h"

#include "datos/base_datos.h"
#include "datos/esperar_para.h"
#include "editor/pagina_editor.h"
#include "inicio/pagina_inicio.h"
#include "tema/aplicar_tema.h"
#include "tema/modo_sistema.h"
#include "tema/tema.h"

#include <QApplication>
#include <QCoroFuture>
#include <QVBoxLayout>

ZorbalinApp::ZorbalinApp(BaseDatos &baseDatos, RenderizadorSvg &svg, QWidget *parent)
    : QWidget(parent)
    , baseDatos_(baseDatos)
    , svg_(svg)
    , sistema_(new ModoSistema(this))
    , capa_(new QVBoxLayout(this))
{
    capa_->setContentsMargins(0, 0, 0, 0);
    setMinimumSize(kTamanoMinimo);
    animacion_.setDuration(kDuracionCambioTema);
    animacion_.setStartValue(0.0);
    animacion_.setEndValue(1.0);
    connect(sistema_, &ModoSistema::cambiado, this, [this] {
        if (modoTema_ == ModoTema::sistema)
            aplicarTema(true);
    });
    // The first theme is set without a fade before any page exists; the stored setting is read
    // last and may change it afterwards.
    aplicarTema(false);
    construirPagina();
    _leerTema();
}

ZorbalinApp::~ZorbalinApp() = default;

bool ZorbalinApp::_esOscuro() const
{
    switch (modoTema_) {
    case ModoTema::oscuro: return true;
    case ModoTema::claro: return false;
    case ModoTema::sistema: break;
    }
    return sistema_->oscuro();
}

// An unreadable setting leaves the system mode for this run; an unwritten one
// leaves the new mode in force for this run only.
QCoro::Task<> ZorbalinApp::_leerTema()
{
    // The outer optional is empty when the read failed, the inner one when no value is stored; the
    // second case goes through modoTemaDesde() and gives the system mode.
    const std::optional<std::optional<QString>> valor =
        co_await esperarPara(this, baseDatos_.ajuste(QStringLiteral("tema")), {"Leer el tema guardado"});
    if (valor)
        setModo(modoTemaDesde(*valor));
}

QCoro::Task<> ZorbalinApp::_cambiarTema(bool oscuro)
{
    // The mode changes before the write is awaited, so the window does not wait for the store.
    setModo(oscuro ? ModoTema::oscuro : ModoTema::claro);
    co_await esperarPara(this, baseDatos_.guardarAjuste(QStringLiteral("tema"), valorModoTema(oscuro)),
                         {"Guardar el tema"});
}

void ZorbalinApp::setModo(ModoTema modo)
{
    modoTema_ = modo;
    aplicarTema(true);
}

void ZorbalinApp::aplicarTema(bool animado)
{
    const bool oscuro = _esOscuro();
    // Before the first call oscuroAplicado_ is empty and equals neither true nor false, so the
    // first theme is applied whatever it is.
    if (oscuroAplicado_ == oscuro)
        return;
    const Tema hasta = temaZorbalin(oscuro ? Brillo::oscuro : Brillo::claro);
    animacion_.stop();
    // Drops the previous fade's lambda; otherwise each change would add one more, and old and new
    // blends would both be applied at every step.
    animacion_.disconnect(this);
    if (animado && oscuroAplicado_) {
        const Tema desde = temaZorbalin(*oscuroAplicado_ ? Brillo::oscuro : Brillo::claro);
        connect(&animacion_, &QVariantAnimation::valueChanged, this,
                [desde, hasta](const QVariant &t) { ::aplicarTema(*qApp, mezclar(desde, hasta, t.toDouble())); });
        animacion_.start();
    } else {
        ::aplicarTema(*qApp, hasta);
    }
    oscuroAplicado_ = oscuro;
    if (inicio_)
        inicio_->setOscuro(oscuro);
}

void ZorbalinApp::construirPagina()
{
    QWidget *nueva = nullptr;
    if (guionAbierto_) {
        nueva = new PaginaEditor(
            *guionAbierto_, [this] { cerrar(); }, baseDatos_, svg_);
        nueva->setObjectName(QStringLiteral("editor-") + *guionAbierto_);
    } else {
        inicio_ = new PaginaInicio([this](QString id) { abrir(id); }, _esOscuro(),
                                   [this](bool oscuro) { _cambiarTema(oscuro); }, baseDatos_, svg_);
        // The notice is kept in a member because each return home builds a new page that has to be
        // given it again.
        inicio_->setAviso(avisoAlmacen_);
        nueva = inicio_;
        nueva->setObjectName(QStringLiteral("inicio-") + QString::number(contador_));
    }
    // The old page may be inside the call that brought us here; it goes once that call returns.
    if (pagina_) {
        // Hidden at once, since the deletion waits for the event loop and both pages would share
        // the layout meanwhile.
        pagina_->hide();
        pagina_->deleteLater();
    }
    pagina_ = nueva;
    capa_->addWidget(nueva);
    setFocusProxy(nueva);
    nueva->setFocus();
    emit paginaCambiada();
}

QCoro::Task<std::optional<QString>> ZorbalinApp::guardarPendiente()
{
    // Copied out of the member because this view may be destroyed while the editor's save is
    // awaited.
    BaseDatos &baseDatos = baseDatos_;
    std::optional<QString> error;
    if (auto *editor = qobject_cast<PaginaEditor *>(pagina_.data()))
        error = co_await editor->guardarPendiente();
    // Waited for even when the editor reported an error, so calls already made, such as saving the
    // theme, can still finish.
    co_await baseDatos.esperarPendientes();
    co_return error;
}

void ZorbalinApp::setEstadoAlmacen(const EstadoAlmacen &estado)
{
    avisoAlmacen_.clear();
    if (estado.uso == EstadoAlmacen::Uso::soloLectura)
        avisoAlmacen_ = QStringLiteral("No se pueden guardar cambios ahora: %1. Puedes ver y abrir tus guiones, "
                                       "pero lo que cambies no se guardará.")
                            .arg(estado.motivo);
    if (inicio_)
        inicio_->setAviso(avisoAlmacen_);
}

void ZorbalinApp::abrir(const QString &id)
{
    guionAbierto_ = id;
    construirPagina();
}

void ZorbalinApp::cerrar()
{
    guionAbierto_.reset();
    // Gives the next home page a new identity: after the first close it is named inicio-1 instead
    // of inicio-0.
    ++contador_;
    construirPagina();
}
