/*
 * A wrapping layout that balances its lines. distribuir counts the lines the full width needs,
 * searches for the narrowest width that keeps that count and lays the items out in it; colocarEn
 * does each of those passes. heightForWidth and setGeometry both go through distribuir, so the
 * height announced matches the lines placed. The layout owns its items until takeAt gives one up.
 */
#include "fila_envolvente.h"

#include <QWidget>

#include <algorithm>

FilaEnvolvente::FilaEnvolvente(int espacioH, int espacioV, QWidget *parent)
    : QLayout(parent)
    , espacioH_(espacioH)
    , espacioV_(espacioV)
{
    setContentsMargins(0, 0, 0, 0);
}

FilaEnvolvente::~FilaEnvolvente()
{
    for (QLayoutItem *item : items_)
        delete item;
}

void FilaEnvolvente::addItem(QLayoutItem *item)
{
    items_.push_back(item);
}

QLayoutItem *FilaEnvolvente::itemAt(int indice) const
{
    return indice >= 0 && indice < count() ? items_[std::size_t(indice)] : nullptr;
}

QLayoutItem *FilaEnvolvente::takeAt(int indice)
{
    if (indice < 0 || indice >= count())
        return nullptr;
    QLayoutItem *item = items_[std::size_t(indice)];
    items_.erase(items_.begin() + indice);
    return item;
}

int FilaEnvolvente::heightForWidth(int ancho) const
{
    return distribuir(QRect(0, 0, ancho, 0), false);
}

QSize FilaEnvolvente::minimumSize() const
{
    QSize minimo;
    for (const QLayoutItem *item : items_)
        minimo = minimo.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return minimo + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FilaEnvolvente::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    distribuir(rect, true);
}

int FilaEnvolvente::distribuir(const QRect &rect, bool colocar) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    // Wrapped, the lines are evened out: the narrowest width that needs no
    // more lines than the whole one, so no item is left alone on the last line.
    const int lineas = colocarEn(area.topLeft(), area.width(), false).lineas;
    int estrecho = 1;
    int ancho = area.width();
    // Bisection: ancho is a width known to give lineas lines, and estrecho closes in on it from
    // below. Four items of 40 with gaps of 10 in a width of 140 break as 3 + 1; the search ends at
    // 90, which breaks them as 2 + 2.
    while (lineas > 1 && estrecho < ancho) {
        const int medio = (estrecho + ancho) / 2;
        if (colocarEn(area.topLeft(), medio, false).lineas == lineas)
            ancho = medio;
        else
            estrecho = medio + 1;
    }
    // The one pass that may move items; the trials above must pass false.
    const int bajo = colocarEn(area.topLeft(), ancho, colocar).bajo;
    return bajo - rect.y() + contentsMargins().bottom();
}

FilaEnvolvente::Reparto FilaEnvolvente::colocarEn(QPoint origen, int ancho, bool colocar) const
{
    int x = origen.x();
    int y = origen.y();
    int altoLinea = 0;
    int lineas = 1;
    for (QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        const QSize tam = item->sizeHint();
        // An item wider than ancho stays at the start of its line and runs past it, so the search
        // may settle on less than the widest item's width.
        if (x > origen.x() && x + tam.width() > origen.x() + ancho) {
            x = origen.x();
            y += altoLinea + espacioV_;
            altoLinea = 0;
            ++lineas;
        }
        if (colocar)
            item->setGeometry(QRect(QPoint(x, y), tam));
        x += tam.width() + espacioH_;
        altoLinea = std::max(altoLinea, tam.height());
    }
    return {lineas, y + altoLinea};
}
