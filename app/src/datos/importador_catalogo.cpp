/*
 * Turns the art pack's two JSON catalogs into rows for the tables activos and cabezas. A catalog's
 * text is read forward: filas finds the list of entries, and leerClaves fills the fields of each
 * entry from a table of keys. An entry gives rows only when no field is broken and its paths stay
 * inside the pack, and subir then writes the catalog's rows in one transaction. The field texts
 * are views, so the result carries the catalog text and an arena along with the rows. The
 * importer's scratch buffers are reused from one entry to the next.
 */
#include "datos/importador_catalogo.h"

#include "lector_json.h"

#include <QDir>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Catalogs are not storyboard documents: key order does not matter here.
using JsonCatalogo = nlohmann::json;
using Tipo = LectorJson::Tipo;

// One key of an entry as read. A key written twice counts with its last
// value, as in a parsed document; null counts as missing.
struct Campo
{
    // The difference decides an entry's fate: falta may take a default, while roto drops the whole
    // entry.
    enum class Estado { falta, bien, roto };
    Estado estado = Estado::falta;
    // Owns nothing: the characters must outlive this view, in the catalog text or in the arena.
    std::string_view texto;
    double numero = 0;

    // The default would also cover a broken field, so the entry readers call algunoRoto before
    // using it.
    std::string_view oTexto(std::string_view siFalta) const { return estado == Estado::bien ? texto : siFalta; }
    double oNumero(double siFalta) const { return estado == Estado::bien ? numero : siFalta; }
};

// Reads a value of the expected kind with leer; anything else is read past.
template<typename Leer>
Campo campo(LectorJson &lector, Tipo esperado, Leer &&leer)
{
    // Taken before reading, because the reader moves past the value and the kind is needed again
    // afterwards.
    const Tipo t = lector.tipo();
    Campo c;
    if (t == esperado) {
        // Set before leer runs, so that leer can still turn it into roto, as happens when an array
        // element nests too deep.
        c.estado = Campo::Estado::bien;
        leer(c);
        return c;
    }
    lector.valor();
    c.estado = t == Tipo::nulo ? Campo::Estado::falta : Campo::Estado::roto;
    return c;
}

Campo texto(LectorJson &lector)
{
    return campo(lector, Tipo::texto, [&](Campo &c) { c.texto = lector.texto(); });
}

Campo numero(LectorJson &lector)
{
    return campo(lector, Tipo::numero, [&](Campo &c) { c.numero = lector.numero(); });
}

// A value read past unused: it breaks the entry only when it nests too deep.
void pasar(LectorJson &lector, Campo &otros)
{
    // Nothing sets otros back, so one such value breaks the entry even when good keys follow.
    if (!lector.valor())
        otros.estado = Campo::Estado::roto;
}

// A JSON value's text form: a string is itself, anything else its JSON text
// as the document tree writes it (1 -> "1", 1.50 -> "1.5", true -> "true").
// A value nested too deep for the tree, whose writer recurses, breaks c.
std::string_view formaTexto(LectorJson &lector, ArenaTexto &textos, Campo &c)
{
    if (lector.tipo() == Tipo::texto)
        return lector.texto();
    const std::optional<std::string_view> escrito = lector.valor();
    if (!escrito) {
        c.estado = Campo::Estado::roto;
        return {};
    }
    // The string from dump dies with this statement; the arena's copy is what the view refers to.
    return textos.guardar({JsonCatalogo::parse(*escrito).dump()});
}

// Any value but an array or an object, in its text form.
Campo escalar(LectorJson &lector, ArenaTexto &textos)
{
    // An id written as 7 and one written as "7" both come out as the text 7.
    Campo c;
    const Tipo t = lector.tipo();
    if (t == Tipo::arreglo || t == Tipo::objeto || t == Tipo::nulo) {
        lector.valor();
        c.estado = t == Tipo::nulo ? Campo::Estado::falta : Campo::Estado::roto;
    } else {
        c.estado = Campo::Estado::bien;
        c.texto = formaTexto(lector, textos, c);
    }
    return c;
}

