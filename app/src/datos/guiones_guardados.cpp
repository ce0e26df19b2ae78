#include "datos/guiones_guardados.h"

#include "datos/fondos_documento.h"
#include "datos/marca_tiempo.h"
#include "datos/versiones_sobrantes.h"
#include "nombres_versiones.h"
#include "resumenes_guardados.h"

#include <algorithm>
#include <functional>

namespace {

std::string textoDe(const Sentencia &s, int columna)
{
    return std::string(s.utf8(columna));
}

// The row a save is about to replace.
struct FilaPrevia
{
    std::optional<QString> creado;
    std::optional<QString> actualizado;
};

std::optional<FilaPrevia> filaPrevia(Conexion &db, const QString &id)
{
    Sentencia s = db.preparar("SELECT creado, actualizado FROM proyecto WHERE id = ? LIMIT 1");
    s.enlazar(1, id);
    if (!s.paso())
        return std::nullopt;
    return FilaPrevia{s.textoOpcional(0), s.textoOpcional(1)};
}

Conflicto conflictoCon(const std::optional<FilaPrevia> &previa, const std::optional<QString> &visto)
{
    if (!visto)
        return Conflicto::ninguno;
    if (!previa)
        return Conflicto::borradoFuera;
    return previa->actualizado == visto ? Conflicto::ninguno : Conflicto::cambiadoFuera;
}

// The row's document becomes a version of its own, dated when it was
// written, unless the newest version already holds it (a save writes both).
void conservarComoVersion(Conexion &db, const QString &id)
{
    db.preparar("INSERT INTO version (proyecto_id, datos, creada) SELECT id, datos, actualizado FROM proyecto "
                "WHERE id = ?1 AND datos IS NOT NULL "
                "AND datos IS NOT (SELECT datos FROM version WHERE proyecto_id = ?1 ORDER BY id DESC LIMIT 1)")
        .enlazar(1, id)
        .ejecutar();
}

// One pass in table order, sorted afterwards: `actualizado` is stored after
// the whole document, so letting SQLite sort would walk every document twice.
// Each row comes with the summary of its storyboard's newest version: a save
// writes the row and that version from one document under one time stamp, so
// when the stamps agree the summary's backgrounds are the document's, and the
// document need not be scanned.
constexpr const char *kListaConResumenes =
    "SELECT p.id, p.titulo, p.filas, p.columnas, p.actualizado, p.rowid, r.creada, r.legible, "
    "r.fondo1, r.fondo2, r.fondo3, r.fondo4, r.fondo5, r.fondo6 FROM proyecto p LEFT JOIN resumen_version r "
    "ON r.version_id = (SELECT max(v.id) FROM version v WHERE v.proyecto_id = p.id)";
// A store without the summaries' table: every document is scanned.
constexpr const char *kListaSinResumenes =
    "SELECT p.id, p.titulo, p.filas, p.columnas, p.actualizado, p.rowid FROM proyecto p";
enum Columna { id, titulo, filas, columnas, actualizado, fila, creada, legible, fondo1 };
constexpr int kFondos = 6;

// The row's first backgrounds from its newest version's summary, when that
// summary describes the document the row holds; false otherwise (renamed
// since, written by a build without summaries, or a save cut short between
// its two writes), and the document is scanned instead.
bool fondosDelResumen(const Sentencia &s, ResumenProyecto &r)
{
    if (s.columnas() <= creada || s.esNulo(creada) || s.entero(legible) == 0 || s.esNulo(actualizado)
        || s.utf8(creada) != s.utf8(actualizado))
        return false;
    for (int c = fondo1; c < fondo1 + kFondos && !s.esNulo(c); ++c)
        r.fondos.push_back(s.texto(c));
    return true;
}

// Asking whether the summaries' table is there would cost every listing a query.
const char *consultaDeLista(Conexion &db)
{
    try {
        db.preparar(kListaConResumenes);
        return kListaConResumenes;
    } catch (const ErrorSqlite &) {
        if (db.tieneTabla("resumen_version"))
            throw;
        return kListaSinResumenes;
    }
}

// One side of the board as its column holds it; a side the document reader
// refuses counts as none, so a damaged row lists no cells, as with NULL.
int lado(const Sentencia &s, int columna)
{
    const std::int64_t v = s.entero(columna);
    return v >= 0 && v <= Guion::kMaximoLado ? int(v) : 0;
}

// The stored document with another title, written as any save writes it;
// none when it does not read as a storyboard, or reads only with parts left
// out or cut, so that renaming never costs what the document holds.
std::optional<std::string> documentoRetitulado(Conexion &db, const QString &id, const QString &titulo)
{
    Sentencia s = db.preparar("SELECT datos FROM proyecto WHERE id = ? LIMIT 1");
    s.enlazar(1, id);
    if (!s.paso() || s.esNulo(0))
        return std::nullopt;
    try {
        const GuionPtr guion = Guion::fromTexto(textoDe(s, 0));
        if (guion->recortado)
            return std::nullopt;
        return guion->copia({.titulo = titulo})->aTexto();
    } catch (const ErrorLectura &) {
        return std::nullopt;
    }
}

} // namespace

