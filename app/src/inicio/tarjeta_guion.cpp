#include "inicio/tarjeta_guion.h"

#include "datos/marca_tiempo.h"
#include "tema/fuente.h"
#include "inicio/mini_tablero.h"
#include "tema/iconos.h"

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

TarjetaGuion::TarjetaGuion(const Tema &tema, QWidget *parent)
    : QWidget(parent)
    , tema_(tema)
    , mini_(new MiniTablero(tema, this))
    , opciones_(new QToolButton(this))
    , menu_(new QMenu(this))
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    opciones_->setToolTip(QStringLiteral("Opciones"));
    opciones_->setAccessibleName(QStringLiteral("Opciones"));
    opciones_->setAutoRaise(true);
    opciones_->setFixedSize(kBotonOpciones, kBotonOpciones);
    opciones_->setIconSize(QSize(19, 19));
    opciones_->setCursor(Qt::ArrowCursor);
    connect(opciones_, &QToolButton::clicked, this, &TarjetaGuion::_mostrarMenu);
    for (const auto &[texto, valor] : {std::pair{"Renombrar", "renombrar"}, std::pair{"Duplicar", "duplicar"},
                                       std::pair{"Borrar", "borrar"}})
        menu_->addAction(QString::fromUtf8(texto))->setData(QString::fromUtf8(valor));
    connect(menu_, &QMenu::triggered, this, [this](QAction *a) { _elegir(a->data().toString()); });
    setTema(tema);
}

void TarjetaGuion::setResumen(const ResumenProyecto &resumen)
{
    if (resumen == resumen_)
        return;
    const bool mismaMiniatura = resumen.casillas == resumen_.casillas && resumen.fondos == resumen_.fondos;
    resumen_ = resumen;
    if (!mismaMiniatura)
        mini_->setDatos(resumen_.casillas, resumen_.fondos);
    setAccessibleName(resumen_.titulo);
    setAccessibleDescription(_detalle());
    update();
}

void TarjetaGuion::setTema(const Tema &tema)
{
    tema_ = tema;
    mini_->setTema(tema);
    opciones_->setIcon(icono(QStringLiteral("more_horiz"), tema.colores.sobreSuperficieVariante, 19));
    update();
}

QString TarjetaGuion::_fecha(const QString &actualizado)
{
    const QDateTime momento = momentoDeMarca(actualizado);
    if (!momento.isValid())
        return QStringLiteral("sin fecha");
    return momento.toString(QStringLiteral("dd/MM/yyyy · HH:mm"));
}

QString TarjetaGuion::_detalle() const
{
    return QString::number(resumen_.casillas) + QStringLiteral(" casillas · ") + _fecha(resumen_.actualizado);
}

int TarjetaGuion::_altoInferior() const
{
    const int lineas = QFontMetrics(fuentePx(this, kTamTitulo, 700)).height() + kEntreLineas
                       + QFontMetrics(fuentePx(this, kTamDetalle, 400)).height();
    return kVertical + std::max(lineas, kBotonOpciones) + kVertical;
}

void TarjetaGuion::resizeEvent(QResizeEvent *)
{
    const int inferior = _altoInferior();
    const int superior = height() - inferior;
    mini_->setGeometry(kMargenCaja, kMargenCaja, width() - 2 * kMargenCaja, superior - 2 * kMargenCaja);
    opciones_->move(width() - kDerecha - kBotonOpciones, superior + (inferior - kBotonOpciones) / 2);
}

void TarjetaGuion::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Colores &c = tema_.colores;
    const QRectF caja = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath forma;
    forma.addRoundedRect(caja, tema_.tarjeta.radio, tema_.tarjeta.radio);
    p.fillPath(forma, tema_.tarjeta.relleno);

    p.save();
    p.setClipPath(forma);
    const int inferior = _altoInferior();
    const int superior = height() - inferior;
    QColor tinte = c.contenedorSuperficieMaximo;
    tinte.setAlphaF(0.5);
    p.fillRect(QRect(0, 0, width(), superior), tinte);
    // Ink feedback: a light veil of the text colour while hovered, a stronger one while pressed.
    if (pulsada_ || underMouse()) {
        QColor velo = c.sobreSuperficie;
        velo.setAlphaF(pulsada_ ? 0.12 : 0.06);
        p.fillRect(rect(), velo);
    }
    p.restore();

    const int anchoTexto = width() - kIzquierda - kDerecha - kBotonOpciones - 4;
    const QFont fTitulo = fuentePx(this, kTamTitulo, 700);
    const QFont fDetalle = fuentePx(this, kTamDetalle, 400);
    const QFontMetrics mTitulo(fTitulo);
    const QFontMetrics mDetalle(fDetalle);
    const int bloque = mTitulo.height() + kEntreLineas + mDetalle.height();
    const int y = superior + (inferior - bloque) / 2;
    p.setFont(fTitulo);
    p.setPen(c.sobreSuperficie);
    p.drawText(QRect(kIzquierda, y, anchoTexto, mTitulo.height()), Qt::AlignLeft | Qt::AlignVCenter,
               mTitulo.elidedText(resumen_.titulo, Qt::ElideRight, anchoTexto));
    p.setFont(fDetalle);
    p.setPen(c.sobreSuperficieVariante);
    p.drawText(QRect(kIzquierda, y + mTitulo.height() + kEntreLineas, anchoTexto, mDetalle.height()),
               Qt::AlignLeft | Qt::AlignVCenter, mDetalle.elidedText(_detalle(), Qt::ElideRight, anchoTexto));

    p.setPen(QPen(hasFocus() ? c.primario : c.contornoVariante, hasFocus() ? 2 : tema_.tarjeta.borde));
    p.drawPath(forma);
}

bool TarjetaGuion::event(QEvent *evento)
{
    if (evento->type() == QEvent::HoverEnter || evento->type() == QEvent::HoverLeave)
        update();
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

void TarjetaGuion::mouseReleaseEvent(QMouseEvent *evento)
{
    if (evento->button() != Qt::LeftButton || !pulsada_)
        return QWidget::mouseReleaseEvent(evento);
    pulsada_ = false;
    update();
    // A drag (such as pulling the list to refresh it) is not a click.
    const bool click = rect().contains(evento->position().toPoint())
                       && (evento->position().toPoint() - inicioPulsacion_).manhattanLength()
                              < QApplication::startDragDistance();
    if (click)
        emit alAbrir();
}

void TarjetaGuion::keyPressEvent(QKeyEvent *evento)
{
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit alAbrir();
        return;
    default:
        QWidget::keyPressEvent(evento);
    }
}

void TarjetaGuion::contextMenuEvent(QContextMenuEvent *)
{
    _mostrarMenu();
}

void TarjetaGuion::_mostrarMenu()
{
    menu_->popup(opciones_->mapToGlobal(QPoint(0, opciones_->height())));
}

void TarjetaGuion::_elegir(const QString &valor)
{
    if (valor == QLatin1String("renombrar"))
        emit alRenombrar();
    else if (valor == QLatin1String("duplicar"))
        emit alDuplicar();
    else if (valor == QLatin1String("borrar"))
        emit alBorrar();
}
