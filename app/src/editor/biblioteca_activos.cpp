/*
 * Builds the art library panel: search field, tabs by kind, category strip and grid, plus the
 * import, renaming and removal of the user's own pictures. A change of tab, category or words is
 * kept in members and then starts _refrescar, which queries the store and hands the newest answer
 * to aplicar. That fills the model and brings the strip and the body into line with it. The
 * members can change while a coroutine waits, so each refresh takes its turn before the first
 * wait. Importing, renaming and removing end in another refresh, which reads the result back from
 * the store.
 */
#include "editor/biblioteca_activos.h"

#include "datos/base_datos.h"
#include "datos/esperar_para.h"
#include "datos/imagenes_usuario.h"
#include "editor/importacion_imagenes.h"
#include "editor/pastilla.h"
#include "editor/rejilla_activos.h"
#include "editor/tira_categorias.h"
#include "editor/vacio.h"
#include "estado/estado_editor.h"
#include "fila_envolvente.h"
#include "modelo_activos.h"
#include "recursos/ruta_usuario.h"
#include "tema/aviso_transitorio.h"
#include "tema/fuente.h"
#include "tema/iconos.h"
#include "tema/indicador_circular.h"
#include "tema/renderizador_svg.h"

#include <QAction>
#include <QCoroFuture>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kMargen = 14;
constexpr int kEspacio = 10;
constexpr int kAltoPestana = 32;
constexpr double kLetraPestana = 12.5;
constexpr int kHuecoPestanas = 6;
constexpr int kIndicador = 22;
constexpr int kIconoCampo = 18;
// Long enough for a keystroke's query on a large catalog to come back first,
// short enough that a slow one is seen to be under way.
constexpr int kEsperaIndicador = 250;

} // namespace

// The list is built on first use and then shared. Its order is the order of the tabs, and
// mostrarPestanas finds a tab's key by its position here.
const std::vector<BibliotecaActivos::Tipo> &BibliotecaActivos::tipos()
{
    static const std::vector<Tipo> lista{
        {QStringLiteral("escena"), QStringLiteral("Escenas"), QStringLiteral("landscape")},
        {QStringLiteral("personaje"), QStringLiteral("Personajes"), QStringLiteral("groups")},
        {QStringLiteral("objeto"), QStringLiteral("Objetos"), QStringLiteral("chair")},
        {QStringLiteral("texto"), QStringLiteral("Bocadillos"), QStringLiteral("chat_bubble")},
    };
    return lista;
}

// Kept out of tipos() because its pieces come from another query, imagenes() instead of activos(),
// and go through conMiniaturas first. Its tab comes last, after the four kinds.
const BibliotecaActivos::Tipo &BibliotecaActivos::tipoImagenes()
{
    static const Tipo imagenes{ImagenUsuario::kTipo.toString(), QStringLiteral("Mis imágenes"),
                               QStringLiteral("photo_library")};
    return imagenes;
}

namespace {

// Asked at the moment a card is picked: with Shift held then, the piece is added with fondo set.
bool conMayusculas()
{
    return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
}

} // namespace