// An array's elements in their text forms.
Campo formas(LectorJson &lector, ArenaTexto &textos, std::vector<std::string_view> &formas)
{
    // Cleared before the kind is checked, so a repeated key keeps only its last list, and a null
    // after a list leaves none.
    formas.clear();
    return campo(lector, Tipo::arreglo, [&](Campo &c) {
        // A broken element does not end the loop: the reader has to get past the whole array
        // before the entry's next key.
        for (LectorJson::Contenedor lista = lector.entrar(); lector.siguiente(lista);)
            formas.push_back(formaTexto(lector, textos, c));
    });
}

// The tags joined with "," (no spaces added).
Campo etiquetas(LectorJson &lector, ArenaTexto &textos, std::string &unidas)
{
    unidas.clear();
    return campo(lector, Tipo::arreglo, [&](Campo &c) {
        // A flag rather than a test for empty text, because the first tag may itself be empty:
        // ["", "mar"] gives ",mar".
        bool primera = true;
        for (LectorJson::Contenedor lista = lector.entrar(); lector.siguiente(lista); primera = false) {
            if (!primera)
                unidas += ',';
            unidas += formaTexto(lector, textos, c);
        }
        // The buffer is overwritten by the next list of tags, so the field needs its own copy in
        // the arena.
        c.texto = textos.guardar({unidas});
    });
}

bool algunoRoto(std::initializer_list<const Campo *> campos)
{
    for (const Campo *c : campos)
        if (c->estado == Campo::Estado::roto)
            return true;
    return false;
}

// How a key's value is read, and where what is read is kept.
enum class Lectura { texto, escalar, numero, etiquetas, posiciones, expresiones };
// Holds references only, so it must not outlive the importer's buffers or the arena of the result
// being filled.
struct Lectores
{
    ArenaTexto &textos;
    std::string &unidas;
    std::vector<std::string_view> &posiciones;
    std::vector<std::string_view> &expresiones;
};

Campo leer(Lectura lectura, LectorJson &lector, const Lectores &l)
{
    switch (lectura) {
    case Lectura::texto: return texto(lector);
    case Lectura::escalar: return escalar(lector, l.textos);
    case Lectura::numero: return numero(lector);
    case Lectura::etiquetas: return etiquetas(lector, l.textos, l.unidas);
    case Lectura::posiciones: return formas(lector, l.textos, l.posiciones);
    case Lectura::expresiones: return formas(lector, l.textos, l.expresiones);
    }
    return {};
}

// One row of an entry's table of keys: the name, where the value goes, how it is read.
struct Clave
{
    std::string_view nombre;
    Campo *campo;
    Lectura lectura;
};

// Reads an entry's keys by its table; keys the table does not name are read past.
void leerClaves(LectorJson &lector, const Lectores &lectores, std::initializer_list<Clave> claves, Campo &otros)
{
    for (LectorJson::Contenedor entrada = lector.entrar(); lector.siguiente(entrada);) {
        const std::string_view nombre = lector.clave();
        const auto clave =
            std::find_if(claves.begin(), claves.end(), [&](const Clave &c) { return c.nombre == nombre; });
        // Each branch reads exactly one value, which leaves the reader at the next key. The
        // assignment replaces the whole field, so a broken "ancho" followed by a second "ancho" of
        // 300 ends up good.
        if (clave == claves.end())
            pasar(lector, otros);
        else
            *clave->campo = leer(clave->lectura, lector, lectores);
    }
}

