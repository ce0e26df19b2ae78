/*
 * Runs the home page: it loads the stored storyboards, chooses which view of the stacked body to
 * show and carries out the actions on them as coroutines. _recargar fetches the list and the art
 * count, stores both and calls mostrar, which hands them to the header and the views. Creating,
 * renaming, duplicating and deleting wait for a store call and then reload, pass an id to
 * alAbrir_, or do both. The page can be destroyed during a wait, so the code after one goes on
 * only once a result or a Vigia allows it.
 */
#include "inicio/pagina_inicio.h"

#include "datos/ejemplo.h"
#include "datos/esperar_para.h"
#include "datos/vigia.h"
#include "inicio/bienvenida.h"
#include "inicio/cabecera.h"
#include "inicio/lista_guiones.h"
#include "piezas/dialogo_accion.h"
#include "tema/aplicar_tema.h"
#include "tema/aviso_transitorio.h"
#include "tema/hoja_atajos.h"
#include "tema/indicador_circular.h"
#include "tema/intro_pulsa.h"
#include "tema/renderizador_svg.h"

#include <QCoroFuture>
#include <QCoroSignal>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The backgrounds the first screenful of cards draws, each once, but for
// those already parsed: a reload after a rename or a return from the editor
// finds most of them so.
QStringList primerasEscenas(const std::vector<ResumenProyecto> &lista, const QSet<QString> &yaAnalizadas)
{
    constexpr std::size_t kTarjetas = 24;
    QStringList rutas;
    // Goes through the cards in list order and keeps the first appearance of each path, so a
    // background shared by several cards is listed once. Lists shorter than the limit are taken
    // whole.
    for (std::size_t k = 0; k < std::min(kTarjetas, lista.size()); ++k)
        for (const QString &fondo : lista[k].fondos)
            if (!fondo.isEmpty() && !yaAnalizadas.contains(fondo) && !rutas.contains(fondo))
                rutas << fondo;
    return rutas;
}

// The centred spinner shown until the first load ends, or, should that load
// fail, a way to try again instead of a spinner that never stops.
QWidget *vistaCarga(IndicadorCircular *giro)
{
    // Created without a parent; the stacked widget takes ownership when the view is added to it,
    // and the layout gives the spinner its parent.
    auto *vista = new QWidget;
    auto *centro = new QVBoxLayout(vista);
    centro->addStretch();
    centro->addWidget(giro, 0, Qt::AlignCenter);
    centro->addStretch();
    return vista;
}

} // namespace

PaginaInicio::PaginaInicio(std::function<void(QString)> alAbrir, bool oscuro, std::function<void(bool)> alCambiarTema,
                           BaseDatos &baseDatos, RenderizadorSvg &svg, QWidget *parent)
    : QWidget(parent)
    , alAbrir_(std::move(alAbrir))
    , alCambiarTema_(std::move(alCambiarTema))
    , baseDatos_(baseDatos)
    , svg_(svg)
    , oscuro_(oscuro)
    , cabecera_(new Cabecera(oscuro, this))
    , aviso_(new QLabel(this))
    , cuerpo_(new QStackedWidget(this))
    , giroCarga_(new IndicadorCircular(40))
{
    setColorCarga();
    giroCarga_->setGirando(true);
    carga_ = vistaCarga(giroCarga_);
    cuerpo_->addWidget(carga_);

    auto *divisor = new QFrame(this);
    divisor->setProperty("divisor", QStringLiteral("horizontal"));
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(cabecera_);
    columna->addWidget(divisor);
    columna->addWidget(aviso_);
    columna->addWidget(cuerpo_, 1);
    aviso_->setProperty("tono", QStringLiteral("alerta"));
    aviso_->setWordWrap(true);
    aviso_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    aviso_->hide();

    new IntroPulsa(this);
    // Asks for the opposite mode but leaves oscuro_ alone; it changes when setOscuro is called.
    connect(cabecera_, &Cabecera::cambiarTema, this, [this] { alCambiarTema_(!oscuro_); });
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] { HojaAtajos::abrir(this); });
    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] {
        // With the list in front, the refresh goes through it so that its spinner shows and a
        // second F5 is ignored while one runs; it ends up in _recargar as well.
        if (lista_ && cuerpo_->currentWidget() == lista_)
            lista_->refrescar();
        else
            _recargar();
    });

    // _cargando is still true here, so this puts up the spinner before the first load begins.
    mostrar();
    _recargar();
}

