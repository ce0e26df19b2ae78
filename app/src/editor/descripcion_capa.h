#pragma once

#include "datos/cabezas.h"
#include "dominio/capa.h"

#include <QString>

#include "dominio/panel.h"

// What a screen reader says for a layer: its kind, its name, the expression of
// a character or the text of a balloon, whom a balloon's tail points at, and
// where it sits on the panel.
QString descripcionCapa(const Capa &capa, const Panel &panel, const CabezasPorGrupo &cabezas);

// The part of the panel a point falls in, in words: the panel is cut in
// thirds each way ("arriba a la izquierda", "centro", "abajo", ...).
QString posicionEnPalabras(double x, double y);
