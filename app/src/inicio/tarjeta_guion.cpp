/*
 * Draws one card and turns mouse, keyboard and menu input into signals, leaving the actions
 * themselves to whoever listens. setResumen stores the summary, passes the miniature its data and
 * refreshes the cached detail line and the accessible name. Painting copies a shared frame from
 * the pixmap cache and writes two lines of text over it. Layout, text and frame all split the card
 * at the height altoInferior gives, so they must keep using that one method. Menu choices travel
 * as short fixed words from the constructor to elegir.
 */
#include "inicio/tarjeta_guion.h"

#include "datos/marca_tiempo.h"
#include "piezas/mini_tablero.h"
#include "tema/aplicar_tema.h"
#include "tema/fuente.h"
#include "tema/iconos.h"
#include "tema/pixmap_en_cache.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {
constexpr int kMargenCaja = 14;
constexpr int kIzquierda = 14;
constexpr int kDerecha = 6;
constexpr int kVertical = 10;
constexpr int kEntreLineas = 2;
constexpr int kTamTitulo = 14;
constexpr int kTamDetalle = 11;
constexpr int kBotonOpciones = 36;
} // namespace

// The theme is kept rather than told from the palette on every paint: a
// scrolling grid paints many cards a frame.
TarjetaGuion::TarjetaGuion(RenderizadorSvg &svg, QWidget *parent)
    : QWidget(parent)
    , tema_(temaDePaleta(palette()))
    , mini_(new MiniTablero(svg, this))
    , opciones_(new QToolButton(this))
    , menu_(new QMenu(this))
    , letras_(letras())
{
    // A first summary equal to the empty one makes setResumen return early, so the detail line has
    // to be filled in here already.
    detalle_ = detalle();
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt sends no HoverEnter or HoverLeave, and event would not repaint the
    // card as the pointer comes and goes.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    opciones_->setToolTip(tr("Opciones"));
    opciones_->setAccessibleName(tr("Opciones"));
    opciones_->setAutoRaise(true);
    opciones_->setFixedSize(kBotonOpciones, kBotonOpciones);
    opciones_->setIconSize(QSize(19, 19));
    opciones_->setCursor(Qt::ArrowCursor);
    connect(opciones_, &QToolButton::clicked, this, &TarjetaGuion::mostrarMenu);
    // Only the text is translated. The second word of each pair is kept as the action's data and
    // compared in elegir, so the two places must change together.
    for (const auto &[texto, valor] :
         {std::pair{QT_TR_NOOP("Renombrar"), "renombrar"}, std::pair{QT_TR_NOOP("Duplicar"), "duplicar"},
          std::pair{QT_TR_NOOP("Borrar"), "borrar"}})
        menu_->addAction(tr(texto))->setData(QString::fromUtf8(valor));
    connect(menu_, &QMenu::triggered, this, [this](QAction *a) { elegir(a->data().toString()); });
    setIconoOpciones();
}

void TarjetaGuion::setResumen(const ResumenProyecto &resumen)
{
    if (resumen == resumen_) {
        // A card taken back from the spare ones lost its name, not its drawing.
        nombrar();
        return;
    }
    // Compared before resumen_ is overwritten. A new title or date alone leaves the miniature as
    // it is.
    const bool mismaMiniatura = resumen.casillas == resumen_.casillas && resumen.fondos == resumen_.fondos;
    resumen_ = resumen;
    detalle_ = detalle();
    if (!mismaMiniatura)
        mini_->setDatos(resumen_.casillas, resumen_.fondos);
    nombrar();
    update();
}

void TarjetaGuion::nombrar()
{
    const QString nombre = resumen_.titulo + QStringLiteral(", ") + detalle();
    if (nombre != accessibleName())
        setAccessibleName(nombre);
}

void TarjetaGuion::setIconoOpciones()
{
    opciones_->setIcon(icono(QStringLiteral("more_horiz"), tema_.colores.sobreSuperficieVariante, 19));
}

void TarjetaGuion::changeEvent(QEvent *evento)
{
    // The icon is made with a theme colour, so it has to be made again. The frame needs no such
    // step, because marco has the colours in its cache key.
    if (evento->type() == QEvent::PaletteChange && seguirPaleta(tema_, palette())) {
        setIconoOpciones();
        update();
    }
    QWidget::changeEvent(evento);
}

