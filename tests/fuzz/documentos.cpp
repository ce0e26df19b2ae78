// A stored document as the program meets it: read whole, and when it reads,
// within every bound and written back, byte for byte as the JSON library
// would write it, and read again to the same value; and as a row of the store,
// listed with its backgrounds, opened, duplicated and renamed.
#include "datos/almacen.h"
#include "datos/guiones_guardados.h"

#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

struct Tienda
{
    Tienda() { db.ejecutar("PRAGMA synchronous = OFF"); }

    QTemporaryDir carpeta;
    Almacen almacen{carpeta.path()};
    Conexion &db = almacen.abrir();
};

bool dentroDeLosLimites(const Guion &guion)
{
    return std::ranges::all_of(guion.paneles, [](const PanelPtr &panel) {
        const double s = panel->segundos();
        return s >= Panel::kDuracionMinima && s <= Panel::kDuracionMaxima && panel->capas.size() <= Panel::kMaximoCapas
            && std::ranges::all_of(panel->capas, [](const CapaPtr &capa) {
                   const ColaBocadillo &cola = capa->cola;
                   return capa->texto.size() <= Capa::kMaximoTexto && capa->tamTexto >= Capa::kTamTextoMinimo
                       && capa->tamTexto <= Capa::kTamTextoMaximo && cola.x >= 0 && cola.x <= 1 && cola.y >= 0
                       && cola.y <= 1;
               });
    });
}

// Refused as the program refuses it, with its own error.
template<typename F>
void siSeLee(F &&f)
{
    try {
        f();
    } catch (const ErrorLectura &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    static Tienda tienda;
    const std::string texto(reinterpret_cast<const char *>(datos), largo);
    siSeLee([&] {
        const GuionPtr leido = Guion::fromTexto(texto);
        const std::string escrito = leido->aTexto();
        if (!dentroDeLosLimites(*leido) || escrito != nlohmann::ordered_json::parse(escrito).dump()
            || !(*Guion::fromTexto(escrito) == *leido))
            std::abort();
    });

    tienda.db
        .preparar("INSERT OR REPLACE INTO proyecto (id, titulo, filas, columnas, datos, actualizado) "
                  "VALUES ('f', 'F', 2, 3, ?, '2026-01-01T00:00:00.000')")
        .enlazar(1, std::string_view(texto))
        .ejecutar();
    GuionesGuardados guiones(tienda.db);
    if (guiones.proyectos().size() != 1)
        std::abort();
    siSeLee([&] { guiones.borrar(guiones.duplicar(QStringLiteral("f"))); });
    guiones.renombrar(QStringLiteral("f"), QStringLiteral("Otro"));
    return 0;
}
