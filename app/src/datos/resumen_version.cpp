#include "datos/resumen_version.h"

#include "datos/lector_json.h"
#include "dominio/guion.h"

#include <cmath>
#include <functional>

namespace {

// As many as a card's miniature draws.
constexpr std::size_t kFondosResumen = 6;

// A side as the document reader would take it; one it refuses counts as none.
int lado(LectorJson &lector)
{
    const double v = std::trunc(lector.numero());
    return v >= 0 && v <= Guion::kMaximoLado ? int(v) : 0;
}

// Steps over one value; a value nested too deep for a document is a fault.
void pasar(LectorJson &lector)
{
    if (!lector.saltar())
        throw ErrorJson("anidado demasiado");
}

// One panel: its layers are counted and, among the first panels, its
// background kept; one pass, so the document is read only once.
void leerPanel(LectorJson &lector, ResumenVersion &r, bool conFondo)
{
    if (conFondo)
        r.fondos.emplace_back();
    for (LectorJson::Contenedor panel = lector.entrar(); lector.siguiente(panel);) {
        const std::string_view clave = lector.clave();
        const LectorJson::Tipo tipo = lector.tipo();
        if (conFondo && clave == "fondoRuta" && tipo == LectorJson::Tipo::texto) {
            r.fondos.back() = QString::fromUtf8(lector.texto());
        } else if (clave == "capas" && tipo == LectorJson::Tipo::arreglo) {
            for (LectorJson::Contenedor lista = lector.entrar(); lector.siguiente(lista); ++r.capas)
                pasar(lector);
        } else {
            pasar(lector);
        }
    }
}

void leerPaneles(LectorJson &lector, ResumenVersion &r)
{
    if (lector.tipo() != LectorJson::Tipo::arreglo) {
        pasar(lector);
        return;
    }
    for (LectorJson::Contenedor lista = lector.entrar(); lector.siguiente(lista);) {
        if (lector.tipo() != LectorJson::Tipo::objeto)
            throw ErrorJson("panel que no es un objeto");
        leerPanel(lector, r, r.fondos.size() < kFondosResumen);
    }
}

void leer(std::string_view documento, ResumenVersion &r)
{
    ArenaTexto arena;
    LectorJson lector(documento, arena);
    if (lector.tipo() != LectorJson::Tipo::objeto)
        throw ErrorJson("no es un objeto");
    for (LectorJson::Contenedor raiz = lector.entrar(); lector.siguiente(raiz);) {
        const std::string_view clave = lector.clave();
        const LectorJson::Tipo tipo = lector.tipo();
        if (clave == "titulo" && tipo == LectorJson::Tipo::texto)
            r.titulo = QString::fromUtf8(lector.texto());
        else if ((clave == "filas" || clave == "columnas") && tipo == LectorJson::Tipo::numero)
            (clave == "filas" ? r.filas : r.columnas) = lado(lector);
        else if (clave == "paneles")
            leerPaneles(lector, r);
        else
            pasar(lector);
    }
    lector.terminar();
}

} // namespace

std::size_t huellaDocumento(std::string_view documento)
{
    return std::hash<std::string_view>{}(documento);
}

ResumenVersion resumirDocumento(std::string_view documento)
{
    // The defaults the document reader gives to a storyboard missing these keys.
    ResumenVersion r{.titulo = Guion::tituloPorDefecto(), .filas = 2, .columnas = 3};
    r.huella = huellaDocumento(documento);
    try {
        leer(documento, r);
    } catch (const ErrorJson &) {
        return {.titulo = Guion::tituloPorDefecto(), .huella = r.huella, .legible = false};
    }
    return r;
}
