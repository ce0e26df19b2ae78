/*
 * Paints a line of text from a cached pixmap, found by size, colour, font, pixel ratio and text.
 * The first three form prefijo_, which changeEvent and resizeEvent clear and the next paintEvent
 * builds again; setText leaves it as it is.
 */
#include "texto_valor.h"

#include "tema/pixmap_en_cache.h"

#include <QEvent>
#include <QPainter>

TextoValor::TextoValor(QWidget *parent)
    : QWidget(parent)
{
}

void TextoValor::setText(const QString &texto)
{
    if (texto == texto_)
        return;
    texto_ = texto;
    // Read as a label would be: its text is its name.
    setAccessibleName(texto);
    update();
}

void TextoValor::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange || evento->type() == QEvent::FontChange)
        prefijo_.clear();
    QWidget::changeEvent(evento);
}

void TextoValor::resizeEvent(QResizeEvent *evento)
{
    prefijo_.clear();
    QWidget::resizeEvent(evento);
}

void TextoValor::paintEvent(QPaintEvent *)
{
    const QColor color = palette().color(foregroundRole());
    if (prefijo_.isEmpty())
        prefijo_ = QStringLiteral("valor|%1x%2|%3|%4|").arg(width()).arg(height()).arg(color.rgba()).arg(font().key());
    const qreal razon = devicePixelRatioF();
    // The ratio is added at each paint because no handler here clears the prefix for it. The text
    // comes last, so a bar inside it cannot be taken for a separator.
    const QString clave = prefijo_ + QString::number(razon) + u'|' + texto_;
    QPainter p(this);
    p.drawPixmap(0, 0, pixmapEnCache(clave, size(), razon, [&](QPainter &lienzo) {
                     lienzo.setFont(font());
                     lienzo.setPen(color);
                     lienzo.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, texto_);
                 }));
}
