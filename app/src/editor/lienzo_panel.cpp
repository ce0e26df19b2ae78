/*
 * Shows one panel of the storyboard as a graphics view and turns mouse, keys and drops on it into
 * calls on the shared editor state. The state's change signal leads to refrescar, which takes a
 * fresh snapshot, compares it with the one on screen and has reconstruir bring the layer items
 * into line. Background and foreground are painted from that stored snapshot, not from the live
 * state. Input handlers therefore change the editor state and leave the layer items to be updated
 * by the refresh. Scene and viewport are kept the same size, so scene coordinates are viewport
 * pixels.
 */
#include "editor/lienzo_panel.h"

#include "accesible_lienzo.h"
#include "datos/vigia.h"
#include "editor/arrastre_activo.h"
#include "editor/capa_item.h"
#include "editor/editor_texto.h"
#include "editor/importacion_imagenes.h"
#include "estado/ediciones.h"
#include "estado/estado_editor.h"
#include "tema/renderizador_svg.h"
#include "tema/tema.h"

#include <QAccessible>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

LienzoPanel::LienzoPanel(EstadoEditor &editor, RenderizadorSvg &svg, int indice, bool mostrarAyudas, QWidget *parent)
    : QGraphicsView(parent)
    , editor_(editor)
    , svg_(svg)
    , indice_(indice)
    , mostrarAyudas_(mostrarAyudas)
    , teclado_(editor, indice,
               {.salir = [this](bool adelante) { QGraphicsView::focusNextPrevChild(adelante); },
                .irACasilla = [this](int destino) { emit irACasilla(destino); }})
{
    // A function-level static runs its initialiser once per process, so the accessibility factory
    // is installed a single time however many canvases are built.
    static const bool fabricaInstalada = (QAccessible::installFactory(&AccesibleLienzo::fabrica), true);
    Q_UNUSED(fabricaInstalada);
    // The scene is the panel, never its items' extent: asking the items for
    // it would fit every balloon's text at each size the board goes through.
    escena_.setItemIndexMethod(QGraphicsScene::NoIndex);
    escena_.setSceneRect(QRectF(QPointF(0, 0), viewport()->size()));
    setScene(&escena_);
    setSceneRect(escena_.sceneRect());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The canvas is the stop; its viewport is only where it draws. The
    // viewport hands its policy on to the canvas, its focus proxy, so it goes first.
    viewport()->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    connect(&editor_, &EstadoEditor::cambiado, this, &LienzoPanel::refrescar);
    setNombre();
    reconstruir(vistaActual());
}

void LienzoPanel::setMostrarAyudas(bool mostrar)
{
    if (mostrar == mostrarAyudas_)
        return;
    mostrarAyudas_ = mostrar;
    refrescar();
}

QColor LienzoPanel::colorPapel()
{
    static const QColor papel = temaZorbalin(Brillo::claro).colores.contenedorSuperficieMaximo;
    return papel;
}

QColor LienzoPanel::colorFoco()
{
    static const QColor foco = temaZorbalin(Brillo::claro).colores.primario;
    return foco;
}

CapaItem *LienzoPanel::capaItem(const QString &id) const
{
    return capas_.value(id);
}

std::vector<CapaPtr> LienzoPanel::capasApiladas(const ::Panel &panel)
{
    std::vector<CapaPtr> orden = panel.capas;
    // Stable, so layers with equal z keep their order in the panel: z values 2, 1, 1 give the two
    // 1s as listed, then the 2. The sort works on a copy and leaves the shared panel untouched.
    std::ranges::stable_sort(orden, {}, &Capa::z);
    return orden;
}

QStringList LienzoPanel::idsApilados() const
{
    QStringList ids;
    if (!vista_.panel)
        return ids;
    for (const CapaPtr &capa : capasApiladas(*vista_.panel))
        if (capas_.contains(capa->id) && !ids.contains(capa->id))
            ids << capa->id;
    return ids;
}

void LienzoPanel::setNombre()
{
    const std::size_t total = editor_.guion()->paneles.size();
    if (total == totalNombrado_)
        return;
    totalNombrado_ = total;
    setAccessibleName(tr("Casilla %1 de %2").arg(indice_ + 1).arg(total));
}

LienzoPanel::Vista LienzoPanel::vistaActual() const
{
    Vista v;
    const Guion &guion = *editor_.guion();
    // The index can lie past the end when the storyboard has fewer panels than before. The
    // snapshot then has no panel, and the canvas shows bare paper without layers.
    if (std::size_t(indice_) < guion.paneles.size())
        v.panel = guion.paneles[std::size_t(indice_)];
    v.ayudas = mostrarAyudas_;
    v.seleccionado = editor_.panelSeleccionado() == indice_;
    // With the aids off no layer counts as selected, so an exported image carries no selection
    // marks.
    if (v.seleccionado && v.ayudas)
        v.capaSeleccionada = editor_.capaSeleccionadaId();
    // Editing on another panel is none of this canvas's business.
    if (v.panel && EstadoEditor::capaEn(*v.panel, editor_.capaEnEdicion()))
        v.capaEnEdicion = editor_.capaEnEdicion();
    return v;
}