QString qtexto(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

std::optional<FilasCatalogo> ImportadorCatalogo::filasGenericas(QByteArray texto)
{
    return filas(std::move(texto), &ImportadorCatalogo::entradaGenerica);
}

std::optional<FilasCatalogo> ImportadorCatalogo::filasPersonajes(QByteArray texto)
{
    return filas(std::move(texto), &ImportadorCatalogo::entradaPersonaje);
}

// Walks the catalog and hands each object in the list to leer. No result means bad JSON or no
// list, and an error near the end also discards the rows already read. An empty list is a valid
// result with no rows.
std::optional<FilasCatalogo> ImportadorCatalogo::filas(QByteArray texto, LeerEntrada leer)
{
    FilasCatalogo filas;
    // Moved in before the reader is built, so the reader works on the buffer that the result
    // keeps.
    filas.texto = std::move(texto);
    try {
        LectorJson lector(std::string_view(filas.texto.constData(), std::size_t(filas.texto.size())), filas.textos);
        bool lista = lector.tipo() == Tipo::arreglo;
        if (lista) {
            entradas(lector, filas, leer);
        } else if (lector.tipo() == Tipo::objeto) {
            // "activos" written twice counts with its last value.
            for (LectorJson::Contenedor raiz = lector.entrar(); lector.siguiente(raiz);) {
                const bool activos = lector.clave() == "activos";
                if (activos && lector.tipo() == Tipo::arreglo) {
                    filas.activos.clear();
                    filas.cabezas.clear();
                    entradas(lector, filas, leer);
                    lista = true;
                } else {
                    // A later "activos" that is not an array cancels an earlier good one:
                    // {"activos": [...], "activos": null} gives no result.
                    if (activos)
                        lista = false;
                    lector.valor();
                }
            }
        } else {
            lector.valor();
        }
        lector.terminar();
        if (!lista)
            return std::nullopt;
    } catch (const ErrorJson &) {
        return std::nullopt;
    }
    return filas;
}

void ImportadorCatalogo::entradas(LectorJson &lector, FilasCatalogo &filas, LeerEntrada leer)
{
    for (LectorJson::Contenedor lista = lector.entrar(); lector.siguiente(lista);) {
        if (lector.tipo() == Tipo::objeto)
            (this->*leer)(lector, filas);
        else
            lector.valor(); // not an entry: skipped
    }
}

// Compares real locations, with links resolved. The answer is remembered per folder, so a folder
// changed on disk later keeps its first answer for the life of this importer.
bool ImportadorCatalogo::carpetaEnPaquete(std::string_view carpeta)
{
    const auto visto = carpetas_.find(carpeta);
    if (visto != carpetas_.end())
        return visto->second;
    // Resolved once and kept. The path is empty when the pack folder does not exist, and then any
    // folder that does exist is refused below.
    if (!paqueteCanonico_) {
        const QString raiz = QFileInfo(recursos_.raiz() + QStringLiteral("/assets")).canonicalFilePath();
        // The comparison below adds its own slash, so a trailing one is removed here.
        paqueteCanonico_ = raiz.endsWith(u'/') ? raiz.chopped(1) : raiz;
    }
    // A folder that is not on disk has no link to follow and counts as inside.
    bool dentro = true;
    const QFileInfo info(recursos_.raiz() + u'/' + qtexto(carpeta));
    if (info.exists()) {
        const QString real = info.canonicalFilePath();
        // The slash in the prefix matters: with the pack at /r/assets, the folder /r/assets2
        // begins with the same letters but lies outside.
        dentro =
            !paqueteCanonico_->isEmpty() && (real == *paqueteCanonico_ || real.startsWith(*paqueteCanonico_ + u'/'));
    }
    carpetas_.emplace(carpeta, dentro);
    return dentro;
}

bool ImportadorCatalogo::rutaEnPaquete(std::string_view ruta)
{
    constexpr std::string_view kPaquete = "assets/";
    // The path must go on after the prefix: "assets/" alone names no file.
    if (ruta.size() <= kPaquete.size() || !ruta.starts_with(kPaquete))
        return false;
    // rutaRecursoValida on the UTF-8 bytes: these characters are ASCII.
    for (std::size_t i = 0; i < ruta.size(); ++i) {
        // Two dots in a row are refused anywhere, even inside a name, so "assets/a..b.svg" fails
        // as "assets/../b.svg" does.
        const char c = ruta[i];
        if (c == '\\' || c == ':' || c == '\0' || (c == '.' && i + 1 < ruta.size() && ruta[i + 1] == '.'))
            return false;
    }
    // The prefix guarantees a slash to find: "assets/mar/ola.svg" asks about "assets/mar", and
    // "assets/ola.svg" about "assets".
    return carpetaEnPaquete(ruta.substr(0, ruta.rfind('/')));
}

void ImportadorCatalogo::entradaGenerica(LectorJson &lector, FilasCatalogo &filas)
{
    // Only id, tipo and ruta are required. An entry with a wrong kind in an optional field is
    // still dropped whole; defaults serve just the missing ones.
    Campo id, tipo, ruta, categoria, nombre, tags, ancho, alto, otros;
    leerClaves(lector, {filas.textos, borrador_, posiciones_, expresiones_},
               {{"id", &id, Lectura::texto},
                {"tipo", &tipo, Lectura::texto},
                {"ruta", &ruta, Lectura::texto},
                {"categoria", &categoria, Lectura::texto},
                {"nombre", &nombre, Lectura::texto},
                {"etiquetas", &tags, Lectura::etiquetas},
                {"ancho", &ancho, Lectura::numero},
                {"alto", &alto, Lectura::numero}},
               otros);
    // No file, no row; nor for a broken entry.
    if (algunoRoto({&id, &tipo, &ruta, &categoria, &nombre, &tags, &ancho, &alto, &otros})
        || ruta.estado == Campo::Estado::falta || id.estado == Campo::Estado::falta
        || tipo.estado == Campo::Estado::falta || !rutaEnPaquete(ruta.texto))
        return;
    // Without a name the piece shows its id. The empty optional leaves its group NULL in the
    // table.
    filas.activos.push_back({id.texto, tipo.texto, categoria.oTexto("General"), nombre.oTexto(id.texto), ruta.texto,
                             tags.oTexto(""), std::nullopt, ancho.oNumero(400), alto.oNumero(400)});
}

void ImportadorCatalogo::entradaPersonaje(LectorJson &lector, FilasCatalogo &filas)
{
    Campo id, base, nombre, categoria, tags, ancho, alto, poses, expresiones, otros;
    // The lists are filled only when their keys appear. Without this, a character with no
    // "posiciones" would inherit the poses of the one before it.
    posiciones_.clear();
    expresiones_.clear();
    leerClaves(lector, {filas.textos, borrador_, posiciones_, expresiones_},
               {{"id", &id, Lectura::escalar},
                {"baseRuta", &base, Lectura::texto},
                {"nombre", &nombre, Lectura::texto},
                {"categoria", &categoria, Lectura::texto},
                {"etiquetas", &tags, Lectura::etiquetas},
                {"ancho", &ancho, Lectura::numero},
                {"alto", &alto, Lectura::numero},
                {"posiciones", &poses, Lectura::posiciones},
                {"expresiones", &expresiones, Lectura::expresiones}},
               otros);
    if (algunoRoto({&id, &base, &nombre, &categoria, &tags, &ancho, &alto, &poses, &expresiones, &otros})
        || id.estado == Campo::Estado::falta)
        return;
    std::string_view carpeta = base.oTexto("");
    // Removed so that the group is not empty: "assets/personajes/ana/" and the same path without
    // the final slash both give the group "ana".
    if (carpeta.ends_with('/'))
        carpeta.remove_suffix(1);
    const std::string_view grupo = carpeta.substr(carpeta.rfind('/') + 1); // npos + 1 == 0
    if (carpeta.empty())
        return;
    // The part that all poses share. It is never stored as it is: id and ruta stay empty until
    // each pose fills them.
    const FilaActivo modelo{{},
                            "personaje",
                            categoria.oTexto("Personajes"),
                            nombre.oTexto(grupo),
                            {},
                            tags.oTexto(""),
                            grupo,
                            ancho.oNumero(400),
                            alto.oNumero(600)};
    posesYCabezas(id.texto, carpeta, grupo, modelo, filas);
}

// A character's rows after its model row, or none at all when a file path
// leaves the pack: no half characters.
void ImportadorCatalogo::posesYCabezas(std::string_view id, std::string_view carpeta, std::string_view grupo,
                                       const FilaActivo &modelo, FilasCatalogo &filas)
{
    // rutaEnPaquete expects a file path and checks its folder, so a short name is added. That file
    // need not exist.
    borrador_.assign(carpeta).append("/x");
    if (!rutaEnPaquete(borrador_))
        return;
    // The vectors already hold rows of earlier entries; going back to these sizes removes only
    // this character's.
    const std::size_t activosAntes = filas.activos.size();
    const std::size_t cabezasAntes = filas.cabezas.size();
    const auto deshacer = [&] {
        filas.activos.resize(activosAntes);
        filas.cabezas.resize(cabezasAntes);
    };
    // With id 7, folder "assets/personajes/ana" and pose 1, the row gets the path
    // "assets/personajes/ana/pose_1.svg" and the id "7-1".
    for (std::string_view pose : posiciones_) {
        FilaActivo f = modelo;
        f.ruta = filas.textos.guardar({carpeta, "/pose_", pose, ".svg"});
        // The pose text comes from the catalog and may hold slashes or dots, so the finished path
        // is checked again even though the folder passed.
        if (!rutaEnPaquete(f.ruta))
            return deshacer();
        f.id = filas.textos.guardar({id, "-", pose});
        f.nombre = filas.textos.guardar({modelo.nombre, " · pose ", pose});
        filas.activos.push_back(f);
    }
    for (std::string_view expresion : expresiones_) {
        const std::string_view ruta = filas.textos.guardar({carpeta, "/exp_", expresion, ".svg"});
        // A bad expression also takes back the poses added above.
        if (!rutaEnPaquete(ruta))
            return deshacer();
        filas.cabezas.push_back({grupo, expresion, ruta});
    }
}

namespace {

void insertarActivos(Conexion &db, const std::vector<FilaActivo> &filas)
{
    Sentencia s = db.preparar("INSERT OR REPLACE INTO activos (id, tipo, categoria, nombre, ruta, etiquetas, grupo, "
                              "ancho, alto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const FilaActivo &f : filas) {
        s.enlazar(1, f.id).enlazar(2, f.tipo).enlazar(3, f.categoria).enlazar(4, f.nombre).enlazar(5, f.ruta);
        s.enlazar(6, f.etiquetas);
        // Bound in both cases because SQLite keeps bindings across a reset: a piece without a
        // group could otherwise take the group of the row before it.
        if (f.grupo)
            s.enlazar(7, *f.grupo);
        else
            s.enlazar(7, nullptr);
        s.enlazar(8, f.ancho).enlazar(9, f.alto);
        s.ejecutar();
        // SQLite requires a statement that has run to be reset before new values are bound.
        s.reiniciar();
    }
}

void insertarCabezas(Conexion &db, const std::vector<FilaCabeza> &filas)
{
    Sentencia s = db.preparar("INSERT OR REPLACE INTO cabezas (grupo, expresion, ruta) VALUES (?, ?, ?)");
    for (const FilaCabeza &f : filas) {
        s.enlazar(1, f.grupo).enlazar(2, f.expresion).enlazar(3, f.ruta);
        s.ejecutar();
        s.reiniciar();
    }
}

} // namespace

// The result counts the pieces alone; heads are written but not counted.
int ImportadorCatalogo::subir(const std::vector<FilaActivo> &filas, const std::vector<FilaCabeza> &cabezas)
{
    if (filas.empty() && cabezas.empty())
        return 0;
    // Covers both tables, so an exception in the second insert does not leave a catalog's pieces
    // confirmed without their heads.
    Transaccion t(db_);
    if (!filas.empty())
        insertarActivos(db_, filas);
    if (!cabezas.empty())
        insertarCabezas(db_, cabezas);
    t.confirmar();
    return int(filas.size());
}

int ImportadorCatalogo::importarGenerico()
{
    std::optional<QByteArray> texto = recursos_.leer(QString::fromLatin1(kCatalogoGenerico));
    if (!texto)
        return 0;
    // Gives the text away instead of copying it; texto must not be read after this.
    const std::optional<FilasCatalogo> filas = filasGenericas(std::move(*texto));
    // Entries of this catalog produce no heads, so only the pieces are passed on.
    return filas ? subir(filas->activos) : 0;
}

int ImportadorCatalogo::importarPersonajes()
{
    std::optional<QByteArray> texto = recursos_.leer(QString::fromLatin1(kCatalogoPersonajes));
    if (!texto)
        return 0;
    const std::optional<FilasCatalogo> filas = filasPersonajes(std::move(*texto));
    return filas ? subir(filas->activos, filas->cabezas) : 0;
}

int ImportadorCatalogo::sincronizar()
{
    // A separate statement fixes the order, since C++ does not say which side of a + runs first.
    // Each catalog has its own transaction: if the characters fail, the generic rows stay written.
    const int genericos = importarGenerico();
    return genericos + importarPersonajes();
}
