#include "editor/pagina_editor.h"

#include "datos/esperar_para.h"
#include "datos/vigia.h"
#include "editor/area_tablero.h"
#include "editor/barra_superior.h"
#include "editor/biblioteca_activos.h"
#include "editor/boton_exportar.h"
#include "editor/casilla.h"
#include "editor/historial_versiones.h"
#include "editor/inspector.h"
#include "editor/lienzo_panel.h"
#include "editor/presentacion.h"
#include "editor/progreso_exportacion.h"
#include "editor/tablero.h"
#include "estado/estado_editor.h"
#include "exportar/exportador.h"
#include "tema/aviso_transitorio.h"
#include "tema/hoja_atajos.h"
#include "tema/iconos.h"
#include "tema/indicador_circular.h"
#include "tema/intro_pulsa.h"
#include "tema/tabla_acciones.h"

#include <QApplication>
#include <QCoroFuture>
#include <QCoroTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace {

constexpr int kIconoError = 36;
constexpr int kAnchoMensajeError = 640;
constexpr int kIndicador = 40;

QFrame *divisor(const char *orientacion)
{
    auto *linea = new QFrame;
    linea->setProperty("divisor", orientacion);
    return linea;
}

} // namespace

PaginaEditor::PaginaEditor(QString guionId, std::function<void()> alCerrar, BaseDatos &baseDatos, RenderizadorSvg &svg,
                           DialogoGuardar &dialogoGuardar, QWidget *parent)
    : QWidget(parent)
    , guionId_(std::move(guionId))
    , alCerrar_(std::move(alCerrar))
    , baseDatos_(baseDatos)
    , svg_(svg)
    , dialogoGuardar_(dialogoGuardar)
    , _editor(new EstadoEditor(baseDatos_, this))
    , pila_(new QStackedLayout(this))
{
    // Shortcuts work wherever the focus is inside the page, text fields
    // included, which would otherwise take Ctrl+Z for themselves.
    qApp->installEventFilter(this);
    new IntroPulsa(this);
    _cargar();
}

PaginaEditor::~PaginaEditor()
{
    _editor->soltar();
}

LienzoPanel *PaginaEditor::lienzo(int indice) const
{
    auto *casilla = tablero_ ? qobject_cast<Casilla *>(tablero_->casilla(indice)) : nullptr;
    return casilla ? casilla->lienzo() : nullptr;
}

QWidget *PaginaEditor::claveCasilla(int indice) const
{
    const auto it = _clavesCasilla.find(indice);
    return it == _clavesCasilla.end() ? nullptr : it->second.data();
}

QCoro::Task<> PaginaEditor::_cargar()
{
    const Vigia vivo(this);
    _cargando = true;
    _error.reset();
    mostrar(vistaCarga());
    std::optional<QString> error;
    const AlFallar fallo{"Abrir el guion", [&error](const QString &e) { error = e; }};
    std::optional<GuionPtr> guion = co_await esperarPara(this, baseDatos_.cargar(guionId_), fallo);
    const bool recortado = guion && *guion && (*guion)->recortado;
    if (guion && !*guion)
        error = QStringLiteral("Bad state: El guion ya no existe.");
    else if (guion)
        co_await esperarPara(this, _editor->abrir(std::move(*guion)), fallo);
    if (!vivo)
        co_return;
    _error = std::move(error);
    _cargando = false;
    mostrar(_error ? vistaError() : vistaEditor());
    if (!_error && recortado) {
        // After the page has shown: it joins its window a moment before.
        QTimer::singleShot(0, this, [this] {
            _aviso(tr("Este guion pasaba de lo que admite el editor y se ha abierto recortado: hasta %1 caracteres "
                      "por texto y %2 capas por casilla.")
                       .arg(Capa::kMaximoTexto)
                       .arg(Panel::kMaximoCapas));
        });
    }
    emit cargaTerminada();
}

void PaginaEditor::mostrar(QWidget *vista)
{
    // A page joins its window a moment before it shows, and its loading view
    // may take the focus in between: the new view takes it over even then, or
    // keys would go nowhere once the old one is gone.
    const bool tomarFoco = isVisible() || isAncestorOf(QApplication::focusWidget());
    while (pila_->count() > 0) {
        QWidget *anterior = pila_->widget(0);
        pila_->removeWidget(anterior);
        anterior->deleteLater();
    }
    pila_->addWidget(vista);
    pila_->setCurrentWidget(vista);
    // Keys go where the view wants them as soon as it shows, so shortcuts
    // work without a click first.
    setFocusProxy(vista);
    if (tomarFoco)
        vista->setFocus(Qt::OtherFocusReason);
}