void LienzoPanel::refrescar()
{
    // Done before the early return below: the number of panels can change while this panel's own
    // snapshot stays equal.
    setNombre();
    const Vista nueva = vistaActual();
    if (nueva == vista_)
        return;
    // These comparisons need the old snapshot, which reconstruir overwrites.
    const bool otraSeleccion = nueva.capaSeleccionada != vista_.capaSeleccionada;
    const bool fondoCambio = !nueva.panel || !vista_.panel || nueva.panel->fondoRuta != vista_.panel->fondoRuta;
    const bool marcoCambio = nueva.seleccionado != vista_.seleccionado || nueva.ayudas != vista_.ayudas;
    reconstruir(nueva);
    if (fondoCambio || marcoCambio)
        viewport()->update();
    // Announced after the rebuild, so the item of the newly selected layer already exists.
    if (otraSeleccion && nueva.capaSeleccionada)
        AccesibleLienzo::anunciarSeleccion(this, *nueva.capaSeleccionada);
}

// Reuses items by layer id. Each layer still present is moved from capas_ to quedan, and what
// remains in capas_ has lost its layer. Going from A, B to B, C keeps B's item, creates C's and
// deletes A's.
void LienzoPanel::reconstruir(const Vista &vista)
{
    const std::vector<CapaPtr> orden = vista.panel ? capasApiladas(*vista.panel) : std::vector<CapaPtr>{};
    const QSizeF tam = viewport()->size();
    QHash<QString, CapaItem *> quedan;
    std::optional<QString> editorSalio;
    int altura = 0;
    for (const CapaPtr &capa : orden) {
        // A repeated id is skipped: two items under one key would leave the first in the scene
        // with nothing pointing to it.
        if (quedan.contains(capa->id))
            continue;
        CapaItem *item = capas_.take(capa->id);
        if (!item) {
            item = new CapaItem(editor_, svg_, indice_);
            escena_.addItem(item);
        }
        // Items are stacked by position, 0, 1, 2 and so on, rather than by the layer's z, so equal
        // z values still get a definite order.
        item->setZValue(altura++);
        const bool seleccionada = vista.capaSeleccionada == capa->id;
        const CapaItem::Vista vistaCapa{.capa = capa,
                                        .panel = tam,
                                        .seleccionada = seleccionada,
                                        .editando = vista.capaEnEdicion == capa->id,
                                        .punta = ediciones::puntaCola(*vista.panel, *capa)};
        if (item->actualizar(vistaCapa))
            editorSalio = capa->id;
        quedan.insert(capa->id, item);
    }
    // Deleting an item also takes it out of the scene. An open text editor goes with it, so its id
    // is noted first and the editing can be ended below.
    for (auto it = capas_.cbegin(); it != capas_.cend(); ++it) {
        if (it.value()->editorTexto())
            editorSalio = it.key();
        delete it.value();
    }
    capas_ = std::move(quedan);
    vista_ = vista;
    // Told last, when this canvas is consistent again: the call notifies at once.
    if (editorSalio && editor_.capaEnEdicion() == editorSalio)
        editor_.terminarEdicionTexto();
}

void LienzoPanel::resizeEvent(QResizeEvent *evento)
{
    // The scene must take the new size first, since the background and the frame are painted to
    // its rectangle.
    escena_.setSceneRect(QRectF(QPointF(0, 0), viewport()->size()));
    setSceneRect(escena_.sceneRect());
    QGraphicsView::resizeEvent(evento);
    // Every panel of the board is drawn alike, so any of them tells the shape.
    if (!viewport()->size().isEmpty())
        editor_.setFormaPanel(double(viewport()->width()) / viewport()->height());
    // Called directly, because the snapshot does not hold the size and refrescar would find
    // nothing changed.
    reconstruir(vistaActual());
}

void LienzoPanel::drawBackground(QPainter *painter, const QRectF &)
{
    const QRectF todo = sceneRect();
    if (vista_.panel && !vista_.panel->fondoRuta.isEmpty()) {
        painter->save();
        // The clip holds artwork that is scaled to cover the panel within the panel's edges.
        painter->setClipRect(todo);
        svg_.dibujar(*painter, todo, vista_.panel->fondoRuta, ModoSvg::cubrir);
        painter->restore();
        return;
    }
    painter->fillRect(todo, colorPapel());
}

