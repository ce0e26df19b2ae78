#pragma once

class BaseDatos;
class QApplication;

// The start-up of the application, each step finished before the next: the
// toolkit's names (they place the per-user data folder), then the art pack
// indexed into the store, which also opens or creates the database; this
// thread prepares the fonts meanwhile. The resources root is the "data" folder
// beside the executable. Throws what the store raised.
void prepararArranque(QApplication &app, BaseDatos &baseDatos);
