#pragma once

#include <QString>

#include <vector>

// One line of the home list: what a card shows without reading the whole document.
struct ResumenProyecto
{
    QString id;
    QString titulo;
    QString actualizado;
    int casillas = 0;
    // Backgrounds of the first panels in order, at most six; empty text for none.
    std::vector<QString> fondos;

    bool operator==(const ResumenProyecto &) const = default;
};