// Widgets are made first and filled last. The mostrar calls and the coroutines at the end use the
// labels, tabs, model and timer straight away, as a QCoro task runs at once up to its first wait;
// none of them can move above the widgets it touches.
BibliotecaActivos::BibliotecaActivos(EstadoEditor &editor, BaseDatos &baseDatos, RenderizadorSvg &svg, QWidget *parent)
    : QWidget(parent)
    , editor_(editor)
    , baseDatos_(baseDatos)
    , svg_(svg)
{
    setAccessibleName(tr("Biblioteca"));
    setAcceptDrops(true);
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);

    auto *arriba = new QWidget(this);
    auto *controles = new QVBoxLayout(arriba);
    controles->setContentsMargins(kMargen, kMargen, kMargen, kEspacio);
    controles->setSpacing(kEspacio);
    controles->addWidget(cabecera());
    controles->addWidget(campoBusqueda());
    controles->addWidget(filaPestanas());
    importar_ = new QPushButton(tr("Importar…"), arriba);
    importar_->setToolTip(importacion_imagenes::reglaSoltar());
    importar_->setAccessibleDescription(importar_->toolTip());
    importar_->hide();
    connect(importar_, &QPushButton::clicked, this, &BibliotecaActivos::_pedirImportar);
    controles->addWidget(importar_);
    tira_ = new TiraCategorias(arriba);
    tira_->hide();
    connect(tira_, &TiraCategorias::elegida, this, &BibliotecaActivos::elegirCategoria);
    controles->addWidget(tira_);
    columna->addWidget(arriba);

    auto *divisor = new QFrame(this);
    divisor->setProperty("divisor", "horizontal");
    columna->addWidget(divisor);

    cuerpo_ = new QStackedWidget(this);
    auto *carga = new QWidget(cuerpo_);
    indicador_ = new IndicadorCircular(kIndicador, carga);
    indicador_->setGirando(true);
    indicador_->hide();
    // One shot, counted from the first refresh of a run and stopped by aplicar. With keystrokes at
    // 0, 100 and 200 ms and no answer yet, the indicator appears at 250 ms, not at 450.
    esperaIndicador_.setSingleShot(true);
    esperaIndicador_.setInterval(kEsperaIndicador);
    connect(&esperaIndicador_, &QTimer::timeout, this, &BibliotecaActivos::mostrarIndicador);
    (new QVBoxLayout(carga))->addWidget(indicador_, 0, Qt::AlignCenter);
    vacio_ = new Vacio(cuerpo_);
    modelo_ = new ModeloActivos(this);
    rejilla_ = new RejillaActivos(svg, cuerpo_);
    rejilla_->setModel(modelo_);
    rejilla_->setAccessibleName(tr("Piezas de arte"));
    connect(rejilla_, &RejillaActivos::elegida, this, [this](const QModelIndex &indice) {
        editor_.anadirActivo(modelo_->pieza(indice), {.fondo = conMayusculas()});
    });
    rejilla_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rejilla_, &QWidget::customContextMenuRequested, this, &BibliotecaActivos::menuImagen);
    // This page must go in first: mostrarIndicador picks it by index 0. It is also the page on
    // show until the first answer, blank at first because the indicator starts hidden.
    cuerpo_->addWidget(carga);
    cuerpo_->addWidget(vacio_);
    cuerpo_->addWidget(rejilla_);
    auto *marco = new QVBoxLayout;
    // The cards keep half a gap of their own at the edges.
    marco->setContentsMargins(kMargen - RejillaActivos::kHueco / 2, 6, 2, 0);
    marco->addWidget(cuerpo_);
    columna->addLayout(marco, 1);

    setIconos();
    mostrarTotal();
    mostrarPestanas();
    // Nobody waits for these three tasks. Each goes on by itself and updates its part of the panel
    // when its answer arrives, in whatever order that is.
    _refrescar();
    _contar();
    _cabezas();
}

// Leaves total_ without text; mostrarTotal writes it, so that has to run after this.
QWidget *BibliotecaActivos::cabecera()
{
    auto *fila = new QWidget(this);
    auto *caja = new QHBoxLayout(fila);
    caja->setContentsMargins(0, 0, 0, 0);
    auto *titulo = new QLabel(tr("Biblioteca"), fila);
    titulo->setFont(fuentePx(this, 15, QFont::Bold));
    total_ = new QLabel(fila);
    total_->setFont(fuentePx(this, 12, QFont::Medium));
    total_->setProperty("tono", "tenue");
    caja->addWidget(titulo);
    caja->addStretch(1);
    caja->addWidget(total_);
    return fila;
}