// The first frame shows only the spinner; each other view of the body is
// built the first time it is shown, so the window appears sooner.
QWidget *PaginaInicio::errorCarga()
{
    if (errorCarga_)
        return errorCarga_;
    errorCarga_ = new QWidget;
    auto *aviso = new QLabel(tr("No se pudo leer la lista de guiones."), errorCarga_);
    aviso->setProperty("tono", QStringLiteral("tenue"));
    auto *reintentar = new QPushButton(tr("Reintentar"), errorCarga_);
    auto *columnaError = new QVBoxLayout(errorCarga_);
    columnaError->addStretch();
    columnaError->addWidget(aviso, 0, Qt::AlignCenter);
    columnaError->addSpacing(12);
    columnaError->addWidget(reintentar, 0, Qt::AlignCenter);
    columnaError->addStretch();
    connect(reintentar, &QPushButton::clicked, this, [this] { _recargar(); });
    cuerpo_->addWidget(errorCarga_);
    return errorCarga_;
}

Bienvenida *PaginaInicio::bienvenida()
{
    if (bienvenida_)
        return bienvenida_;
    bienvenida_ = new Bienvenida;
    connect(bienvenida_, &Bienvenida::nuevo, this, [this] { _nuevo(); });
    connect(bienvenida_, &Bienvenida::ejemplo, this, [this] { _ejemplo(); });
    cuerpo_->addWidget(bienvenida_);
    return bienvenida_;
}

ListaGuiones *PaginaInicio::lista()
{
    if (lista_)
        return lista_;
    lista_ = new ListaGuiones(svg_);
    connect(lista_, &ListaGuiones::nuevo, this, [this] { _nuevo(); });
    connect(lista_, &ListaGuiones::ejemplo, this, [this] { _ejemplo(); });
    connect(lista_, &ListaGuiones::abrir, this, [this](int k) {
        if (k < int(_proyectos.size()))
            alAbrir_(_proyectos[std::size_t(k)].id);
    });
    connect(lista_, &ListaGuiones::renombrar, this, [this](int k) { conResumen(k, &PaginaInicio::_renombrar); });
    connect(lista_, &ListaGuiones::duplicar, this, [this](int k) { conResumen(k, &PaginaInicio::_duplicar); });
    connect(lista_, &ListaGuiones::borrar, this, [this](int k) { conResumen(k, &PaginaInicio::_borrar); });
    // The task itself is returned, so the list can wait on it and stop its spinner when the reload
    // ends, whether it succeeded or not.
    lista_->setAlRefrescar([this] { return _recargar(); });
    cuerpo_->addWidget(lista_);
    return lista_;
}

void PaginaInicio::setOscuro(bool oscuro)
{
    if (oscuro == oscuro_)
        return;
    oscuro_ = oscuro;
    cabecera_->setOscuro(oscuro);
}

void PaginaInicio::setColorCarga()
{
    giroCarga_->setColor(temaDePaleta(palette()).colores.primario);
}

void PaginaInicio::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        setColorCarga();
    QWidget::changeEvent(evento);
}

void PaginaInicio::setAviso(const QString &texto)
{
    aviso_->setText(texto);
    aviso_->setAccessibleName(texto);
    aviso_->setVisible(!texto.isEmpty());
}