void LienzoPanel::drawForeground(QPainter *painter, const QRectF &)
{
    if (!vista_.ayudas)
        return;
    const QRectF todo = sceneRect();
    if (resalte_) {
        QColor relleno = kColorSeleccion;
        relleno.setAlphaF(kOpacidadResalte);
        painter->fillRect(todo, relleno);
    }
    const bool foco = hasFocus();
    // Amber wins over the focus colour. A selected panel with focus gets a thick amber frame, one
    // with focus alone a thick frame in colorFoco, and one with neither selection, drop nor focus
    // gets none.
    const bool ambar = vista_.seleccionado || resalte_;
    if (!ambar && !foco)
        return;
    // One frame along the edges says it all: amber for the selection or a
    // drop, thicker where the keys are.
    const double grosor = foco ? kGrosorFoco : kGrosorMarco;
    painter->setPen(QPen(ambar ? kColorSeleccion : colorFoco(), grosor, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    // The pen straddles its path, so the rectangle is inset by half the thickness; otherwise the
    // outer half of the frame would be cut off.
    const double medio = grosor / 2;
    painter->drawRect(todo.adjusted(medio, medio, -medio, -medio));
}

bool LienzoPanel::event(QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // The in-place editor, while it has the focus, takes every key itself.
    if ((tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease) && !escena_.focusItem()) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // A held key produces release events as it repeats; those are skipped, so soltar hears of
        // the real release alone.
        if (tipo == QEvent::KeyRelease && !tecla->isAutoRepeat())
            teclado_.soltar(*tecla);
        // Tab is taken here, before the view would move the focus with it.
        if (tipo == QEvent::KeyPress && teclado_.pulsar(*tecla)) {
            evento->accept();
            return true;
        }
    }
    return QGraphicsView::event(evento);
}

void LienzoPanel::focusInEvent(QFocusEvent *evento)
{
    QGraphicsView::focusInEvent(evento);
    // The frame in the foreground depends on the focus, so the whole viewport is repainted here
    // and on focus out.
    viewport()->update();
}

void LienzoPanel::focusOutEvent(QFocusEvent *evento)
{
    QGraphicsView::focusOutEvent(evento);
    viewport()->update();
}

void LienzoPanel::mousePressEvent(QMouseEvent *evento)
{
    // Tested before the base class delivers the press to the items, whose reaction could change
    // what lies under the pointer.
    tapEnFondo_ = evento->button() == Qt::LeftButton && !itemAt(evento->position().toPoint());
    QGraphicsView::mousePressEvent(evento);
}

void LienzoPanel::mouseReleaseEvent(QMouseEvent *evento)
{
    QGraphicsView::mouseReleaseEvent(evento);
    // The flag is cleared by any release, so one press selects the panel at most once. Pressing
    // another button in between also resets it.
    if (std::exchange(tapEnFondo_, false) && evento->button() == Qt::LeftButton)
        editor_.seleccionarPanel(indice_);
}

void LienzoPanel::setResalte(bool resalte)
{
    if (resalte == resalte_)
        return;
    resalte_ = resalte;
    viewport()->update();
}

void LienzoPanel::dragEnterEvent(QDragEnterEvent *evento)
{
    dragMoveEvent(evento);
}

void LienzoPanel::dragMoveEvent(QDragMoveEvent *evento)
{
    // Accepts either a piece dragged from the library or image files from outside; the highlight
    // follows the same answer.
    const bool esArte = ArrastreActivo::desempaquetar(evento->mimeData()).has_value()
        || !importacion_imagenes::archivosDe(evento->mimeData()).isEmpty();
    evento->setAccepted(esArte);
    if (esArte)
        evento->acceptProposedAction();
    setResalte(esArte);
}

void LienzoPanel::dragLeaveEvent(QDragLeaveEvent *)
{
    setResalte(false);
}

void LienzoPanel::dropEvent(QDropEvent *evento)
{
    // Cleared before any return, since a drop is not followed by a leave event.
    setResalte(false);
    const std::optional<Activo> activo = ArrastreActivo::desempaquetar(evento->mimeData());
    const QStringList archivos = importacion_imagenes::archivosDe(evento->mimeData());
    const QSizeF tam = viewport()->size();
    // An empty viewport is refused because the position is divided by its size below.
    if ((!activo && archivos.isEmpty()) || tam.isEmpty()) {
        evento->ignore();
        return;
    }
    evento->acceptProposedAction();
    const QPointF punto = evento->position();
    // The position is stored as fractions of the panel, so it does not depend on the canvas size:
    // x 150 on a width of 600 gives 0.25. The clamp keeps the point off the edges and needs a
    // margin of at most one half.
    const ColocacionActivo donde{
        .panel = indice_,
        .fx = std::clamp(punto.x() / tam.width(), kMargenSoltar, 1 - kMargenSoltar),
        .fy = std::clamp(punto.y() / tam.height(), kMargenSoltar, 1 - kMargenSoltar),
        .fondo = bool(evento->modifiers() & Qt::ShiftModifier),
    };
    if (!activo) {
        // Not awaited: the import goes on after this handler returns, so the file list and the
        // placement are passed by value.
        _soltarArchivos(archivos, donde);
        return;
    }
    editor_.seleccionarPanel(indice_);
    editor_.anadirActivo(*activo, donde);
}

QCoro::Task<> LienzoPanel::_soltarArchivos(QStringList archivos, ColocacionActivo donde)
{
    const Vigia vivo(this);
    const std::vector<Activo> imagenes =
        co_await importacion_imagenes::importar(this, &editor_.baseDatos(), &svg_, std::move(archivos));
    // The canvas may have been destroyed during the wait, so this check must precede any use of
    // its members. With nothing imported, the selection stays as it was.
    if (!vivo || imagenes.empty())
        co_return;
    editor_.seleccionarPanel(indice_);
    for (const Activo &imagen : imagenes)
        editor_.anadirActivo(imagen, donde);
}
