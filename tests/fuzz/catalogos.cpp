// A catalog of the art pack, read as either catalog: its rows are written to
// the store. Rows come exactly when the JSON library reads the text as a list
// of entries, or as an object whose (last) "activos" is one.
#include "datos/almacen.h"
#include "datos/importador_catalogo.h"

#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>

namespace {

struct Paquete
{
    Paquete() { db.ejecutar("PRAGMA synchronous = OFF"); }

    QTemporaryDir raiz;
    QTemporaryDir carpeta;
    Almacen almacen{carpeta.path()};
    Conexion &db = almacen.abrir();
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    static Paquete paquete;
    const QByteArray texto(reinterpret_cast<const char *>(datos), qsizetype(largo));
    const auto json = nlohmann::json::parse(texto.begin(), texto.end(), nullptr, false);
    const bool lista = json.is_array() || (json.is_object() && json.contains("activos") && json["activos"].is_array());
    ImportadorCatalogo importador(paquete.db, Recursos(paquete.raiz.path()));
    const auto subir = [&](const std::optional<FilasCatalogo> &filas) {
        if (filas.has_value() != lista)
            std::abort();
        if (filas)
            importador.subir(filas->activos, filas->cabezas);
    };
    subir(importador.filasGenericas(texto));
    subir(importador.filasPersonajes(texto));
    return 0;
}
