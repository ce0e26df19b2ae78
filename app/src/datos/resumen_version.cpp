#include "datos/resumen_version.h"

#include "datos/fondos_documento.h"
#include "datos/lector_json.h"
#include "dominio/guion.h"

#include <cmath>
#include <functional>

namespace {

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

int capasDePanel(LectorJson &lector)
{
    int capas = 0;
    for (LectorJson::Contenedor panel = lector.entrar(); lector.siguiente(panel);) {
        if (lector.clave() != "capas" || lector.tipo() != LectorJson::Tipo::arreglo) {
            pasar(lector);
            continue;
        }
        for (LectorJson::Contenedor lista = lector.entrar(); lector.siguiente(lista); ++capas)
            pasar(lector);
    }
    return capas;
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
        r.capas += capasDePanel(lector);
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
    r.fondos = primerosFondos(documento);
    return r;
}
