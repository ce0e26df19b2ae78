#pragma once

#include "datos/activo.h"
#include "datos/cabezas.h"
#include "dominio/guion.h"

#include <QCoroTask>

#include <vector>

class BaseDatos;

// The sample storyboard "La leyenda del cristal oscuro".

// What the sample is made from, read from the art library in library order.
struct ArteEjemplo
{
    std::vector<Activo> escenas;
    std::vector<Activo> personajes;
    std::vector<Activo> bocadillos;
    std::vector<Activo> objetos;
    CabezasPorGrupo cabezas;
};

// Builds the six panels from the given art; none when there are neither scenes
// nor characters. Pure: new ids, nothing stored.
GuionPtr componerEjemplo(const ArteEjemplo &arte);

// Reads the art library through `db` (scenes, characters, balloons, objects,
// then the heads, one call after the other on the store's worker) and composes
// the sample on the calling thread. Yields none when the library holds neither
// scenes nor characters; the storyboard is not stored. Query errors reach the
// awaiting caller. `db` must outlive the task.
QCoro::Task<GuionPtr> guionDeEjemplo(BaseDatos &db);