QString TarjetaGuion::_fecha(const QString &actualizado)
{
    const QDateTime momento = momentoDeMarca(actualizado);
    if (!momento.isValid())
        return tr("sin fecha");
    return momento.toString(QStringLiteral("dd/MM/yyyy · HH:mm"));
}

QString TarjetaGuion::detalle() const
{
    return tr("%1 casillas · %2").arg(QString::number(resumen_.casillas), _fecha(resumen_.actualizado));
}

// The lower strip holds the text and the options button, so the taller of the two decides. Lines
// of 17 and 14 pixels take 33 with their gap, less than the button's 36, and the strip is 36 + 20
// = 56; lines of 24 and 18 take 44 and make it 64.
int TarjetaGuion::altoInferior() const
{
    const int lineas = letras_.mTitulo.height() + kEntreLineas + letras_.mDetalle.height();
    return kVertical + std::max(lineas, kBotonOpciones) + kVertical;
}

// Fonts and their metrics are built together and kept in letras_, since each paint and layout
// measures with them. A FontChange event builds them again.
TarjetaGuion::Letras TarjetaGuion::letras() const
{
    const QFont titulo = fuentePx(this, kTamTitulo, 700);
    const QFont detalle = fuentePx(this, kTamDetalle, 400);
    return {titulo, detalle, QFontMetrics(titulo), QFontMetrics(detalle)};
}

void TarjetaGuion::resizeEvent(QResizeEvent *)
{
    const int inferior = altoInferior();
    // On a card 208 high with a strip of 56, the upper part is 152: the miniature gets 152 - 28 =
    // 124 pixels of height, and the button sits at 152 + 10 = 162.
    const int superior = height() - inferior;
    mini_->setGeometry(kMargenCaja, kMargenCaja, width() - 2 * kMargenCaja, superior - 2 * kMargenCaja);
    opciones_->move(width() - kDerecha - kBotonOpciones, superior + (inferior - kBotonOpciones) / 2);
}

// The frame of a card (fill, tint, veil and border) looks the same on every
// card of one size and state, so it is drawn once and copied; only the two
// lines of text are drawn per card. The text stays clear of the border.
void TarjetaGuion::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawPixmap(0, 0, marco());

    const Colores &c = tema_.colores;
    const int inferior = altoInferior();
    const int superior = height() - inferior;
    // The text ends 4 pixels before the button: a card 300 wide leaves 300 - 14 - 6 - 36 - 4 =
    // 240. Longer text is cut with an ellipsis.
    const int anchoTexto = width() - kIzquierda - kDerecha - kBotonOpciones - 4;
    const QFontMetrics &mTitulo = letras_.mTitulo;
    const QFontMetrics &mDetalle = letras_.mDetalle;
    const int bloque = mTitulo.height() + kEntreLineas + mDetalle.height();
    const int y = superior + (inferior - bloque) / 2;
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(letras_.titulo);
    p.setPen(c.sobreSuperficie);
    p.drawText(QRect(kIzquierda, y, anchoTexto, mTitulo.height()), Qt::AlignLeft | Qt::AlignVCenter,
               mTitulo.elidedText(resumen_.titulo, Qt::ElideRight, anchoTexto));
    p.setFont(letras_.detalle);
    p.setPen(c.sobreSuperficieVariante);
    p.drawText(QRect(kIzquierda, y + mTitulo.height() + kEntreLineas, anchoTexto, mDetalle.height()),
               Qt::AlignLeft | Qt::AlignVCenter, mDetalle.elidedText(detalle_, Qt::ElideRight, anchoTexto));
}

