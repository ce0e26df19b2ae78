// A catalog of the art pack, read as either catalog: its rows are written to
// the store, and a text the JSON library refuses gives none.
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
    const bool json = nlohmann::json::accept(texto.begin(), texto.end());
    ImportadorCatalogo importador(paquete.db, Recursos(paquete.raiz.path()));
    const auto subir = [&](const std::optional<FilasCatalogo> &filas) {
        if (!filas)
            return;
        if (!json)
            std::abort();
        importador.subir(filas->activos, filas->cabezas);
    };
    subir(importador.filasGenericas(texto));
    subir(importador.filasPersonajes(texto));
    return 0;
}