void PaginaInicio::mostrar()
{
    cabecera_->setTotalActivos(_totalActivos);
    // A view that exists is kept up to date even when hidden, while one that does not is built
    // only when it is about to be shown. This also guarantees that the pointer chosen at the end
    // of the method is not null.
    if (bienvenida_ || (!_cargando && _proyectos.empty()))
        bienvenida()->setTotalActivos(_totalActivos);
    if (lista_ || (!_cargando && !_proyectos.empty()))
        lista()->setProyectos(_proyectos);
    // _cargando turns false at the first successful load and is not set again, so the error view
    // can appear only before that. If a later reload fails, the last list stays on screen.
    if (_cargando)
        cuerpo_->setCurrentWidget(falloCarga_ ? errorCarga() : carga_);
    else
        cuerpo_->setCurrentWidget(_proyectos.empty() ? static_cast<QWidget *>(bienvenida_) : lista_);
}

void PaginaInicio::conResumen(int k, QCoro::Task<> (PaginaInicio::*accion)(ResumenProyecto))
{
    // The action takes its summary by value, so the coroutine owns a copy. A reload may replace
    // _proyectos while a dialog is open without changing which storyboard the action is about.
    if (k >= 0 && k < int(_proyectos.size()))
        (this->*accion)(_proyectos[std::size_t(k)]);
}

// A failed load shows its message in place of the list; other store failures
// end their action, logged, and the page keeps what it shows.
QCoro::Task<> PaginaInicio::_recargar()
{
    const AlFallar fallo{"Cargar la lista de guiones", [this](const QString &) {
                             falloCarga_ = true;
                             mostrar();
                         }};
    QFuture<std::vector<ResumenProyecto>> pedido = baseDatos_.proyectos();
    // The scenes of the first cards are parsed on a worker as soon as the
    // list is read, while this thread lays the page out, instead of here at
    // their first paint.
    const QFuture<RenderizadorSvg::Analizados> escenas = pedido.then(
        QtFuture::Launch::Async,
        [recursos = svg_.recursos(), yaAnalizadas = svg_.analizadas()](const std::vector<ResumenProyecto> &lista) {
            // The resources and the set of parsed scenes were captured on the page's thread when
            // the lambda was built, so the worker does not call on svg_.
            return RenderizadorSvg::analizar(recursos, primerasEscenas(lista, yaAnalizadas));
        });
    std::optional<std::vector<ResumenProyecto>> proyectos = co_await esperarPara(this, pedido, fallo);
    // An empty result ends the reload here, before anything stored in the page has been changed.
    if (!proyectos)
        co_return;
    const std::optional<int> total = co_await esperarPara(this, baseDatos_.totalActivos(), fallo);
    if (!total)
        co_return;
    // Without its scenes the list is still shown (they are parsed at their
    // first paint), so none here stops the reload only if the page is gone.
    const Vigia viva(this);
    const AlFallar sinEscenas{"Preparar las escenas de la lista"};
    const std::optional<RenderizadorSvg::Analizados> analizadas = co_await esperarPara(this, escenas, sinEscenas);
    if (!viva)
        co_return;
    // Handed over before mostrar, so that the cards find their scenes already parsed when they
    // first paint.
    if (analizadas)
        svg_.adoptar(*analizadas);
    // The list and the total are stored together after the last wait. A failure in either request
    // therefore leaves the previous pair as it was, and mostrar does not see a new list with an
    // old total.
    _proyectos = std::move(*proyectos);
    _totalActivos = *total;
    _cargando = false;
    mostrar();
}

QCoro::Task<> PaginaInicio::_nuevo()
{
    const Vigia yo(this);
    const std::optional<QString> titulo = co_await _pedirTitulo(tr("Nuevo guion"), tr("Crear"), tr("Guion sin título"));
    // The first test covers a page destroyed while the dialog was open, the second a dialog that
    // gave no title. Neither creates anything.
    if (!yo || !titulo)
        co_return;
    const GuionPtr guion = Guion::nuevo(*titulo);
    // The storyboard is opened only once it has been saved, because alAbrir_ receives just its id.
    if (co_await esperarPara(this, baseDatos_.guardar(guion), {"Crear un guion"}))
        alAbrir_(guion->id);
}

