#include "datos/fondos_documento.h"

#include "lector_json.h"

namespace {

using Tipo = LectorJson::Tipo;

// A panel's "fondoRuta", empty when missing or null; any other kind is a fault.
QString fondoDePanel(LectorJson &lector)
{
    QString fondo;
    for (LectorJson::Contenedor panel = lector.entrar(); lector.siguiente(panel);) {
        if (lector.clave() != "fondoRuta") {
            lector.saltar();
            continue;
        }
        const Tipo tipo = lector.tipo();
        if (tipo == Tipo::texto)
            fondo = QString::fromUtf8(lector.texto());
        else if (tipo == Tipo::nulo)
            fondo.clear(), lector.saltar();
        else
            throw ErrorJson("fondo que no es un texto");
    }
    return fondo;
}

// Reads panels until the list ends or holds maximo; true when it is full.
bool leerFondos(LectorJson &lector, std::vector<QString> &fondos, std::size_t maximo)
{
    for (LectorJson::Contenedor lista = lector.entrar(); lector.siguiente(lista);) {
        fondos.push_back(fondoDePanel(lector));
        if (fondos.size() == maximo)
            return true;
    }
    return false;
}

} // namespace

std::vector<QString> primerosFondos(std::string_view documento, std::size_t maximo)
{
    std::vector<QString> fondos;
    ArenaTexto arena;
    try {
        LectorJson lector(documento, arena);
        for (LectorJson::Contenedor raiz = lector.entrar(); lector.siguiente(raiz);) {
            if (lector.clave() != "paneles" || lector.tipo() == Tipo::nulo)
                lector.saltar();
            else if (leerFondos(lector, fondos, maximo))
                return fondos; // what follows is never read
        }
    } catch (const ErrorJson &) {
        fondos.clear();
    }
    return fondos;
}