// Typing, the clear button and the clear() in importar share one path: textChanged calls buscar,
// which stores the words, shows or hides the clear button and refreshes.
QWidget *BibliotecaActivos::campoBusqueda()
{
    buscador_ = new QLineEdit(this);
    buscador_->setPlaceholderText(tr("Buscar (aula, mesa, feliz…)"));
    buscador_->setAccessibleName(tr("Buscar arte"));
    buscador_->setFont(fuentePx(this, 13, QFont::Normal));
    lupa_ = buscador_->addAction(QIcon(), QLineEdit::LeadingPosition);
    lupa_->setText(tr("Buscar"));
    connect(lupa_, &QAction::triggered, buscador_, [this] { buscador_->setFocus(Qt::OtherFocusReason); });
    borrar_ = buscador_->addAction(QIcon(), QLineEdit::TrailingPosition);
    borrar_->setText(tr("Borrar la búsqueda"));
    borrar_->setToolTip(borrar_->text());
    borrar_->setVisible(false);
    connect(borrar_, &QAction::triggered, buscador_, &QLineEdit::clear);
    // The field makes its buttons out of reach of Tab; the clear button must be reachable.
    for (QObject *objeto : borrar_->associatedObjects())
        if (auto *boton = qobject_cast<QToolButton *>(objeto)) {
            boton->setFocusPolicy(Qt::TabFocus);
            boton->setAccessibleName(borrar_->text());
        }
    connect(buscador_, &QLineEdit::textChanged, this, &BibliotecaActivos::buscar);
    return buscador_;
}

QWidget *BibliotecaActivos::filaPestanas()
{
    auto *fila = new QWidget(this);
    auto *flujo = new FilaEnvolvente(kHuecoPestanas, kHuecoPestanas, fila);
    // A copy, so that the pictures' tab can be added at the end without touching the shared list.
    std::vector<Tipo> todas = tipos();
    todas.push_back(tipoImagenes());
    for (const Tipo &tipo : todas) {
        auto *pestana = new Pastilla(tipo.etiqueta, tipo.icono, kAltoPestana, kLetraPestana, fila);
        // The key is captured by value because the vector it comes from dies with this method.
        // _cambiarTipo returns early for the tab already chosen, so the marks are set again here
        // for that case too.
        connect(pestana, &Pastilla::elegida, this, [this, clave = tipo.clave] {
            _cambiarTipo(clave);
            mostrarPestanas();
        });
        flujo->addWidget(pestana);
        pestanas_.push_back(pestana);
    }
    return fila;
}

// What the grid holds now, after the category filter in aplicar, not the whole answer of the
// store.
const std::vector<Activo> &BibliotecaActivos::piezas() const
{
    return modelo_->piezas();
}

// Runs once, from the constructor. If the query fails, the total already on show stays.
QCoro::Task<> BibliotecaActivos::_contar()
{
    if (const std::optional<int> total =
            co_await esperarPara(this, baseDatos_.totalActivos(), {"Biblioteca de arte: totalActivos"})) {
        _totalActivos = *total;
        mostrarTotal();
    }
}

// The heads reach the model apart from the pieces, so they may come before or after the first
// refresh has filled it.
QCoro::Task<> BibliotecaActivos::_cabezas()
{
    if (std::optional<CabezasPorGrupo> cabezas =
            co_await esperarPara(this, baseDatos_.cabezasPorGrupo(), {"Biblioteca de arte: cabezasPorGrupo"}))
        modelo_->setCabezas(std::move(*cabezas));
}