QCoro::Task<std::optional<QString>> PaginaInicio::_pedirTitulo(QString encabezado, QString confirmar, QString inicial)
{
    return pedirTexto(this, {encabezado, tr("Título"), confirmar, inicial});
}

QCoro::Task<bool> PaginaInicio::confirmarBorrado(QString titulo)
{
    auto *texto = new QLabel(
        tr("Se eliminará «%1» y sus versiones guardadas. Los archivos que ya exportaste no se tocan.").arg(titulo));
    texto->setWordWrap(true);
    // Plain text makes a title that contains markup, such as <b>, appear as it was typed.
    texto->setTextFormat(Qt::PlainText);
    texto->setFixedWidth(380);
    texto->setProperty("tono", QStringLiteral("tenue"));
    QPointer<DialogoAccion> dialogo =
        new DialogoAccion(tr("¿Borrar este guion?"), texto, tr("Borrar"), DialogoAccion::Tono::peligro, this);
    dialogo->abrir();
    const int respuesta = co_await qCoro(dialogo.data(), &QDialog::finished);
    // The dialog is a child of the page and can be destroyed with it during the wait; the pointer
    // is then null and the answer counts as no.
    if (!dialogo)
        co_return false;
    // Deletion is left to the event loop, since this code may be resuming from inside the dialog's
    // own finished signal.
    dialogo->deleteLater();
    co_return respuesta == QDialog::Accepted;
}

QCoro::Task<> PaginaInicio::_renombrar(ResumenProyecto resumen)
{
    const Vigia yo(this);
    const std::optional<QString> titulo = co_await _pedirTitulo(tr("Renombrar guion"), tr("Guardar"), resumen.titulo);
    if (!yo || !titulo)
        co_return;
    // The list is read again only if the store made the change; otherwise the card keeps its old
    // title.
    if (co_await esperarPara(this, baseDatos_.renombrar(resumen.id, *titulo), {"Renombrar un guion"}))
        _recargar();
}

QCoro::Task<> PaginaInicio::_duplicar(ResumenProyecto resumen)
{
    const std::optional<QString> copia =
        co_await esperarPara(this, baseDatos_.duplicar(resumen.id), {"Duplicar un guion"});
    if (!copia)
        co_return;
    // The reload is started but not awaited, so opening the copy does not have to wait for the
    // list to be read again.
    _recargar();
    alAbrir_(*copia);
}

QCoro::Task<> PaginaInicio::_borrar(ResumenProyecto resumen)
{
    // Made before the wait, while the page certainly exists; it has to be asked before anything
    // else once the answer arrives.
    const Vigia yo(this);
    const bool si = co_await confirmarBorrado(resumen.titulo);
    if (!yo || !si)
        co_return;
    if (co_await esperarPara(this, baseDatos_.borrar(resumen.id), {"Borrar un guion"}))
        _recargar();
}

QCoro::Task<> PaginaInicio::_ejemplo()
{
    const AlFallar fallo{"Crear el guion de ejemplo"};
    const std::optional<GuionPtr> ejemplo = co_await esperarPara(this, guionDeEjemplo(baseDatos_), fallo);
    if (!ejemplo)
        co_return;
    // Two levels are checked: an empty optional has already ended the action above, while a null
    // storyboard inside it means there is no art to build the example from. That case gets a
    // message, and nothing is saved or opened.
    if (!*ejemplo) {
        AvisoTransitorio::mostrar(this,
                                  tr("No hay arte instalado, así que el ejemplo saldría vacío. "
                                     "Revisa que la carpeta assets/ llegó con la instalación."),
                                  4000);
        co_return;
    }
    if (co_await esperarPara(this, baseDatos_.guardar(*ejemplo), fallo))
        alAbrir_((*ejemplo)->id);
}
