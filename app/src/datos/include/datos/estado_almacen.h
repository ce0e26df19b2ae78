#pragma once

#include <QString>

class Almacen;
class Recursos;

// What the store is fit for at start-up, and what to tell the user about it.
struct EstadoAlmacen
{
    enum class Uso {
        completo, // read and written as usual
        soloLectura, // the storyboards can be shown, nothing can be saved
        ilegible, // not a database, or damaged: nothing can be shown
    };
    Uso uso = Uso::completo;
    // Why nothing can be saved, in words for the user (soloLectura).
    QString motivo;
    // The store's own technical text (soloLectura, ilegible).
    QString detalle;
    // The database file.
    QString ruta;
};

// The start-up's catalog import, a write undone at once, and a read of the
// storyboard table. A store that refuses to be written but still reads opens
// read-only with the catalog it already holds; one that is not a database or is damaged is reported
// unreadable. Any other failure (no data folder, a file that cannot be opened
// or created) is thrown.
EstadoAlmacen importarAlArrancar(Almacen &almacen, const Recursos &recursos);