QWidget *PaginaEditor::vistaCarga()
{
    auto *vista = new QWidget;
    auto *centro = new QVBoxLayout(vista);
    auto *indicador = new IndicadorCircular(kIndicador, vista);
    indicador->setColor(palette().color(QPalette::Highlight));
    indicador->setGirando(true);
    indicador->setAccessibleName(tr("Cargando"));
    centro->addWidget(indicador, 0, Qt::AlignCenter);
    return vista;
}

QWidget *PaginaEditor::vistaError()
{
    auto *vista = new QWidget;
    auto *columna = new QVBoxLayout(vista);
    columna->addStretch(1);
    auto *imagen = new QLabel(vista);
    imagen->setPixmap(icono(QStringLiteral("error_outline"), palette().color(QPalette::BrightText), kIconoError)
                          .pixmap(kIconoError, kIconoError));
    imagen->setAlignment(Qt::AlignCenter);
    auto *mensaje =
        new QLabel(tr("No se pudo abrir el guion.") + QLatin1Char('\n') + _error.value_or(QString()), vista);
    mensaje->setAlignment(Qt::AlignCenter);
    mensaje->setWordWrap(true);
    mensaje->setTextFormat(Qt::PlainText);
    mensaje->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    mensaje->setMaximumWidth(kAnchoMensajeError);
    // Centred by stretches, not by an alignment flag: a layout item with an
    // alignment gets its size hint's height, and a wrapped text loses its lines.
    auto *centroMensaje = new QHBoxLayout;
    centroMensaje->addStretch(1);
    centroMensaje->addWidget(mensaje, 100);
    centroMensaje->addStretch(1);
    auto *volver = new QPushButton(tr("Volver"), vista);
    volver->setProperty("estilo", "relleno");
    connect(volver, &QPushButton::clicked, this, [this] { alCerrar_(); });
    columna->addWidget(imagen, 0, Qt::AlignHCenter);
    columna->addSpacing(12);
    columna->addLayout(centroMensaje);
    columna->addSpacing(16);
    columna->addWidget(volver, 0, Qt::AlignHCenter);
    columna->addStretch(1);
    vista->setFocusProxy(volver);
    return vista;
}

QWidget *PaginaEditor::vistaEditor()
{
    contenido_ = new QWidget;
    contenido_->setFocusPolicy(Qt::ClickFocus);
    // Where the keys go when the page opens: a screen reader names the place.
    contenido_->setAccessibleName(tr("Editor del guion"));
    auto *columna = new QVBoxLayout(contenido_);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    barra_ = new BarraSuperior(
        *_editor, [this] { _salir(); }, [this] { _guardar(); }, contenido_);
    BotonExportar *exportar = barra_->botonExportar();
    connect(exportar, &BotonExportar::tableroPng, this, [this] { _exportarPng(); });
    connect(exportar, &BotonExportar::casilla, this, [this] { _exportarPanel(); });
    connect(exportar, &BotonExportar::guionPdf, this, [this] { _exportarPdf(); });
    connect(exportar, &BotonExportar::animacionGif, this, [this] { _exportarGif(); });
    connect(barra_->botonPresentar(), &QToolButton::clicked, this, [this] { _presentar(); });
    connect(barra_, &BarraSuperior::pedirAtajos, this, [this] { HojaAtajos::abrir(this); });
    columna->addWidget(barra_);
    columna->addWidget(divisor("horizontal"));

    auto *fila = new QHBoxLayout;
    fila->setSpacing(0);
    // The art library and the inspector take these columns.
    auto *biblioteca = new BibliotecaActivos(*_editor, baseDatos_, svg_, contenido_);
    biblioteca->setFixedWidth(kAnchoBiblioteca);
    auto *centro = new QStackedWidget(contenido_);
    centro->addWidget(_tableroWidget());
    auto *inspector = new Inspector(*_editor, contenido_);
    inspector->setFixedWidth(kAnchoInspector);
    // The history sheet covers the inspector; a previewed version takes the board's place.
    auto *columnaDerecha = new QStackedWidget(contenido_);
    columnaDerecha->setFixedWidth(kAnchoInspector);
    columnaDerecha->addWidget(inspector);
    historial_ =
        new HistorialVersiones(*_editor, baseDatos_, svg_, columnaDerecha, centro, {biblioteca, barra_}, contenido_);
    connect(barra_->botonHistorial(), &QToolButton::clicked, historial_, &HistorialVersiones::alternar);
    fila->addWidget(biblioteca);
    fila->addWidget(divisor("vertical"));
    fila->addWidget(centro, 1);
    fila->addWidget(divisor("vertical"));
    fila->addWidget(columnaDerecha);
    columna->addLayout(fila, 1);
    recorrido_.setColumnas({barra_, biblioteca, centro, columnaDerecha});

    connect(_editor, &EstadoEditor::cambiado, this, &PaginaEditor::refrescar);
    refrescar();
    return contenido_;
}

