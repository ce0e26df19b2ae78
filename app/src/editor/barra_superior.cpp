/*
 * Builds the editor's top bar and keeps it in step with the editor state. Undo, redo and title
 * edits go straight to the editor, while going back and saving run the callbacks given by the
 * owner. Each change signal leads to refrescar, which reads everything again from the editor, so
 * the bar keeps no copy of that state to fall out of date. The editor is held by reference and
 * must outlive the bar.
 */
#include "editor/barra_superior.h"

#include "editor/boton_exportar.h"
#include "editor/campo_confirmable.h"
#include "estado/estado_editor.h"
#include "tema/aviso_transitorio.h"
#include "tema/fuente.h"
#include "tema/iconos.h"
#include "tema/tabla_acciones.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int kIcono = 22;
constexpr int kIconoGuardar = 18;

} // namespace

BarraSuperior::BarraSuperior(EstadoEditor &editor, std::function<void()> alVolver, std::function<void()> alGuardar,
                             QWidget *parent)
    : QWidget(parent)
    , editor_(editor)
{
    setFixedHeight(kAlto);
    auto *fila = new QHBoxLayout(this);
    fila->setContentsMargins(8, 0, 16, 0);
    fila->setSpacing(8);

    volver_ = botonIcono(tr("Volver a mis guiones"));
    // Called without a check, here and for saving below, so neither callback may be empty: calling
    // an empty std::function throws.
    connect(volver_, &QToolButton::clicked, this, [alVolver = std::move(alVolver)] { alVolver(); });

    QFont letraTitulo = fuentePx(this, 15, QFont::Bold);
    // An edited title goes to the editor, and refrescar later writes the editor's title back into
    // the field.
    titulo_ = new CampoConfirmable(
        editor_.guion()->titulo, [this](const QString &texto) { editor_.cambiarTitulo(texto); },
        {.lineas = 1, .estilo = letraTitulo, .relleno = false}, this);
    titulo_->setFixedWidth(kAnchoTitulo);
    titulo_->campo()->setAccessibleName(tr("Título del guion"));

    estado_ = new QLabel(this);
    estado_->setFont(fuentePx(this, 11.5, QFont::Normal));
    estado_->setProperty("tono", "tenue");

    deshacer_ = botonIcono(tr("Deshacer (%1)").arg(TablaAcciones::teclaDe(Accion::deshacer)));
    connect(deshacer_, &QToolButton::clicked, &editor_, &EstadoEditor::deshacer);
    rehacer_ = botonIcono(tr("Rehacer (%1)").arg(TablaAcciones::teclaDe(Accion::rehacer)));
    connect(rehacer_, &QToolButton::clicked, &editor_, &EstadoEditor::rehacer);

    // The owner opens the history: it lays out the sheet and the preview.
    historial_ = botonIcono(tr("Historial de versiones"));
    // Replaces just the tooltip: the accessible name stays without the shortcut, unlike undo and
    // redo, whose names include it.
    historial_->setToolTip(tr("Historial de versiones (%1)").arg(TablaAcciones::teclaDe(Accion::historial)));

    // The owner opens the presentation too: it knows the panels' shape.
    presentar_ = botonIcono(tr("Presentar"));
    presentar_->setToolTip(tr("Presentar (%1)").arg(TablaAcciones::teclaDe(Accion::presentar)));

    atajos_ = botonIcono(tr("Atajos de teclado"));
    connect(atajos_, &QToolButton::clicked, this, &BarraSuperior::pedirAtajos);

    guardar_ = new QPushButton(tr("Guardar"), this);
    guardar_->setProperty("estilo", "contorno");
    connect(guardar_, &QPushButton::clicked, this, [alGuardar = std::move(alGuardar)] { alGuardar(); });
    exportar_ = new BotonExportar(this);

    fila->addWidget(volver_);
    fila->addWidget(titulo_);
    fila->addWidget(estado_);
    fila->addStretch(1);
    fila->addWidget(deshacer_);
    fila->addWidget(rehacer_);
    fila->addWidget(historial_);
    fila->addWidget(presentar_);
    fila->addWidget(atajos_);
    fila->addSpacing(4);
    fila->addWidget(guardar_);
    fila->addWidget(exportar_);

    // Runs after all the buttons exist, because it sets an icon on each of them through its member
    // pointer.
    setIconos();
    connect(&editor_, &EstadoEditor::cambiado, this, &BarraSuperior::refrescar);
    // A save that kept another program's changes beside the user's: read
    // more slowly than the usual notices.
    connect(&editor_, &EstadoEditor::aviso, this, [this](const QString &texto) {
        // A notice that arrives while the bar is hidden is dropped, not kept for later.
        if (isVisible())
            AvisoTransitorio::mostrar(this, texto, 2 * AvisoTransitorio::duracionPorDefectoMs);
    });
    // Fills in the status and the undo and redo buttons at once, without waiting for the first
    // change.
    refrescar();
}