// Each refresh runs to its end, but only the newest may change what the panel
// shows: an older one that finishes later would put a stale result on screen.
// A failure leaves the progress indicator, as nothing newer is known.
QCoro::Task<> BibliotecaActivos::_refrescar()
{
    const Vigia vez = turno_.pedir(this);
    _cargando = true;
    // Started by the first of a run of refreshes: fast typing on a slow store still sees it.
    if (!esperaIndicador_.isActive())
        esperaIndicador_.start();
    BaseDatos &db = baseDatos_;
    // A kind's categories do not depend on the words: a keystroke asks for
    // the pieces alone. When both are asked, they go at once, in this order:
    // the store runs them back to back instead of waiting for a trip through
    // the event loop in between. Imported pictures have no categories.
    QFuture<QStringList> pedidoCategorias;
    // Ready-made answers let the cached and the queried case share the same wait below. The cache
    // is good only for the kind it was filled for, which tipoCategorias_ records.
    if (tipoCategorias_ == _tipo || enImagenes())
        pedidoCategorias = QtFuture::makeReadyFuture(enImagenes() ? QStringList() : _categorias);
    else
        pedidoCategorias = db.categorias(_tipo);
    // Fixed before the first wait: the tab may change while this is suspended, and the branch
    // below must still await the future that was really asked for.
    const bool imagenes = enImagenes();
    // Only one of these two futures holds a query. The other is an empty default and is never
    // awaited.
    QFuture<std::vector<Activo>> pedidoPiezas =
        imagenes ? QFuture<std::vector<Activo>>() : db.activos(_tipo, _busqueda);
    QFuture<std::vector<ImagenUsuario>> pedidoImagenes =
        imagenes ? db.imagenes(_busqueda) : QFuture<std::vector<ImagenUsuario>>();
    // The query for the pieces is already under way during this wait. Without categories the
    // refresh ends here, leaving the grid and the cached categories as they were.
    std::optional<QStringList> categorias =
        co_await esperarPara(this, pedidoCategorias, {"Biblioteca de arte: categorias()"});
    if (!categorias)
        co_return;
    std::optional<std::vector<Activo>> piezas;
    if (imagenes) {
        if (std::optional<std::vector<ImagenUsuario>> lista =
                co_await esperarPara(this, pedidoImagenes, {"Biblioteca de arte: imagenes()"}))
            piezas = conMiniaturas(*lista);
    } else {
        piezas = co_await esperarPara(this, pedidoPiezas, {"Biblioteca de arte: activos()"});
    }
    // Checked after the last wait, since a newer refresh may have started during either one.
    if (piezas && vez)
        aplicar(std::move(*categorias), std::move(*piezas));
}

// The cards draw the store's thumbnails: a list of photos never reads the photos.
std::vector<Activo> BibliotecaActivos::conMiniaturas(const std::vector<ImagenUsuario> &imagenes)
{
    std::vector<Activo> piezas;
    piezas.reserve(imagenes.size());
    for (const ImagenUsuario &imagen : imagenes) {
        // Pictures in other formats get their stored thumbnail decoded here and handed to the
        // renderer under their path, before the grid can ask for them. SVG pictures skip this
        // step.
        if (imagen.formato != u"svg")
            svg_.adoptarMiniatura(imagen.ruta(), QImage::fromData(imagen.miniatura));
        piezas.push_back(imagen.comoActivo());
    }
    return piezas;
}

// Takes only the newest answer, so _tipo is still the kind that was asked for: a change of tab
// would have started a newer refresh. The category is applied here in memory; the store was asked
// by kind and words alone.
void BibliotecaActivos::aplicar(QStringList categorias, std::vector<Activo> piezas)
{
    _categorias = std::move(categorias);
    tipoCategorias_ = _tipo;
    // Must come before the filter: a category the new list lacks would leave the grid empty with
    // no chip to show why. For pictures the list is empty, so the category is dropped.
    if (_categoria && !_categorias.contains(*_categoria))
        _categoria.reset();
    if (_categoria)
        std::erase_if(piezas, [this](const Activo &a) { return a.categoria != *_categoria; });
    modelo_->setPiezas(std::move(piezas));
    // Laid out now, not when the loop comes round: the grid stays on screen
    // through a refresh, and its next paint would otherwise show the old
    // layout, then paint again.
    rejilla_->doItemsLayout();
    rejilla_->scrollToTop();
    // Cleared before mostrarCuerpo, which does nothing while loading. Stopping the timer keeps a
    // late indicator from covering the new result.
    _cargando = false;
    esperaIndicador_.stop();
    mostrarCategorias();
    mostrarCuerpo();
}

// The category goes because it belongs to the old kind; the words stay and are applied to the new
// one. Choosing the same kind again costs no query.
void BibliotecaActivos::_cambiarTipo(const QString &tipo)
{
    if (tipo == _tipo)
        return;
    _tipo = tipo;
    _categoria.reset();
    mostrarPestanas();
    mostrarCategorias();
    _refrescar();
}

// An empty value means no filter. The refresh is needed even though the categories are cached, as
// the model holds just the pieces that passed the last filter.
void BibliotecaActivos::elegirCategoria(const std::optional<QString> &categoria)
{
    _categoria = categoria;
    mostrarCategorias();
    _refrescar();
}

void BibliotecaActivos::buscar(const QString &texto)
{
    _busqueda = texto;
    borrar_->setVisible(!texto.isEmpty());
    _refrescar();
}

