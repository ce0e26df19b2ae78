#include "resumenes_guardados.h"

namespace {

constexpr const char *kTabla = "resumen_version";

// huella holds the fingerprint's 64 bits as SQLite's signed integer; fondo1
// to fondo6 the first backgrounds, NULL past the last panel.
constexpr const char *kCreacion[] = {
    "CREATE TABLE IF NOT EXISTS resumen_version (version_id INTEGER PRIMARY KEY, creada TEXT, titulo TEXT, "
    "filas INTEGER, columnas INTEGER, capas INTEGER, huella INTEGER, legible INTEGER, "
    "fondo1 TEXT, fondo2 TEXT, fondo3 TEXT, fondo4 TEXT, fondo5 TEXT, fondo6 TEXT)",
    "CREATE TRIGGER IF NOT EXISTS resumen_version_borrado AFTER DELETE ON version "
    "BEGIN DELETE FROM resumen_version WHERE version_id = old.id; END",
};

// Only the index on proyecto_id and the summaries are read: a column of the
// version row itself would make SQLite walk past the whole document.
constexpr const char *kConResumenes =
    "SELECT v.id, n.nombre, r.version_id, r.creada, r.titulo, r.filas, r.columnas, r.capas, r.huella, r.legible, "
    "r.fondo1, r.fondo2, r.fondo3, r.fondo4, r.fondo5, r.fondo6 "
    "FROM version v LEFT JOIN resumen_version r ON r.version_id = v.id "
    "LEFT JOIN nombre_version n ON n.version_id = v.id WHERE v.proyecto_id = ? ORDER BY v.id DESC";
// A store that could not be brought up to date has neither table.
constexpr const char *kSinResumenes = "SELECT id, NULL FROM version WHERE proyecto_id = ? ORDER BY id DESC";

enum Columna { id, nombre, versionId, creada, titulo, filas, columnas, capas, huella, legible, fondo1 };
constexpr int kFondos = 6;

// False when the version has no summary.
bool leerResumen(const Sentencia &s, ResumenVersion &r)
{
    if (s.columnas() <= versionId || s.esNulo(versionId))
        return false;
    r.creada = s.texto(creada);
    r.titulo = s.texto(titulo);
    r.filas = int(s.entero(filas));
    r.columnas = int(s.entero(columnas));
    r.capas = int(s.entero(capas));
    r.huella = std::uint64_t(s.entero(huella));
    r.legible = s.entero(legible) != 0;
    for (int c = fondo1; c < fondo1 + kFondos && !s.esNulo(c); ++c)
        r.fondos.push_back(s.texto(c));
    return true;
}

} // namespace

void ResumenesGuardados::crearTabla(Conexion &db)
{
    for (const char *sql : kCreacion)
        db.ejecutar(sql);
}

ResumenesGuardados::Lectura ResumenesGuardados::leer(const QString &proyectoId)
{
    // Asking whether the table is there would cost every listing a query.
    try {
        return leer(kConResumenes, proyectoId);
    } catch (const ErrorSqlite &) {
        if (db_.tieneTabla(kTabla) && db_.tieneTabla("nombre_version"))
            throw;
    }
    return leer(kSinResumenes, proyectoId);
}

ResumenesGuardados::Lectura ResumenesGuardados::leer(const char *sql, const QString &proyectoId)
{
    Sentencia s = db_.preparar(sql);
    s.enlazar(1, proyectoId);
    Lectura l;
    while (s.paso()) {
        ResumenVersion r;
        r.id = s.entero(id);
        if (!s.esNulo(nombre))
            r.nombre = s.texto(nombre);
        if (!leerResumen(s, r))
            l.sinResumen.push_back(l.versiones.size());
        l.versiones.push_back(std::move(r));
    }
    return l;
}

void ResumenesGuardados::guardar(const ResumenVersion &r)
{
    try {
        Sentencia s = db_.preparar(
            "INSERT OR REPLACE INTO resumen_version (version_id, creada, titulo, filas, columnas, capas, huella, "
            "legible, fondo1, fondo2, fondo3, fondo4, fondo5, fondo6) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "?)");
        s.enlazar(1, r.id)
            .enlazar(2, r.creada)
            .enlazar(3, r.titulo)
            .enlazar(4, r.filas)
            .enlazar(5, r.columnas)
            .enlazar(6, r.capas)
            .enlazar(7, std::int64_t(r.huella))
            .enlazar(8, int(r.legible));
        for (std::size_t i = 0; i < r.fondos.size() && i < kFondos; ++i)
            s.enlazar(9 + int(i), r.fondos[i]); // fondo1 is the ninth parameter
        s.ejecutar();
    } catch (const ErrorSqlite &) {
        if (db_.tieneTabla(kTabla))
            throw;
    }
}
