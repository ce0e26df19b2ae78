/*
 * Puts a panel and its layers into words, for a reader who cannot see the drawing.
 * descripcionCasilla() names the background and then joins one descripcionCapa() per layer; each
 * of those gathers kind and name, expression, text, tail and position, and leaves out the parts
 * that come back empty. Tails are resolved through ediciones, so the words follow the same rules
 * as the rest of the editor.
 */
#include "estado/descripcion_capa.h"

#include "estado/ediciones.h"
#include "estado/estado_editor.h"
#include "recursos/ruta_usuario.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

QString tipoEnPalabras(TipoCapa tipo)
{
    switch (tipo) {
    case TipoCapa::personaje: return QStringLiteral("Personaje");
    case TipoCapa::bocadillo: return QStringLiteral("Bocadillo");
    case TipoCapa::texto: return QStringLiteral("Texto");
    // Leaves the switch for the return below, which also serves a value outside the enumeration.
    case TipoCapa::objeto: break;
    }
    return QStringLiteral("Objeto");
}

// The expression whose head the layer wears; the head file's own name when
// the library no longer lists it.
QString expresionDe(const Capa &capa, const CabezasPorGrupo &cabezas)
{
    if (!capa.rutaCabeza || capa.rutaCabeza->isEmpty())
        return {};
    const QString grupo = EstadoEditor::grupoDe(capa);
    for (const auto &[nombre, expresiones] : cabezas) {
        if (nombre != grupo)
            continue;
        for (const auto &[expresion, ruta] : expresiones)
            if (ruta == *capa.rutaCabeza)
                return expresion;
    }
    return QFileInfo(*capa.rutaCabeza).completeBaseName();
}

// A scene the library no longer lists is named by its file; an imported
// picture's file name is its hash, which says nothing to a listener.
QString nombreEscena(const QString &ruta, const std::map<QString, QString> &escenas)
{
    const auto it = escenas.find(ruta);
    if (it != escenas.end())
        return it->second;
    return ruta_usuario::es(ruta) ? QStringLiteral("foto de fondo") : QFileInfo(ruta).completeBaseName();
}

// Returns an empty string when there is nothing to say: a tail that is part of the drawing, a
// point outside the panel or a target layer that is gone.
QString colaEnPalabras(const Capa &capa, const Panel &panel)
{
    switch (capa.cola.tipo) {
    case ColaBocadillo::Tipo::dibujo: return {};
    case ColaBocadillo::Tipo::ninguna: return QStringLiteral("sin cola");
    case ColaBocadillo::Tipo::punto:
        return ediciones::puntaCola(panel, capa)
            ? QStringLiteral("cola hacia un punto (%1)").arg(posicionEnPalabras(capa.cola.x, capa.cola.y))
            : QString();
    case ColaBocadillo::Tipo::capa: break;
    }
    const CapaPtr personaje = ediciones::capaDeCola(panel, capa);
    if (!personaje)
        return {};
    return QStringLiteral("apunta a %1")
        .arg(personaje->nombre.isEmpty() ? tipoEnPalabras(personaje->tipo).toLower() : personaje->nombre);
}

} // namespace

// Splits the panel into thirds on each axis. A point at (0.5, 0.9) falls in column 1 and row 2,
// "abajo"; exactly 1/3 already counts as the middle, and values outside 0 to 1 fall in the outer
// thirds.
QString posicionEnPalabras(double x, double y)
{
    const int columna = x < 1.0 / 3 ? 0 : (x < 2.0 / 3 ? 1 : 2);
    const int fila = y < 1.0 / 3 ? 0 : (y < 2.0 / 3 ? 1 : 2);
    static const char *const palabras[3][3] = {
        {"arriba a la izquierda", "arriba", "arriba a la derecha"},
        {"a la izquierda", "centro", "a la derecha"},
        {"abajo a la izquierda", "abajo", "abajo a la derecha"},
    };
    return QString::fromUtf8(palabras[fila][columna]);
}

QString descripcionCapa(const Capa &capa, const Panel &panel, const CabezasPorGrupo &cabezas)
{
    // A piece named after its kind ("Bocadillo redondo") says the kind itself.
    const QString tipo = tipoEnPalabras(capa.tipo);
    // A character called "Ana" reads "Personaje Ana", and one without a name just "Personaje".
    QStringList partes{capa.nombre.startsWith(tipo, Qt::CaseInsensitive) ? capa.nombre
                           : capa.nombre.isEmpty()                       ? tipo
                                                                         : tipo + QLatin1Char(' ') + capa.nombre};
    if (capa.tipo == TipoCapa::personaje) {
        if (const QString expresion = expresionDe(capa, cabezas); !expresion.isEmpty())
            partes << expresion;
    }
    // Line breaks and runs of spaces become single spaces, so text of blanks alone counts as
    // empty.
    const QString texto = capa.texto.simplified();
    if (!texto.isEmpty())
        partes << QStringLiteral("«%1»").arg(texto);
    if (const QString cola = colaEnPalabras(capa, panel); !cola.isEmpty())
        partes << cola;
    partes << posicionEnPalabras(capa.x, capa.y);
    return partes.join(QStringLiteral(", "));
}

QString descripcionCasilla(const Panel &panel, int indice, int total, const ArteConocido &arte)
{
    QStringList partes;
    if (!panel.fondoRuta.isEmpty())
        partes << nombreEscena(panel.fondoRuta, arte.escenas);
    // The copy is sorted from back to front and the panel keeps its own order. Layers with equal z
    // stay in list order.
    std::vector<CapaPtr> capas = panel.capas;
    std::ranges::stable_sort(capas, {}, [](const CapaPtr &capa) { return capa->z; });
    for (const CapaPtr &capa : capas)
        partes << descripcionCapa(*capa, panel, arte.cabezas);
    if (partes.isEmpty())
        partes << QStringLiteral("vacía");
    // The free text goes in last: a "%2" typed in a balloon would otherwise be taken as a place
    // for the next argument.
    return QStringLiteral("Casilla %1 de %2: %3").arg(indice + 1).arg(total).arg(partes.join(QStringLiteral("; ")));
}
