/*
 * Shows the board's panels one at a time in a full-screen window, moved by keys, clicks or a
 * timer. Every change of panel goes through ir(), which replaces the canvas, sets the time the
 * panel has left, restarts the fading number and announces the panel to accessibility tools.
 * Playback arms one single-shot timer per panel, while a faster tick only repaints the progress
 * line. Painting works from the same index, remaining time and clocks that the timers and keys
 * change.
 */
#include "editor/presentacion.h"

#include "editor/lienzo_panel.h"
#include "estado/descripcion_capa.h"
#include "estado/estado_editor.h"
#include "tema/fuente.h"
#include "tema/tabla_acciones.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTicMs = 33;
constexpr int kFundidoPasoMs = 40;
constexpr double kLetraNota = 18;
constexpr double kLetraNumero = 15;
const QColor kTextoNota(0xE8, 0xEA, 0xEE);

} // namespace

// The canvas size is worked out by dividing and multiplying by the aspect ratio, so one that is
// zero, negative or not finite gives way to 4:3.
Presentacion::Presentacion(EstadoEditor &editor, RenderizadorSvg &svg, double forma, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , editor_(editor)
    , svg_(svg)
    , forma_(std::isfinite(forma) && forma > 0 ? forma : 4.0 / 3.0)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // paintEvent fills the whole widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(tr("Presentación"));
    setCursor(Qt::BlankCursor);
    // Panels last different times, so the timer is armed anew for each one instead of repeating.
    paso_.setSingleShot(true);
    connect(&paso_, &QTimer::timeout, this, [this] {
        if (actual_ + 1 < total()) {
            ir(actual_ + 1);
            return;
        }
        // The last panel stays: the sequence is over, not started again.
        reproduciendo_ = false;
        restanteMs_ = 0;
        tic_.stop();
        update(zonaAvance());
    });
    tic_.setInterval(kTicMs);
    connect(&tic_, &QTimer::timeout, this, [this] { update(zonaAvance()); });
    fundido_.setInterval(kFundidoPasoMs);
    connect(&fundido_, &QTimer::timeout, this, [this] {
        if (opacidadNumero() <= 0)
            fundido_.stop();
        // Repainted after the stop as well: that last pass wipes the number off the strip.
        update(0, 0, width(), kMargen * 2);
    });
    // A board changed behind the presentation (an autosave does not change
    // it, but a restored version could) may have fewer panels.
    connect(&editor_, &EstadoEditor::cambiado, this, [this] {
        if (actual_ >= total())
            ir(total() - 1);
    });
}

Presentacion *Presentacion::abrir(EstadoEditor &editor, RenderizadorSvg &svg, double forma, QWidget *desde, int inicio)
{
    // Owned by `desde`, not by its window: the editor state it reads goes
    // with the page, and so must the presentation.
    QWidget *ventana = desde->window();
    // Deletes itself on closing, so the returned pointer is not to be kept beyond that.
    auto *presentacion = new Presentacion(editor, svg, forma, desde);
    // Taken before the new window claims the focus; closeEvent gives it back.
    presentacion->focoAnterior_ = QApplication::focusWidget();
    QScreen *pantalla = ventana->screen();
    presentacion->setGeometry(pantalla->geometry());
    // Creates the native window early: without it windowHandle() is null and the screen could not
    // be set before showing.
    presentacion->create();
    presentacion->windowHandle()->setScreen(pantalla);
    presentacion->ir(inicio);
    presentacion->showFullScreen();
    presentacion->activateWindow();
    presentacion->setFocus(Qt::ActiveWindowFocusReason);
    return presentacion;
}

int Presentacion::total() const
{
    return int(editor_.guion()->paneles.size());
}

