#include "editor/recorrido_tab.h"

#include <QApplication>
#include <QScrollArea>

#include <algorithm>

namespace {

// A widget that takes the focus itself when Tab reaches it. One that hands
// its focus to another is passed by: the other is a stop of its own.
bool esParada(const QWidget *w, const QWidget *ventana)
{
    return !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(ventana);
}

// The scroll areas around the new focus bring it into view, as they do when
// the toolkit moves the focus inside them.
void mostrarEnAreas(QWidget *w)
{
    for (QWidget *padre = w->parentWidget(); padre; padre = padre->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(padre); area && area->widget() && area->widget()->isAncestorOf(w))
            area->ensureWidgetVisible(w);
    }
}

} // namespace

void RecorridoTab::setColumnas(std::vector<QWidget *> columnas)
{
    columnas_.assign(columnas.begin(), columnas.end());
}

std::vector<QWidget *> RecorridoTab::paradas() const
{
    std::vector<QWidget *> lista;
    for (const QPointer<QWidget> &columna : columnas_) {
        if (!columna || !columna->isVisible())
            continue;
        QWidget *w = columna;
        do {
            if (columna->isAncestorOf(w) && esParada(w, columna->window()))
                lista.push_back(w);
            w = w->nextInFocusChain();
        } while (w != columna);
    }
    return lista;
}

bool RecorridoTab::mover(bool adelante) const
{
    const std::vector<QWidget *> lista = paradas();
    if (lista.empty())
        return false;
    const auto n = std::ptrdiff_t(lista.size());
    const auto actual = std::ranges::find(lista, QApplication::focusWidget()) - lista.begin();
    // From outside every column, Tab starts at the first stop and Shift+Tab at the last.
    const std::ptrdiff_t destino = actual == n ? (adelante ? 0 : n - 1) : (actual + (adelante ? 1 : n - 1)) % n;
    QWidget *siguiente = lista[std::size_t(destino)];
    siguiente->setFocus(adelante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    mostrarEnAreas(siguiente);
    return true;
}