QToolButton *BarraSuperior::botonIcono(const QString &ayuda)
{
    auto *boton = new QToolButton(this);
    boton->setToolTip(ayuda);
    // The button shows no text, so its tooltip also serves as the name a screen reader speaks.
    boton->setAccessibleName(ayuda);
    boton->setIconSize({kIcono, kIcono});
    boton->setFocusPolicy(Qt::StrongFocus);
    return boton;
}

void BarraSuperior::setIconos()
{
    // The colour is fixed when an icon is made, so changeEvent calls this again for a new palette.
    const QColor color = palette().color(QPalette::WindowText);
    volver_->setIcon(icono(QStringLiteral("arrow_back"), color, kIcono));
    deshacer_->setIcon(icono(QStringLiteral("undo"), color, kIcono));
    rehacer_->setIcon(icono(QStringLiteral("redo"), color, kIcono));
    historial_->setIcon(icono(QStringLiteral("history"), color, kIcono));
    presentar_->setIcon(icono(QStringLiteral("slideshow"), color, kIcono));
    atajos_->setIcon(icono(QStringLiteral("help_outline"), color, kIcono));
    guardar_->setIcon(icono(QStringLiteral("save"), palette().color(QPalette::Highlight), kIconoGuardar));
    guardar_->setIconSize({kIconoGuardar, kIconoGuardar});
}

void BarraSuperior::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        setIconos();
    QWidget::changeEvent(evento);
}

QString BarraSuperior::textoEstado(const EstadoEditor &editor)
{
    // The order matters: a failed save also leaves the editor dirty, so testing for dirty alone
    // first would show it as still saving. With nothing pending, the last save time is shown, if
    // there is one.
    if (editor.sucio() && editor.errorGuardado())
        return tr("No se pudo guardar");
    if (editor.sucio())
        return tr("Guardando…");
    if (!editor.ultimoGuardado())
        return tr("Sin cambios");
    return tr("Guardado %1").arg(editor.ultimoGuardado()->toString(QStringLiteral("HH:mm")));
}

void BarraSuperior::refrescar()
{
    titulo_->setContenido(editor_.guion()->titulo);
    estado_->setText(textoEstado(editor_));
    // An error counts only while changes are pending, the same condition textoEstado uses, so an
    // old error does not colour a saved status.
    const QString motivo = editor_.sucio() ? editor_.errorGuardado().value_or(QString()) : QString();
    estado_->setToolTip(motivo);
    estado_->setAccessibleDescription(motivo);
    estado_->setProperty("tono", motivo.isEmpty() ? "tenue" : "error");
    // Style sheet rules that depend on a property are not applied again when it changes; polishing
    // the label makes the new tone show.
    estado_->style()->polish(estado_);
    deshacer_->setEnabled(editor_.puedeDeshacer());
    rehacer_->setEnabled(editor_.puedeRehacer());
}