// Zero is told as a missing art pack, in the tooltip and to screen readers alike.
void BibliotecaActivos::mostrarTotal()
{
    total_->setText(QString::number(_totalActivos));
    const QString ayuda = _totalActivos != 0 ? tr("%1 piezas indexadas en SQLite").arg(_totalActivos)
                                             : tr("No se encontró el paquete de arte");
    total_->setToolTip(ayuda);
    total_->setAccessibleName(ayuda);
}

void BibliotecaActivos::mostrarPestanas()
{
    for (std::size_t i = 0; i < pestanas_.size(); ++i) {
        // Positions 0 to 3 are the kinds of tipos(); position 4 is past its end and stands for the
        // pictures.
        const QString &clave = i < tipos().size() ? tipos()[i].clave : tipoImagenes().clave;
        pestanas_[i]->setActual(clave == _tipo);
    }
    importar_->setVisible(enImagenes());
}

void BibliotecaActivos::mostrarCategorias()
{
    tira_->setVisible(!_categorias.isEmpty());
    if (!tira_->mostrar(_categorias, _categoria))
        return;
    // Chips made anew go last in the focus chain; Tab reaches them after the tabs.
    QWidget *anterior = pestanas_.back();
    for (Pastilla *chip : tira_->chips()) {
        setTabOrder(anterior, chip);
        anterior = chip;
    }
    // Closes the chain as last tab, chips, grid. With no chips, the last tab leads straight to the
    // grid.
    setTabOrder(anterior, rejilla_);
}

// Called by the timer alone, so a refresh answered within the delay never replaces the grid on
// screen.
void BibliotecaActivos::mostrarIndicador()
{
    indicador_->show();
    cuerpo_->setCurrentIndex(0);
}

void BibliotecaActivos::mostrarCuerpo()
{
    // While loading, the body keeps what it shows until the indicator is due.
    if (_cargando)
        return;
    if (!modelo_->piezas().empty()) {
        cuerpo_->setCurrentWidget(rejilla_);
        return;
    }
    // Spaces alone count as no search: the message then speaks of a kind with no pieces, not of
    // words that match nothing.
    if (_busqueda.trimmed().isEmpty() && enImagenes())
        vacio_->mostrar(QStringLiteral("add_photo_alternate"),
                        tr("Todavía no has importado imágenes. Usa «Importar…» o arrastra aquí fotos y dibujos."));
    else if (_busqueda.trimmed().isEmpty())
        vacio_->mostrar(QStringLiteral("inventory_2"), tr("Todavía no hay arte de tipo «%1»").arg(_tipo));
    else
        vacio_->mostrar(QStringLiteral("search_off"), tr("Nada coincide con «%1»").arg(_busqueda));
    cuerpo_->setCurrentWidget(vacio_);
}

// The icons are made in a fixed colour taken from the palette, so they have to be made again
// whenever it changes.
void BibliotecaActivos::setIconos()
{
    const QColor tenue = palette().color(QPalette::PlaceholderText);
    lupa_->setIcon(icono(QStringLiteral("search"), tenue, kIconoCampo));
    borrar_->setIcon(icono(QStringLiteral("close"), tenue, kIconoCampo));
    indicador_->setColor(palette().color(QPalette::Highlight));
}

void BibliotecaActivos::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        setIconos();
    QWidget::changeEvent(evento);
}

void BibliotecaActivos::dragEnterEvent(QDragEnterEvent *evento)
{
    // Qt sends no drop to a widget that did not accept the drag on entry, so files are looked for
    // here already.
    if (!importacion_imagenes::archivosDe(evento->mimeData()).isEmpty())
        evento->acceptProposedAction();
}

void BibliotecaActivos::dropEvent(QDropEvent *evento)
{
    const QStringList archivos = importacion_imagenes::archivosDe(evento->mimeData());
    if (archivos.isEmpty())
        return;
    evento->acceptProposedAction();
    importar(archivos);
}

