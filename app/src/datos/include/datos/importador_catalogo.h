#pragma once

#include "datos/arena_texto.h"
#include "datos/sqlite.h"
#include "recursos/recursos.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class LectorJson;

// One row of `activos` as the import writes it. The texts are UTF-8 and
// point into the FilasCatalogo that holds the row.
struct FilaActivo
{
    std::string_view id;
    std::string_view tipo;
    std::string_view categoria;
    std::string_view nombre;
    std::string_view ruta;
    std::string_view etiquetas;
    std::optional<std::string_view> grupo;
    double ancho = 400;
    double alto = 400;
};

// One row of `cabezas`.
struct FilaCabeza
{
    std::string_view grupo;
    std::string_view expresion;
    std::string_view ruta;
};

// The rows made from one catalog and the texts they point to: the catalog's
// own text, and the texts put together from it. Moved, never copied.
struct FilasCatalogo
{
    QByteArray texto;
    ArenaTexto textos;
    std::vector<FilaActivo> activos;
    std::vector<FilaCabeza> cabezas;
};

// Indexes the art pack into `activos` and `cabezas`: adds and replaces rows,
// never deletes. A missing or unreadable catalog contributes nothing. An
// entry that breaks the expected types, or whose file path is unsafe, is
// skipped and the rest of its catalog is still imported, so the program
// always starts.
//
// The import runs before the first screen on every start, so a catalog goes
// from its text straight to rows: no document tree, and the rows' texts point
// into the catalog's text wherever they can.
class ImportadorCatalogo
{
public:
    static constexpr const char *kCatalogoGenerico = "assets/catalogo.json";
    static constexpr const char *kCatalogoPersonajes = "assets/personajes/catalogo-personajes.json";

    ImportadorCatalogo(Conexion &db, Recursos recursos)
        : db_(db)
        , recursos_(std::move(recursos))
    {
    }

    // Both catalogs; the number of generic rows plus pose rows written.
    int sincronizar();
    int importarGenerico();
    int importarPersonajes();

    // The steps, public for tests and benchmarks.
    // The rows of a catalog text whose top level is an array of entries, or an
    // object whose "activos" is that array; none for any other text.
    std::optional<FilasCatalogo> filasGenericas(QByteArray texto);
    std::optional<FilasCatalogo> filasPersonajes(QByteArray texto);
    // One catalog's rows in one transaction, one reused statement per table,
    // the pieces before the heads; the number of pieces. All or nothing.
    int subir(const std::vector<FilaActivo> &filas, const std::vector<FilaCabeza> &cabezas = {});

    // Whether a file path from a catalog stays inside the art pack: a valid
    // resource path (see recursos.h) below "assets/" whose folder, when it
    // exists, does not lead out of the pack through a link. The file itself is
    // checked again by Recursos::resolver whenever it is opened.
    bool rutaEnPaquete(std::string_view ruta);

private:
    using LeerEntrada = void (ImportadorCatalogo::*)(LectorJson &, FilasCatalogo &);
    struct HashTexto
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::optional<FilasCatalogo> filas(QByteArray texto, LeerEntrada leer);
    void entradas(LectorJson &lector, FilasCatalogo &filas, LeerEntrada leer);
    void entradaGenerica(LectorJson &lector, FilasCatalogo &filas);
    void entradaPersonaje(LectorJson &lector, FilasCatalogo &filas);
    void posesYCabezas(std::string_view id, std::string_view carpeta, std::string_view grupo, const FilaActivo &modelo,
                       FilasCatalogo &filas);
    bool carpetaEnPaquete(std::string_view carpeta);

    Conexion &db_;
    Recursos recursos_;
    // Per folder of the pack, whether it stays inside; folders are few, files many.
    std::unordered_map<std::string, bool, HashTexto, std::equal_to<>> carpetas_;
    std::optional<QString> paqueteCanonico_;
    // Reused from one character to the next.
    std::vector<std::string_view> posiciones_;
    std::vector<std::string_view> expresiones_;
    std::string borrador_;
};