QRect Presentacion::marcoPanel() const
{
    // The strip for the note is kept free even when a panel has none, so the canvas does not
    // change size from one panel to the next.
    const QRect zona = rect().adjusted(kMargen, kMargen, -kMargen, -kMargen - (notas_ ? kAltoNota : 0));
    if (zona.isEmpty())
        return {};
    int ancho = zona.width();
    int alto = int(std::lround(ancho / forma_));
    // Fits by width first, then by height. In a free area of 1600 by 900 at 4:3, the full width
    // would need 1200 of height, so the canvas becomes 1200 by 900 with 200 left on each side.
    if (alto > zona.height()) {
        alto = zona.height();
        ancho = int(std::lround(alto * forma_));
    }
    return {zona.left() + (zona.width() - ancho) / 2, zona.top() + (zona.height() - alto) / 2, ancho, alto};
}

QRect Presentacion::zonaNota() const
{
    const QRect panel = marcoPanel();
    return {kMargen, panel.bottom() + 1 + kMargen / 2, width() - 2 * kMargen, kAltoNota};
}

QRect Presentacion::zonaAvance() const
{
    return {0, height() - kGrosorAvance, width(), kGrosorAvance};
}

void Presentacion::ir(int indice)
{
    indice = std::clamp(indice, 0, std::max(0, total() - 1));
    // Going past either end changes nothing, so a click on the last panel does not restart its
    // time. The first call has no canvas yet and must go through, whatever the index.
    if (indice == actual_ && lienzo_)
        return;
    actual_ = indice;
    mostrarPanel();
    // Set while paused too, so that a later play gives the panel its full time: 2.5 seconds become
    // 2500 ms.
    restanteMs_ = std::lround(editor_.guion()->paneles.at(std::size_t(actual_))->segundos() * 1000);
    if (reproduciendo_)
        programarPaso();
    numero_.start();
    fundido_.start();
    anunciar();
    update(zonaDePaso());
}

QRegion Presentacion::zonaDePaso() const
{
    return QRegion(marcoPanel()) + QRect(0, 0, width(), kMargen * 2) + zonaNota() + zonaAvance();
}

void Presentacion::mostrarPanel()
{
    // A canvas of its own that takes no input: the presentation only reads.
    delete lienzo_;
    lienzo_ = new LienzoPanel(editor_, svg_, actual_, false, this);
    lienzo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lienzo_->setFocusPolicy(Qt::NoFocus);
    lienzo_->setAcceptDrops(false);
    lienzo_->viewport()->setAcceptDrops(false);
    lienzo_->setGeometry(marcoPanel());
    lienzo_->show();
}

void Presentacion::siguiente()
{
    ir(actual_ + 1);
}

void Presentacion::anterior()
{
    ir(actual_ - 1);
}

void Presentacion::programarPaso()
{
    // restanteMs_ stays fixed while playing; what is really left is that value minus the time on
    // this clock, so both timers and clock start together.
    enPanel_.start();
    paso_.start(int(restanteMs_));
    tic_.start();
}

void Presentacion::alternarReproduccion()
{
    if (reproduciendo_) {
        // Pausing folds the time spent into the remainder: 3000 ms paused after 1200 leaves 1800,
        // and the next play arms the timer with those 1800.
        restanteMs_ = std::max<qint64>(0, restanteMs_ - enPanel_.elapsed());
        paso_.stop();
        tic_.stop();
        reproduciendo_ = false;
    } else {
        reproduciendo_ = true;
        // Nothing is left once the last panel has run out, so playing again gives it its whole
        // time.
        if (restanteMs_ <= 0)
            restanteMs_ = std::lround(editor_.guion()->paneles.at(std::size_t(actual_))->segundos() * 1000);
        programarPaso();
    }
    update(zonaAvance());
}

void Presentacion::alternarNotas()
{
    // The height of the note strip enters marcoPanel(), so the canvas is placed again and
    // everything around it repainted.
    notas_ = !notas_;
    if (lienzo_)
        lienzo_->setGeometry(marcoPanel());
    update();
}