std::vector<ResumenProyecto> GuionesGuardados::proyectos()
{
    Sentencia s = db_.preparar(consultaDeLista(db_));
    Sentencia documento = db_.preparar("SELECT datos FROM proyecto WHERE rowid = ?");
    std::vector<ResumenProyecto> lista;
    while (s.paso()) {
        if (s.esNulo(id))
            continue; // a row without id cannot be opened, renamed or deleted
        ResumenProyecto r;
        r.id = s.texto(id);
        r.titulo = s.esNulo(titulo) ? Guion::tituloPorDefecto() : s.texto(titulo);
        r.actualizado = s.texto(actualizado);
        r.casillas = lado(s, filas) * lado(s, columnas);
        if (!fondosDelResumen(s, r)) {
            documento.enlazar(1, s.entero(fila));
            if (documento.paso())
                r.fondos = primerosFondos(documento.utf8(0));
            documento.reiniciar();
        }
        lista.push_back(std::move(r));
    }
    // Stable, so equal stamps keep the table's order, as SQLite's sort would.
    std::ranges::stable_sort(lista, std::greater<>(), &ResumenProyecto::actualizado);
    return lista;
}

GuionesGuardados::Cargado GuionesGuardados::cargarConMarca(const QString &id)
{
    Sentencia s = db_.preparar("SELECT datos, actualizado, titulo FROM proyecto WHERE id = ? LIMIT 1");
    s.enlazar(1, id);
    if (!s.paso())
        return {};
    if (s.esNulo(0))
        throw ErrorLectura("Documento no válido: el guion no tiene datos");
    GuionPtr guion = Guion::fromTexto(textoDe(s, 0));
    // A document renaming could not rewrite without losing parts still has
    // its old title inside: the one the list shows is the one given last.
    if (!s.esNulo(2) && s.texto(2) != guion->titulo) {
        auto retitulado = std::make_shared<Guion>(*guion); // still as cut as it was read
        retitulado->titulo = s.texto(2);
        guion = std::move(retitulado);
    }
    return {guion, s.textoOpcional(1)};
}

GuionesGuardados::Guardado GuionesGuardados::guardar(const Guion &guion, const std::optional<QString> &visto)
{
    return escribir(guion, guion.aTexto(), {}, visto);
}

GuionesGuardados::Guardado GuionesGuardados::guardarConNombre(const Guion &guion, const QString &nombre,
                                                              const std::optional<QString> &visto)
{
    const std::string datos = guion.aTexto();
    Sentencia s = db_.preparar("SELECT v.id, r.huella, n.version_id FROM version v "
                               "LEFT JOIN resumen_version r ON r.version_id = v.id "
                               "LEFT JOIN nombre_version n ON n.version_id = v.id "
                               "WHERE v.proyecto_id = ? ORDER BY v.id DESC LIMIT 1");
    s.enlazar(1, guion.id);
    if (s.paso() && !s.esNulo(1) && s.esNulo(2) && std::uint64_t(s.entero(1)) == huellaDocumento(datos)) {
        const std::int64_t id = s.entero(0);
        NombresVersiones(db_).nombrar(id, nombre);
        return {visto.value_or(QString()), Conflicto::ninguno, id};
    }
    return escribir(guion, datos, nombreVersion(nombre), visto);
}