QCoro::Task<> BibliotecaActivos::_pedirImportar()
{
    // The panel may be gone by the time the files are chosen; the guard is asked before any member
    // is used again. An empty list ends it without importing.
    const Vigia vivo(this);
    const QStringList archivos = co_await importacion_imagenes::pedirArchivos(this, &baseDatos_);
    if (vivo && !archivos.isEmpty())
        co_await importar(archivos);
}

// The list is taken by value because the coroutine outlives its caller: dropEvent returns, and its
// own list dies, while the import is still running.
QCoro::Task<> BibliotecaActivos::importar(QStringList archivos)
{
    const Vigia vivo(this);
    const std::vector<Activo> nuevas =
        co_await importacion_imagenes::importar(this, &baseDatos_, &svg_, std::move(archivos));
    if (!vivo)
        co_return;
    // What was brought in is shown at once, newest first, whatever the words in the search.
    if (!nuevas.empty()) {
        // Each of these two may start a refresh of its own, or none if the field was empty and the
        // tab already chosen. The one at the end covers that case, and the turns let only the last
        // reach the screen.
        buscador_->clear();
        _cambiarTipo(tipoImagenes().clave);
    }
    co_await _refrescar();
}

void BibliotecaActivos::menuImagen(const QPoint &donde)
{
    // A point off the cards, such as empty space, falls back to the current card. The menu then
    // opens over the centre of the card it acts on.
    const QModelIndex indice = rejilla_->indexAt(donde).isValid() ? rejilla_->indexAt(donde) : rejilla_->currentIndex();
    if (!enImagenes() || !indice.isValid())
        return;
    // A copy, because the menu and the dialogs after it run their own event loop, where a refresh
    // may replace the model's pieces.
    const Activo imagen = modelo_->pieza(indice);
    QMenu menu(this);
    menu.addAction(tr("Cambiar el nombre…"), this, [this, imagen] { renombrarImagen(imagen); });
    menu.addAction(tr("Quitar de la biblioteca…"), this, [this, imagen] { quitarImagen(imagen); });
    menu.exec(rejilla_->viewport()->mapToGlobal(rejilla_->visualRect(indice).center()));
}

void BibliotecaActivos::renombrarImagen(const Activo &imagen)
{
    const std::optional<QString> hash = ruta_usuario::hash(imagen.ruta);
    bool aceptado = false;
    const QString nombre = QInputDialog::getText(this, tr("Cambiar el nombre"), tr("Nombre de la imagen:"),
                                                 QLineEdit::Normal, imagen.nombre, &aceptado);
    // Nothing is sent if the dialog was cancelled, the path gives no hash or cleaning the name
    // leaves it empty.
    if (hash && aceptado && !ImagenUsuario::nombreLimpio(nombre).isEmpty())
        _cambiarImagen(baseDatos_.renombrarImagen(*hash, nombre));
}

// Pictures removed are drawn as the placeholder from then on, undo included:
// the editor shows what the storyboard is, and it no longer has the picture.
void BibliotecaActivos::quitarImagen(const Activo &imagen)
{
    const std::optional<QString> hash = ruta_usuario::hash(imagen.ruta);
    if (!hash)
        return;
    const auto respuesta =
        QMessageBox::question(this, tr("Quitar la imagen"),
                              tr("¿Quitar «%1» de la biblioteca? Donde se use, en cualquier guion o versión, "
                                 "se verá un hueco en su lugar.")
                                  .arg(imagen.nombre),
                              QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
    if (respuesta != QMessageBox::Yes)
        return;
    svg_.olvidarImagen(imagen.ruta);
    _cambiarImagen(baseDatos_.quitarImagen(*hash));
    // No storyboard changed, so no view redraws by itself: what showed the picture does now.
    window()->update();
}

// The store's work is already under way when this is called; here it is only awaited. A failure
// shows a passing notice and skips the refresh, leaving the grid as it was.
QCoro::Task<> BibliotecaActivos::_cambiarImagen(QFuture<void> cambio)
{
    const Vigia vivo(this);
    const AlFallar fallo{"Mis imágenes", [this](const QString &e) {
                             AvisoTransitorio::mostrar(this, tr("No se pudo cambiar la imagen: ") + e);
                         }};
    if (co_await esperarPara(this, std::move(cambio), fallo) && vivo)
        co_await _refrescar();
}