void Presentacion::anunciar()
{
    const Panel &panel = *editor_.guion()->paneles.at(std::size_t(actual_));
    QStringList partes;
    for (const CapaPtr &capa : LienzoPanel::capasApiladas(panel))
        partes << descripcionCapa(*capa, panel, editor_.mapaCabezas());
    if (partes.isEmpty())
        partes << tr("Casilla vacía");
    if (!panel.nota.isEmpty())
        partes << tr("Nota: %1").arg(panel.nota);
    setAccessibleName(tr("Casilla %1 de %2").arg(actual_ + 1).arg(total()));
    setAccessibleDescription(partes.join(QStringLiteral(". ")));
    // The name and description above are kept current regardless; only the events are spared when
    // no accessibility tool listens.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent nombre(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nombre);
    QAccessibleEvent descripcion(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&descripcion);
    // Read out as the focus arriving anew: readers speak a focused
    // object's name and description, not a change of them.
    if (hasFocus()) {
        QAccessibleEvent foco(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&foco);
    }
}

double Presentacion::opacidadNumero() const
{
    // Fully opaque at first, then falling evenly to 0 over kFundidoMs; halfway through the fade it
    // is 0.5, painted at 0.4 after the 0.8 factor.
    const qint64 t = numero_.isValid() ? numero_.elapsed() : 0;
    if (t < kNumeroVisibleMs)
        return 1;
    return std::max(0.0, 1 - double(t - kNumeroVisibleMs) / kFundidoMs);
}

void Presentacion::keyPressEvent(QKeyEvent *evento)
{
    const std::optional<Accion> accion = TablaAcciones::accionDe(Ambito::presentacion, *evento);
    if (accion && hacer(*accion))
        evento->accept();
    else
        QWidget::keyPressEvent(evento);
}

bool Presentacion::hacer(Accion accion)
{
    switch (accion) {
    case Accion::casillaSiguiente: siguiente(); return true;
    case Accion::casillaAnterior: anterior(); return true;
    case Accion::primeraCasilla: ir(0); return true;
    case Accion::ultimaCasilla: ir(total() - 1); return true;
    case Accion::reproducir: alternarReproduccion(); return true;
    case Accion::notas: alternarNotas(); return true;
    case Accion::volverAlEditor: close(); return true;
    default: return false;
    }
}

void Presentacion::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() == Qt::LeftButton)
        siguiente();
}

void Presentacion::resizeEvent(QResizeEvent *)
{
    if (lienzo_)
        lienzo_->setGeometry(marcoPanel());
}

void Presentacion::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kFondo);
    const Panel &panel = *editor_.guion()->paneles.at(std::size_t(actual_));
    if (notas_ && !panel.nota.isEmpty()) {
        p.setFont(fuentePx(this, kLetraNota, QFont::Normal));
        p.setPen(kTextoNota);
        p.drawText(zonaNota(), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, panel.nota);
    }
    if (const double opacidad = opacidadNumero(); opacidad > 0) {
        p.setOpacity(opacidad * 0.8);
        p.setFont(fuentePx(this, kLetraNumero, QFont::Medium));
        p.setPen(kTextoNota);
        p.drawText(rect().adjusted(kMargen, kMargen / 2, -kMargen, 0), Qt::AlignRight | Qt::AlignTop,
                   QStringLiteral("%1 / %2").arg(actual_ + 1).arg(total()));
        p.setOpacity(1);
    }
    if (reproduciendo_) {
        const double completo = editor_.guion()->paneles.at(std::size_t(actual_))->segundos() * 1000;
        // Measured against the panel's full time, so a resumed line carries on from where it
        // stopped: 1800 of 3000 ms draws 0.6 of the width. The clamp covers a timer that fires
        // late.
        const double queda = std::clamp((restanteMs_ - enPanel_.elapsed()) / completo, 0.0, 1.0);
        const QRect linea = zonaAvance();
        // The accent of the selection: the focus colour is chosen against
        // paper and is lost on the dark backdrop.
        p.fillRect(QRect(linea.topLeft(), QSize(int(linea.width() * queda), linea.height())),
                   LienzoPanel::kColorSeleccion);
    }
}

void Presentacion::closeEvent(QCloseEvent *evento)
{
    if (focoAnterior_) {
        // The window is activated first, since a widget gets the keyboard only in the active
        // window.
        focoAnterior_->activateWindow();
        focoAnterior_->setFocus(Qt::OtherFocusReason);
    }
    QWidget::closeEvent(evento);
}
