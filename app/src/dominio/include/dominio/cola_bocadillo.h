#pragma once

#include "dominio/json.h"

#include <QString>

class EscritorJson;

// Where a balloon's tail points. A balloon made from the library keeps the
// tail its art draws; the user may aim it at a point of the panel, at a
// character (its head, wherever the character goes) or take it away.
struct ColaBocadillo
{
    enum class Tipo : quint8 {
        dibujo, // the art's own tail
        punto, // the tip at (x, y), fractions of the panel
        capa, // the tip at the head of the layer capaId
        ninguna, // no tail at all
    };

    Tipo tipo = Tipo::dibujo;
    double x = 0;
    double y = 0;
    QString capaId{};

    static ColaBocadillo haciaPunto(double x, double y);
    static ColaBocadillo haciaCapa(QString id);
    static ColaBocadillo sinCola();

    bool finita() const;
    // Its keys, after a layer's own; nothing at all for the art's tail, so that
    // a layer that never had another is stored as it always was.
    void escribir(EscritorJson &escritor) const;
    // Missing keys give the art's tail; a point is brought inside the panel.
    static ColaBocadillo fromJson(const ObjetoJson &capa);

    bool operator==(const ColaBocadillo &) const = default;
};
