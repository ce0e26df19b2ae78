#pragma once

#include "dominio/cola_bocadillo.h"
#include "dominio/panel.h"

#include <QWidget>

#include <functional>
#include <vector>

class QComboBox;

// The caption "Apuntar a…" and a drop-down of where a balloon's tail goes:
// the art's own tail, each character of the panel by name, or no tail. A
// tail aimed at a point by its handle shows as such while it lasts.
class SelectorCola : public QWidget
{
    Q_OBJECT

public:
    explicit SelectorCola(std::function<void(const ColaBocadillo &)> alElegir, QWidget *parent = nullptr);

    // The entries of this panel, the balloon's own tail chosen among them.
    void mostrar(const Panel &panel, const Capa &bocadillo);
    QComboBox *lista() const { return lista_; }

private:
    std::function<void(const ColaBocadillo &)> alElegir_;
    QComboBox *lista_;
    std::vector<ColaBocadillo> opciones_;
};
