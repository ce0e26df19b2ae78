/*
 * Shows a short message near the bottom of a window and hides it when a timer runs out. Each
 * window reuses one label, found again among its children, so a new message replaces the text and
 * restarts the time. The label also watches its window's resizes to stay centred.
 */
#include "tema/aviso_transitorio.h"

#include <QAccessible>
#include <QEvent>

namespace {

constexpr int margenInferior = 24;
constexpr int margenLateral = 24;
constexpr int anchoMaximo = 560;

} // namespace

AvisoTransitorio::AvisoTransitorio(QWidget *ventana)
    : QLabel(ventana)
{
    setObjectName(QStringLiteral("avisoTransitorio"));
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    // It only informs: clicks reach the content beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    reloj_.setSingleShot(true);
    connect(&reloj_, &QTimer::timeout, this, &QWidget::hide);
    ventana->installEventFilter(this);
}

AvisoTransitorio *AvisoTransitorio::de(QWidget *widget)
{
    QWidget *ventana = widget ? widget->window() : nullptr;
    // Direct children only, so the notice of a dialog opened from this window is not taken for the
    // window's own.
    return ventana ? ventana->findChild<AvisoTransitorio *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

AvisoTransitorio *AvisoTransitorio::mostrar(QWidget *widget, const QString &texto, int duracionMs)
{
    if (!widget)
        return nullptr;
    AvisoTransitorio *aviso = de(widget);
    if (!aviso)
        aviso = new AvisoTransitorio(widget->window());
    aviso->setText(texto);
    aviso->setAccessibleName(texto);
    aviso->colocar();
    aviso->show();
    aviso->raise();
    aviso->reloj_.start(duracionMs);
    QAccessibleEvent alerta(aviso, QAccessible::Alert);
    QAccessible::updateAccessibility(&alerta);
    return aviso;
}

void AvisoTransitorio::colocar()
{
    // The style sheet's font and padding must be in force before the text is measured.
    ensurePolished();
    const QWidget *ventana = parentWidget();
    const int ancho = std::min(anchoMaximo, ventana->width() - 2 * margenLateral);
    // A wrapping label guesses a narrow width; a short text should stay on one line.
    setWordWrap(false);
    const int natural = sizeHint().width();
    setWordWrap(true);
    // A 400 px window leaves 400 - 48 = 352 at most; one narrower than the margins would give a
    // negative width, hence the floor of 1.
    const int w = std::max(1, std::min(natural, ancho));
    const int h = heightForWidth(w) > 0 ? heightForWidth(w) : sizeHint().height();
    setGeometry((ventana->width() - w) / 2, ventana->height() - margenInferior - h, w, h);
}

bool AvisoTransitorio::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == parentWidget() && evento->type() == QEvent::Resize && isVisible())
        colocar();
    return QLabel::eventFilter(objeto, evento);
}
