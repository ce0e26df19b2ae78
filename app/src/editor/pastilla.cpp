#include "editor/pastilla.h"

#include "tema/fuente.h"
#include "tema/iconos.h"

#include <QPainter>
#include <QSignalBlocker>

namespace {

constexpr int kIcono = 16;
constexpr int kHuecoIcono = 6;
constexpr int kFoco = 2;

int margen(int alto)
{
    return alto / 2 + 2;
}

} // namespace

Pastilla::Pastilla(const QString &texto, const QString &nombreIcono, int alto, double tamLetra, QWidget *parent)
    : QAbstractButton(parent)
    , nombreIcono_(nombreIcono)
    , alto_(alto)
    , tamLetra_(tamLetra)
{
    setText(texto);
    setAccessibleName(texto);
    setCheckable(true);
    // A click leaves the keys where they were (the search field, usually);
    // Tab still reaches every choice.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // A click leaves the state alone (nextCheckState); only an outside
    // toggle, an accessibility action, changes it behind the owner's back.
    connect(this, &QAbstractButton::clicked, this, &Pastilla::elegida);
    connect(this, &QAbstractButton::toggled, this, &Pastilla::elegida);
}

void Pastilla::setActual(bool actual)
{
    // Called on every refresh of its owner: an unchanged state repaints nothing.
    if (actual == isChecked())
        return;
    const QSignalBlocker callada(this);
    setChecked(actual);
}

QFont Pastilla::letra(bool negrita) const
{
    return fuentePx(this, tamLetra_, negrita ? QFont::Bold : QFont::Medium);
}

QSize Pastilla::sizeHint() const
{
    // Measured in bold, so that becoming current never moves its neighbours.
    const int texto = QFontMetrics(letra(true)).horizontalAdvance(text());
    const int icono = nombreIcono_.isEmpty() ? 0 : kIcono + kHuecoIcono;
    return {2 * margen(alto_) + icono + texto, alto_};
}

void Pastilla::paintEvent(QPaintEvent *)
{
    const QPalette &pal = palette();
    const bool actual = isChecked();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF caja = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radio = caja.height() / 2;
    QColor fondo = actual ? pal.color(QPalette::Highlight) : pal.color(QPalette::AlternateBase);
    if (!actual && (underMouse() || isDown()))
        fondo = pal.color(QPalette::Midlight);
    p.setPen(Qt::NoPen);
    p.setBrush(fondo);
    p.drawRoundedRect(caja, radio, radio);
    if (hasFocus()) {
        p.setPen(QPen(actual ? pal.color(QPalette::WindowText) : pal.color(QPalette::Highlight), kFoco));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(caja.adjusted(1, 1, -1, -1), radio - 1, radio - 1);
    }

    // Icon and label centred together, whatever the weight of the label.
    const QColor tinta = actual ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::PlaceholderText);
    const QFont f = letra(actual);
    const int anchoTexto = QFontMetrics(f).horizontalAdvance(text());
    const int anchoIcono = nombreIcono_.isEmpty() ? 0 : kIcono + kHuecoIcono;
    int x = (width() - anchoIcono - anchoTexto) / 2;
    if (anchoIcono > 0) {
        icono(nombreIcono_, tinta, kIcono).paint(&p, QRect(x, (height() - kIcono) / 2, kIcono, kIcono));
        x += anchoIcono;
    }
    p.setFont(f);
    p.setPen(tinta);
    p.drawText(QRect(x, 0, anchoTexto + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}
