/*
 * Flows its items left to right and starts a new line when the next one would not fit. Measuring
 * and placing share distribuir: heightForWidth runs it without moving anything and setGeometry
 * runs it again to place the items, so both break the lines alike. The items belong to the layout
 * until takeAt hands one over.
 */
#include "editor/fila_ajustable.h"

#include <QWidget>

#include <algorithm>

FilaAjustable::FilaAjustable(int huecoHorizontal, int huecoVertical, QWidget *parent)
    : QLayout(parent)
    , huecoHorizontal_(huecoHorizontal)
    , huecoVertical_(huecoVertical)
{
    setContentsMargins(0, 0, 0, 0);
}

FilaAjustable::~FilaAjustable()
{
    qDeleteAll(items_);
}

void FilaAjustable::addItem(QLayoutItem *item)
{
    items_.append(item);
}

QLayoutItem *FilaAjustable::takeAt(int indice)
{
    return indice >= 0 && indice < items_.size() ? items_.takeAt(indice) : nullptr;
}

int FilaAjustable::heightForWidth(int ancho) const
{
    return distribuir(QRect(0, 0, ancho, 0), false);
}

QSize FilaAjustable::minimumSize() const
{
    QSize tam;
    for (const QLayoutItem *item : items_)
        tam = tam.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return tam + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FilaAjustable::setGeometry(const QRect &caja)
{
    QLayout::setGeometry(caja);
    distribuir(caja, true);
}

int FilaAjustable::distribuir(const QRect &caja, bool colocar) const
{
    const QRect util = caja.marginsRemoved(contentsMargins());
    int x = util.x();
    int y = util.y();
    int altoLinea = 0;
    for (QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        const QSize tam = item->sizeHint();
        // The first item of a line stays there even if too wide, so no empty line appears.
        // QRect::right() is x + width - 1, hence the + 1: in a box 100 wide at 0, an item ending
        // at 100 still fits.
        if (x > util.x() && x + tam.width() > util.right() + 1) {
            x = util.x();
            y += altoLinea + huecoVertical_;
            altoLinea = 0;
        }
        if (colocar)
            item->setGeometry(QRect(QPoint(x, y), tam));
        x += tam.width() + huecoHorizontal_;
        altoLinea = std::max(altoLinea, tam.height());
    }
    return y + altoLinea - caja.y() + contentsMargins().bottom();
}