QWidget *PaginaEditor::_tableroWidget()
{
    tablero_ = new Tablero([this](int indice) { return _casilla(indice); });
    _claveTablero = tablero_;
    area_ = new AreaTablero(tablero_, contenido_);
    area_->setAccessibleName(tr("Tablero"));
    return area_;
}

QWidget *PaginaEditor::_casilla(int indice)
{
    auto *casilla = new Casilla(*_editor, svg_, indice, !capturando());
    connect(casilla->lienzo(), &LienzoPanel::irACasilla, this, [this](int destino) {
        if (LienzoPanel *otro = lienzo(destino)) {
            area_->ensureWidgetVisible(otro);
            otro->setFocus(Qt::OtherFocusReason);
        }
    });
    // The key stays in the map while the page lives; a cell built anew for the
    // same index marks its new canvas.
    _clavesCasilla[indice] = casilla->lienzo();
    return casilla;
}

void PaginaEditor::refrescar()
{
    const Guion &guion = *_editor->guion();
    if (guion.filas == tablero_->filas() && guion.columnas == tablero_->columnas())
        return;
    tablero_->setDistribucion(guion.filas, guion.columnas);
    area_->colocar();
}

bool PaginaEditor::focusNextPrevChild(bool adelante)
{
    return recorrido_.mover(adelante) || QWidget::focusNextPrevChild(adelante);
}

// A failed save keeps the state dirty, and the status says so.
QCoro::Task<bool> PaginaEditor::guardarAhora()
{
    const std::optional<Hecho> hecho = co_await esperarPara(this, _editor->guardarAhora(), {"Guardar"});
    co_return hecho.has_value();
}

QCoro::Task<> PaginaEditor::_guardar()
{
    const Vigia vivo(this);
    if (co_await guardarAhora() && vivo)
        _aviso(tr("Guion guardado. Puedes cerrar la app sin perder nada."));
}

