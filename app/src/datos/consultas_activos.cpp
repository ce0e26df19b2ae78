/*
 * Reads the catalogue's assets and character heads from SQLite into plain lists. Values travel as
 * bound parameters, never inside the SQL text, and a NULL in a column that must have a value stops
 * the reading with ErrorLectura instead of passing as an empty text.
 */
#include "datos/consultas_activos.h"

#include "dominio/json.h"

#include <algorithm>
#include <iterator>

std::vector<Activo> ConsultasActivos::activos(const QString &tipo, const QString &q, int limite)
{
    std::string sql = "SELECT * FROM activos WHERE tipo = ?";
    const QString palabras = q.trimmed();
    QString patron;
    if (!palabras.isEmpty()) {
        // Both sides are lowered to ignore case: " Bosque " becomes "%bosque%", found anywhere in
        // the name, tags or category.
        patron = u'%' + palabras.toLower() + u'%';
        sql += " AND (lower(nombre) LIKE ? OR lower(etiquetas) LIKE ? OR lower(categoria) LIKE ?)";
    }
    sql += " ORDER BY categoria, nombre LIMIT ?";

    Sentencia s = db_.preparar(sql);
    int n = 1;
    s.enlazar(n++, tipo);
    if (!patron.isEmpty()) {
        for (int i = 0; i < 3; ++i)
            s.enlazar(n++, patron);
    }
    // The limit's position follows the search: n is 2 without words, and 5 after the three
    // patterns took 2, 3 and 4.
    s.enlazar(n, limite);

    std::vector<Activo> lista;
    while (s.paso())
        lista.push_back(Activo::deFila(s));
    return lista;
}

QStringList ConsultasActivos::categorias(const QString &tipo)
{
    Sentencia s = db_.preparar("SELECT DISTINCT categoria FROM activos WHERE tipo = ? ORDER BY categoria");
    s.enlazar(1, tipo);
    QStringList lista;
    while (s.paso()) {
        if (s.esNulo(0))
            throw ErrorLectura("Categoría no válida: NULL");
        lista.push_back(s.texto(0));
    }
    return lista;
}

int ConsultasActivos::totalActivos()
{
    Sentencia s = db_.preparar("SELECT COUNT(*) AS c FROM activos");
    // An int is enough for the callers, so the 64-bit count is narrowed.
    return s.paso() && !s.esNulo(0) ? int(s.entero(0)) : 0;
}

CabezasPorGrupo ConsultasActivos::cabezasPorGrupo()
{
    Sentencia s = db_.preparar("SELECT grupo, expresion, ruta FROM cabezas");
    CabezasPorGrupo grupos;
    while (s.paso()) {
        if (s.esNulo(0) || s.esNulo(1) || s.esNulo(2))
            throw ErrorLectura("Cabeza no válida: una columna es NULL");
        const QString grupo = s.texto(0);
        const QString expresion = s.texto(1);
        // Groups are few: a linear search keeps the order of first appearance.
        auto g = std::find_if(grupos.begin(), grupos.end(), [&](const auto &par) { return par.first == grupo; });
        if (g == grupos.end()) {
            grupos.emplace_back(grupo, ExpresionesGrupo{});
            // emplace_back may move the vector's storage, which invalidates g, so it is taken
            // again from the new end.
            g = std::prev(grupos.end());
        }
        auto e =
            std::find_if(g->second.begin(), g->second.end(), [&](const auto &par) { return par.first == expresion; });
        if (e == g->second.end())
            g->second.emplace_back(expresion, s.texto(2));
        else
            e->second = s.texto(2);
    }
    return grupos;
}
