#pragma once

#include "datos/estado_almacen.h"

class BaseDatos;
class Recursos;
class QApplication;

// The toolkit's names: they place the per-user data folder, so they come
// before anything asks where the store is.
void nombrarPrograma(QApplication &app);

// The start-up of the application, each step finished before the next: the
// toolkit's own texts in Spanish, then the art pack indexed into the store, which also opens or
// creates the database; this thread prepares the fonts meanwhile, the icon
// font from the resources. Returns what the
// store is fit for (estado_almacen.h); throws any other failure of the store.
EstadoAlmacen prepararArranque(QApplication &app, BaseDatos &baseDatos, const Recursos &recursos);

// Sets an unreadable store aside and runs the import into an empty one in its
// place; throws when the file cannot be moved.
EstadoAlmacen empezarDeNuevo(BaseDatos &baseDatos);