// The key has to name whatever the drawing below depends on: size, pixel ratio, strip height,
// state, colours, radius and border. Anything new that is drawn from other data must join it, or
// cards would copy a frame made for a different look. Veil and focus share one number, veil * 2 +
// focus, so hovered with focus is 3 and pressed with focus is 5, and no two states meet.
QPixmap TarjetaGuion::marco() const
{
    const Colores &c = tema_.colores;
    const qreal razon = devicePixelRatioF();
    const int velo = pulsada_ ? 2 : underMouse() ? 1 : 0;
    const QString clave = QStringLiteral("tarjeta|%1x%2@%3|%4|%5|%6|%7|%8|%9")
                              .arg(width())
                              .arg(height())
                              .arg(razon)
                              .arg(altoInferior())
                              .arg(velo * 2 + (hasFocus() ? 1 : 0))
                              .arg(tema_.tarjeta.relleno.rgba())
                              .arg(c.contenedorSuperficieMaximo.rgba())
                              .arg(c.sobreSuperficie.rgba())
                              .arg(QStringLiteral("%1|%2|%3|%4")
                                       .arg(c.primario.rgba())
                                       .arg(c.contornoVariante.rgba())
                                       .arg(tema_.tarjeta.radio)
                                       .arg(tema_.tarjeta.borde));
    return pixmapEnCache(clave, size(), razon, [&](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel inwards puts the centre of a one-pixel line in the middle of the pixels,
        // which keeps the straight edges sharp.
        const QRectF caja = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath forma;
        forma.addRoundedRect(caja, tema_.tarjeta.radio, tema_.tarjeta.radio);
        p.fillPath(forma, tema_.tarjeta.relleno);

        // The clip keeps the tint and the veil inside the rounded corners. It is lifted before the
        // border is drawn, because it would cut off the outer half of that line.
        p.save();
        p.setClipPath(forma);
        QColor tinte = c.contenedorSuperficieMaximo;
        tinte.setAlphaF(0.5);
        p.fillRect(QRect(0, 0, width(), height() - altoInferior()), tinte);
        // Ink feedback: a light veil of the text colour while hovered, a stronger one while pressed.
        if (velo > 0) {
            QColor capa = c.sobreSuperficie;
            capa.setAlphaF(velo == 2 ? 0.12 : 0.06);
            p.fillRect(rect(), capa);
        }
        p.restore();

        p.setPen(QPen(hasFocus() ? c.primario : c.contornoVariante, hasFocus() ? 2 : tema_.tarjeta.borde));
        p.drawPath(forma);
    });
}

bool TarjetaGuion::event(QEvent *evento)
{
    if (evento->type() == QEvent::HoverEnter || evento->type() == QEvent::HoverLeave)
        update();
    else if (evento->type() == QEvent::FontChange)
        letras_ = letras();
    return QWidget::event(evento);
}

void TarjetaGuion::mousePressEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(evento);
    pulsada_ = true;
    inicioPulsacion_ = evento->position().toPoint();
    update();
}

// Only a release that follows a left press on this card counts. It opens the card when it lands
// inside and the sum of the horizontal and vertical distance from the press is below Qt's drag
// distance: with a limit of 10, a move of 6 across and 5 down is 11 and opens nothing.
void TarjetaGuion::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton || !pulsada_)
        return QWidget::mouseReleaseEvent(evento);
    pulsada_ = false;
    update();
    // A drag (such as pulling the list to refresh it) is not a click.
    const bool click = rect().contains(evento->position().toPoint())
        && (evento->position().toPoint() - inicioPulsacion_).manhattanLength() < QApplication::startDragDistance();
    if (click)
        emit alAbrir();
}

void TarjetaGuion::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: emit alAbrir(); return;
    case Qt::Key_F10:
        // Shift has to be the only modifier; other combinations with F10 go on to the base class.
        if (evento->modifiers() == Qt::ShiftModifier) {
            mostrarMenu();
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(evento);
}

void TarjetaGuion::contextMenuEvent(QContextMenuEvent *)
{
    mostrarMenu();
}

// popup returns at once, and the choice arrives later through the menu's triggered signal. The
// menu opens under the options button even when a key or a right click asked for it.
void TarjetaGuion::mostrarMenu()
{
    menu_->popup(opciones_->mapToGlobal(QPoint(0, opciones_->height())));
}

// A word that matches none of these emits nothing.
void TarjetaGuion::elegir(const QString &valor)
{
    if (valor == QLatin1String("renombrar"))
        emit alRenombrar();
    else if (valor == QLatin1String("duplicar"))
        emit alDuplicar();
    else if (valor == QLatin1String("borrar"))
        emit alBorrar();
}
