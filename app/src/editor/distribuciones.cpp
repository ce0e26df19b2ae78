/*
 * Labels a grid layout with its cell count and finds a rows-by-columns pair in the distribuciones
 * table, giving nullopt when no entry matches.
 */
#include "editor/distribuciones.h"

QString Distribucion::etiqueta() const
{
    return QStringLiteral("%1 · %2 casillas").arg(QString::fromUtf16(nombre)).arg(filas * columnas);
}

std::optional<int> indiceDistribucion(int filas, int columnas)
{
    for (std::size_t i = 0; i < distribuciones.size(); ++i) {
        if (distribuciones[i].filas == filas && distribuciones[i].columnas == columnas)
            return int(i);
    }
    return std::nullopt;
}
