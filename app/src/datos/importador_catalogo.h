#pragma once

#include "datos/sqlite.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// One row of `activos` as the import writes it (UTF-8 texts).
struct FilaActivo
{
    std::string id;
    std::string tipo;
    std::string categoria;
    std::string nombre;
    std::string ruta;
    std::string etiquetas;
    std::optional<std::string> grupo;
    double ancho = 400;
    double alto = 400;
};

// One row of `cabezas`.
struct FilaCabeza
{
    std::string grupo;
    std::string expresion;
    std::string ruta;
};

// Indexes the art pack into `activos` and `cabezas` (Part 3.3): adds and
// replaces rows, never deletes. A missing or unreadable catalog contributes
// nothing. Departing from the Part's type error, an entry that breaks the
// expected types, or whose file path is unsafe, is skipped and the rest of
// its catalog is still imported, so the program always starts.
class ImportadorCatalogo
{
public:
    // Catalogs are not storyboard documents: key order does not matter here.
    using JsonCatalogo = nlohmann::json;

    static constexpr const char *kCatalogoGenerico = "assets/catalogo.json";
    static constexpr const char *kCatalogoPersonajes = "assets/personajes/catalogo-personajes.json";

    explicit ImportadorCatalogo(Conexion &db)
        : db_(db)
    {
    }

    // Both catalogs; the number of generic rows plus pose rows written.
    int sincronizar();
    int importarGenerico();
    int importarPersonajes();

    // The steps, public for tests and benchmarks.
    // The entries of a catalog text: a top-level array, or an object's "activos" array; else none.
    static std::optional<JsonCatalogo> decodificarLista(const QByteArray &texto);
    std::vector<FilaActivo> filasGenericas(const JsonCatalogo &entradas);
    struct FilasPersonajes
    {
        std::vector<FilaActivo> poses;
        std::vector<FilaCabeza> cabezas;
    };
    FilasPersonajes filasPersonajes(const JsonCatalogo &entradas);
    // One catalog's rows in one transaction, one reused statement per table,
    // the pieces before the heads; the number of pieces. All or nothing.
    int subir(const std::vector<FilaActivo> &filas, const std::vector<FilaCabeza> &cabezas = {});

    // Whether a file path from a catalog stays inside the art pack: a valid
    // resource path (see recursos.h) below "assets/" whose folder, when it
    // exists, does not lead out of the pack through a link. The file itself is
    // checked again by resolverRecurso whenever it is opened.
    bool rutaEnPaquete(const std::string &ruta);

private:
    bool carpetaEnPaquete(const std::string &carpeta);

    Conexion &db_;
    // Per folder of the pack, whether it stays inside; folders are few, files many.
    std::unordered_map<std::string, bool> carpetas_;
    std::optional<QString> paqueteCanonico_;
};