GuionesGuardados::Guardado GuionesGuardados::escribir(const Guion &guion, const std::string &datos,
                                                      const QString &nombre, const std::optional<QString> &visto)
{
    const auto instante = reloj_();
    const QString ahora = marcaTiempo(instante);

    // The row, its version, summary and name and the thinning are one
    // commit, so a save waits for the disk once.
    Transaccion t(db_);
    const std::optional<FilaPrevia> previa = filaPrevia(db_, guion.id);
    const Conflicto conflicto = conflictoCon(previa, visto);
    if (conflicto == Conflicto::cambiadoFuera)
        conservarComoVersion(db_, guion.id);
    const QString creado = previa && previa->creado ? *previa->creado : ahora;

    db_.preparar("INSERT OR REPLACE INTO proyecto (id, titulo, sinopsis, filas, columnas, datos, creado, actualizado) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .enlazar(1, guion.id)
        .enlazar(2, guion.titulo)
        .enlazar(3, guion.sinopsis)
        .enlazar(4, guion.filas)
        .enlazar(5, guion.columnas)
        .enlazar(6, std::string_view(datos))
        .enlazar(7, creado)
        .enlazar(8, ahora)
        .ejecutar();

    db_.preparar("INSERT INTO version (proyecto_id, datos, creada) VALUES (?, ?, ?)")
        .enlazar(1, guion.id)
        .enlazar(2, std::string_view(datos))
        .enlazar(3, ahora)
        .ejecutar();
    ResumenVersion resumen = resumirGuion(guion, datos);
    resumen.id = db_.ultimoId();
    resumen.creada = ahora;
    ResumenesGuardados(db_).guardar(resumen);
    if (!nombre.isEmpty())
        NombresVersiones(db_).nombrar(resumen.id, nombre);
    podar(guion.id, instante);
    t.confirmar();
    return {ahora, conflicto, resumen.id};
}

void GuionesGuardados::podar(const QString &proyectoId, std::chrono::system_clock::time_point ahora)
{
    // The stamp comes from the small summary row; only a version saved before
    // summaries were kept makes SQLite read its own row, past the document.
    Sentencia s = db_.preparar("SELECT v.id, COALESCE(r.creada, v.creada), n.version_id IS NOT NULL FROM version v "
                               "LEFT JOIN resumen_version r ON r.version_id = v.id "
                               "LEFT JOIN nombre_version n ON n.version_id = v.id WHERE v.proyecto_id = ?");
    s.enlazar(1, proyectoId);
    std::vector<VersionConservada> versiones;
    while (s.paso())
        versiones.push_back({s.entero(0), s.texto(1), s.entero(2) != 0});
    Sentencia borrar = db_.preparar("DELETE FROM version WHERE id = ?");
    for (std::int64_t id : versionesSobrantes(versiones, ahora)) {
        borrar.enlazar(1, id).ejecutar();
        borrar.reiniciar();
    }
}

QString GuionesGuardados::renombrar(const QString &id, const QString &titulo)
{
    const QString ahora = marcaTiempo(reloj_());
    Transaccion t(db_);
    const std::optional<std::string> datos = documentoRetitulado(db_, id, titulo);
    Sentencia u =
        db_.preparar("UPDATE proyecto SET titulo = ?, actualizado = ?, datos = COALESCE(?, datos) WHERE id = ?");
    u.enlazar(1, titulo).enlazar(2, ahora).enlazar(4, id);
    if (datos)
        u.enlazar(3, std::string_view(*datos));
    u.ejecutar();
    t.confirmar();
    return ahora;
}

QString GuionesGuardados::duplicar(const QString &id)
{
    const GuionPtr fuente = cargar(id);
    if (!fuente)
        throw std::runtime_error("No existe el guion " + id.toStdString());
    const GuionPtr copia = fuente->copia(
        {.id = Capa::nuevoId(QStringLiteral("guion")), .titulo = fuente->titulo + QStringLiteral(" (copia)")});
    guardar(*copia);
    return copia->id;
}

void GuionesGuardados::borrar(const QString &id)
{
    db_.preparar("DELETE FROM proyecto WHERE id = ?").enlazar(1, id).ejecutar();
    db_.preparar("DELETE FROM version WHERE proyecto_id = ?").enlazar(1, id).ejecutar();
}
