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
    int x = area.x();
    int y = area.y();
    int altoLinea = 0;
    for (QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        const QSize tam = item->sizeHint();
        if (x > area.x() && x + tam.width() > area.right() + 1) {
            x = area.x();
            y += altoLinea + espacioV_;
            altoLinea = 0;
        }
        if (colocar)
            item->setGeometry(QRect(QPoint(x, y), tam));
        x += tam.width() + espacioH_;
        altoLinea = std::max(altoLinea, tam.height());
    }
    const QMargins m = contentsMargins();
    return y + altoLinea - rect.y() + m.bottom();
}
