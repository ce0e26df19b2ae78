/*
 * Offers the tails a balloon can take in a drop-down and passes the chosen one to a callback.
 * mostrar builds the labels and the tail values side by side, so a row of the list is also an
 * index into opciones_, which the handler of a choice reads. The two must change together.
 */
#include "selector_cola.h"

#include "estado/ediciones.h"
#include "filtro_rueda.h"
#include "tema/fuente.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

SelectorCola::SelectorCola(std::function<void(const ColaBocadillo &)> alElegir, QWidget *parent)
    : QWidget(parent)
    , alElegir_(std::move(alElegir))
    , lista_(new QComboBox(this))
{
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(6);
    auto *rotulo = new QLabel(tr("Apuntar a…"), this);
    rotulo->setFont(fuentePx(this, 11.5, QFont::Normal));
    rotulo->setProperty("tono", "tenue");
    rotulo->setBuddy(lista_);
    lista_->setAccessibleName(tr("Apuntar la cola a"));
    lista_->setFont(fuentePx(this, 13, QFont::Normal));
    // A wheel turned to scroll the column must not aim the tail elsewhere.
    FiltroRueda::instalar(lista_);
    lista_->setFocusPolicy(Qt::StrongFocus);
    // activated answers a choice by the user, not setCurrentIndex, so mostrar can set the row
    // without calling alElegir_.
    connect(lista_, &QComboBox::activated, this, [this](int indice) {
        if (indice >= 0 && std::size_t(indice) < opciones_.size())
            alElegir_(opciones_[std::size_t(indice)]);
    });
    columna->addWidget(rotulo);
    columna->addWidget(lista_);
}

void SelectorCola::mostrar(const Panel &panel, const Capa &bocadillo)
{
    // The art's own tail stays at row 0, the row used when the balloon's tail is not found.
    std::vector<ColaBocadillo> opciones{ColaBocadillo{}};
    QStringList nombres{tr("La cola del dibujo")};
    for (const CapaPtr &personaje : ediciones::destinosCola(panel)) {
        opciones.push_back(ColaBocadillo::haciaCapa(personaje->id));
        nombres << (personaje->nombre.isEmpty() ? tr("Personaje") : personaje->nombre);
    }
    opciones.push_back(ColaBocadillo::sinCola());
    nombres << tr("Sin cola");
    if (bocadillo.cola.tipo == ColaBocadillo::Tipo::punto) {
        opciones.push_back(bocadillo.cola);
        nombres << tr("Un punto de la casilla");
    }
    const auto elegida = std::ranges::find(opciones, bocadillo.cola);
    // A character that left the panel: the balloon draws its art's tail, and says so.
    const int actual = elegida == opciones.end() ? 0 : int(elegida - opciones.begin());
    // Labels alone would not tell: two characters may share a name, and a point can move under the
    // same label, so the values are compared too.
    QStringList vistos;
    for (int i = 0; i < lista_->count(); ++i)
        vistos << lista_->itemText(i);
    // Rebuilt only when the entries change: a drag notifies on every step.
    if (vistos != nombres || opciones != opciones_) {
        lista_->clear();
        lista_->addItems(nombres);
        opciones_ = std::move(opciones);
    }
    lista_->setCurrentIndex(actual);
}