QCoro::Task<std::optional<QString>> PaginaEditor::escribirTodo()
{
    try {
        co_await _editor->guardarTodo();
    } catch (const std::exception &e) {
        // The status shows it too; the caller decides whether to stay.
        co_return QString::fromUtf8(e.what());
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> PaginaEditor::guardarPendiente()
{
    // Taking the focus makes a field being typed into confirm first.
    if (contenido_ && contenido_->isAncestorOf(QApplication::focusWidget()))
        contenido_->setFocus(Qt::OtherFocusReason);
    if (!_editor->sucio())
        co_return std::nullopt;
    co_return co_await escribirTodo();
}

QCoro::Task<> PaginaEditor::_salir()
{
    const Vigia vivo(this);
    // A failed save keeps the user here: leaving would lose the changes.
    const std::optional<QString> error = co_await escribirTodo();
    if (!error && vivo)
        alCerrar_();
}

void PaginaEditor::_aviso(const QString &texto)
{
    if (isVisible())
        AvisoTransitorio::mostrar(this, texto);
}

void PaginaEditor::mostrarAyudas(bool mostrar)
{
    for (const auto &[indice, clave] : _clavesCasilla)
        if (auto *canvas = qobject_cast<LienzoPanel *>(clave.data()))
            canvas->setMostrarAyudas(mostrar);
}

QCoro::Task<std::optional<QString>> PaginaEditor::_sinAyudas(Exportacion accion)
{
    const Vigia vivo(this);
    if (_capturando++ == 0)
        mostrarAyudas(false);
    std::exception_ptr fallo;
    std::optional<QString> resultado;
    try {
        // One turn of the event loop: the board repaints without its aids
        // before anything is captured.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        if (vivo)
            resultado = co_await accion();
    } catch (...) {
        fallo = std::current_exception();
    }
    if (vivo && --_capturando == 0)
        mostrarAyudas(true);
    if (fallo)
        std::rethrow_exception(fallo);
    co_return resultado;
}

QCoro::Task<> PaginaEditor::exportar(Exportacion accion, QString avisoLogrado)
{
    // Called apart from the wait: GCC 12 mishandles argument objects
    // that live across a suspension.
    QCoro::Task<std::optional<QString>> tarea = _sinAyudas(accion);
    const AlFallar fallo{"Exportar", [this](const QString &e) { _aviso(tr("No se pudo exportar: ") + e); }};
    const std::optional<std::optional<QString>> ruta = co_await esperarPara(this, std::move(tarea), fallo);
    if (ruta && *ruta)
        _aviso(avisoLogrado + **ruta);
}

// What each export needs is taken now, by value: the page may go while the
// dialog is open.
void PaginaEditor::_exportarPng()
{
    const Exportacion accion = [clave = _claveTablero, nombre = _editor->guion()->titulo, dialogo = &dialogoGuardar_] {
        return Exportador::guardarPng(clave, nombre, kRatioTablero, dialogo);
    };
    exportar(accion, tr("PNG guardado en "));
}

void PaginaEditor::_exportarPanel()
{
    const int indice = _editor->panelSeleccionado();
    const auto clave = _clavesCasilla.find(indice);
    if (clave == _clavesCasilla.end())
        return;
    const Exportacion accion = [clave = clave->second, dialogo = &dialogoGuardar_,
                                nombre = _editor->guion()->titulo + QStringLiteral("-casilla-")
                                    + QString::number(indice + 1)] {
        return Exportador::guardarPng(clave, nombre, kRatioCasilla, dialogo);
    };
    exportar(accion, tr("Casilla guardada en "));
}

std::map<int, Exportador::Clave> PaginaEditor::clavesPaneles() const
{
    // Only the current panels: keys of cells a smaller layout removed stay
    // in the map but mark nothing.
    std::map<int, Exportador::Clave> claves;
    for (int i = 0; i < int(_editor->guion()->paneles.size()); ++i)
        claves[i] = claveCasilla(i);
    return claves;
}

void PaginaEditor::_exportarPdf()
{
    const Exportacion accion = [guion = _editor->guion(), claves = clavesPaneles(), dialogo = &dialogoGuardar_,
                                arte = _editor->arteConocido()] {
        return Exportador::guardarPdf(guion, claves, dialogo, arte);
    };
    exportar(accion, tr("PDF guardado en "));
}

QCoro::Task<> PaginaEditor::_exportarGif()
{
    GuionPtr guion = _editor->guion();
    auto avance = std::make_shared<std::atomic<int>>(-1);
    const QPointer<ProgresoExportacion> progreso = new ProgresoExportacion(this, avance, int(guion->paneles.size()));
    const Exportacion accion = [guion, claves = clavesPaneles(), dialogo = &dialogoGuardar_, avance] {
        return Exportador::guardarGif(guion, claves, dialogo, avance);
    };
    // Made apart from the wait, as in exportar: GCC 12 and temporaries across a suspension.
    QCoro::Task<> tarea = exportar(accion, tr("Animación guardada en "));
    co_await std::move(tarea);
    delete progreso.data();
}

double PaginaEditor::formaPaneles() const
{
    const QWidget *canvas = claveCasilla(0);
    return canvas && canvas->height() > 0 ? double(canvas->width()) / canvas->height() : 0;
}

void PaginaEditor::_presentar()
{
    if (!contenido_ || historial_->previsualizando())
        return;
    Presentacion::abrir(*_editor, svg_, formaPaneles(), this, 0);
}

void PaginaEditor::ejecutar(Accion accion)
{
    switch (accion) {
    case Accion::guardar:
        // Taking the focus makes a field being edited confirm at once, so
        // the write below already holds its value.
        contenido_->setFocus(Qt::ShortcutFocusReason);
        _guardar();
        break;
    case Accion::guardarVersion:
        contenido_->setFocus(Qt::ShortcutFocusReason);
        historial_->guardarConNombre();
        break;
    case Accion::deshacer:
        // A previewed version is read-only, and so is the storyboard behind it.
        if (!historial_->previsualizando())
            _editor->deshacer();
        break;
    case Accion::rehacer:
        if (!historial_->previsualizando())
            _editor->rehacer();
        break;
    case Accion::historial: historial_->alternar(); break;
    case Accion::exportarPng: _exportarPng(); break;
    case Accion::presentar: _presentar(); break;
    case Accion::verAtajos: HojaAtajos::abrir(this); break;
    default: break;
    }
}

bool PaginaEditor::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if ((tipo != QEvent::KeyPress && tipo != QEvent::ShortcutOverride) || !contenido_)
        return false;
    auto *widget = qobject_cast<QWidget *>(objeto);
    if (!widget || !(widget == contenido_ || contenido_->isAncestorOf(widget)))
        return false;
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    const std::optional<Accion> accion = TablaAcciones::accionDe(Ambito::editor, tecla);
    if (!accion)
        return false;
    // Claiming the override keeps fields' own undo and any window shortcut
    // out; the key press that follows does the work, once per repeat. The
    // sheet opens once for a held key.
    evento->accept();
    if (tipo == QEvent::KeyPress && !(*accion == Accion::verAtajos && tecla.isAutoRepeat()))
        ejecutar(*accion);
    return true;
}
