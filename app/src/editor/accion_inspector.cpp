/*
 * Sets up the button's look once and remakes its icon whenever the palette changes, since the icon
 * is made with a fixed colour.
 */
#include "accion_inspector.h"

#include "tema/fuente.h"
#include "tema/iconos.h"

#include <QEvent>

namespace {

constexpr int kIcono = 15;
constexpr int kAltoMinimo = 32;

} // namespace

AccionInspector::AccionInspector(QString icono, const QString &etiqueta, bool destructiva, QWidget *parent)
    : QToolButton(parent)
    , icono_(std::move(icono))
    , destructiva_(destructiva)
{
    setText(etiqueta);
    setAccessibleName(etiqueta);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize({kIcono, kIcono});
    setFont(fuentePx(this, 12, QFont::Medium));
    setMinimumHeight(kAltoMinimo);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // The style sheet colours the label by this; the icon follows below.
    setProperty("destructiva", destructiva_);
    // Needs icono_ and destructiva_ already set, as it picks the colour from them.
    setIcono();
}

void AccionInspector::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        setIcono();
    QToolButton::changeEvent(evento);
}

void AccionInspector::setIcono()
{
    // The palette's BrightText role carries the destructive colour; other buttons use the normal
    // text colour.
    const QColor color = palette().color(destructiva_ ? QPalette::BrightText : QPalette::WindowText);
    setIcon(icono(icono_, color, kIcono));
}
