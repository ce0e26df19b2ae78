#pragma once

#include "datos/cabezas.h"
#include "dominio/panel.h"

#include <QString>

#include <map>

// What the art library says about a document's pieces beyond what the
// document holds: the expressions of the heads and the names of the scenes.
struct ArteConocido
{
    CabezasPorGrupo cabezas{};
    // Scene name by the path of its picture.
    std::map<QString, QString> escenas{};
};

// What a screen reader says for a layer: its kind, its name, the expression of
// a character or the text of a balloon, whom a balloon's tail points at, and
// where it sits on the panel.
QString descripcionCapa(const Capa &capa, const Panel &panel, const CabezasPorGrupo &cabezas);

// The part of the panel a point falls in, in words: the panel is cut in
// thirds each way ("arriba a la izquierda", "centro", "abajo", ...).
QString posicionEnPalabras(double x, double y);

// What a reader hears for a whole panel: its place on the board, the scene
// behind it and its layers from the bottom up ("Casilla 3 de 6: vacía" when
// it shows nothing).
QString descripcionCasilla(const Panel &panel, int indice, int total, const ArteConocido &arte);
