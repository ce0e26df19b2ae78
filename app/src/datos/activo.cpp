/*
 * Turns a result row into an asset and looks up a head's path by group and expression. deFila()
 * first maps each wanted column name to its position in the row, then reads the fields through
 * that map, so column order and extra columns make no difference. A missing or null column throws
 * for the id, type, name and path; the category and sizes take a default and the group stays
 * unset.
 */
#include "datos/activo.h"

#include "datos/cabezas.h"
#include "datos/sqlite.h"
#include "dominio/json.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 9> kColumnas{"id",        "tipo",  "categoria", "nombre", "ruta",
                                                    "etiquetas", "grupo", "ancho",     "alto"};
// Same order as kColumnas, since each enumerator is the index of its name there: cRuta is 4, the
// place of "ruta".
enum Columna { cId, cTipo, cCategoria, cNombre, cRuta, cEtiquetas, cGrupo, cAncho, cAlto };

QString obligatorio(const Sentencia &fila, int columna, const char *nombre)
{
    // A negative column is one the statement did not select; testing it first keeps it from
    // reaching esNulo().
    if (columna < 0 || fila.esNulo(columna))
        throw ErrorLectura(std::string("Activo no válido: falta ") + nombre);
    return fila.texto(columna);
}

} // namespace

Activo Activo::deFila(const Sentencia &fila)
{
    // By column name, so any statement that selects the columns of `activos` will do.
    std::array<int, kColumnas.size()> indice;
    indice.fill(-1);
    for (int c = 0; c < fila.columnas(); ++c) {
        const std::string_view nombre = fila.nombreColumna(c);
        for (std::size_t k = 0; k < kColumnas.size(); ++k) {
            // When a name appears twice, as in a join, the first column wins.
            if (nombre == kColumnas[k] && indice[k] < 0)
                indice[k] = c;
        }
    }
    const auto nulo = [&](Columna k) { return indice[k] < 0 || fila.esNulo(indice[k]); };

    Activo a;
    a.id = obligatorio(fila, indice[cId], "id");
    a.tipo = obligatorio(fila, indice[cTipo], "tipo");
    a.categoria = nulo(cCategoria) ? QStringLiteral("General") : fila.texto(indice[cCategoria]);
    a.nombre = obligatorio(fila, indice[cNombre], "nombre");
    a.ruta = obligatorio(fila, indice[cRuta], "ruta");
    if (!nulo(cGrupo))
        a.grupo = fila.texto(indice[cGrupo]);
    a.ancho = nulo(cAncho) ? 400.0 : fila.real(indice[cAncho]);
    a.alto = nulo(cAlto) ? 400.0 : fila.real(indice[cAlto]);
    return a;
}

std::optional<QString> cabeza(const CabezasPorGrupo &cabezas, const QString &grupo, const QString &expresion)
{
    for (const auto &[nombreGrupo, expresiones] : cabezas) {
        if (nombreGrupo != grupo)
            continue;
        for (const auto &[nombreExpresion, ruta] : expresiones) {
            if (nombreExpresion == expresion)
                return ruta;
        }
        // The search ends at the first group with this name, even when it lacks the expression.
        return std::nullopt;
    }
    return std::nullopt;
}
