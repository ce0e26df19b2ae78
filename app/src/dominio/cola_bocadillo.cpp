/*
 * Describes where a bubble's tail goes and stores that in the layer's own JSON object. Three kinds
 * write keys of their own and dibujo writes none, so reading tells the kind by the keys it finds.
 */
#include "dominio/cola_bocadillo.h"

#include "escritor_json.h"
#include "json_lectura.h"

#include <algorithm>
#include <cmath>

ColaBocadillo ColaBocadillo::haciaPunto(double x, double y)
{
    return {.tipo = Tipo::punto, .x = x, .y = y};
}

ColaBocadillo ColaBocadillo::haciaCapa(QString id)
{
    return {.tipo = Tipo::capa, .capaId = std::move(id)};
}

ColaBocadillo ColaBocadillo::sinCola()
{
    return {.tipo = Tipo::ninguna};
}

bool ColaBocadillo::finita() const
{
    return std::isfinite(x) && std::isfinite(y);
}

void ColaBocadillo::escribir(EscritorJson &e) const
{
    switch (tipo) {
    case Tipo::dibujo: break;
    case Tipo::punto:
        e.clave("colaX").real(x);
        e.clave("colaY").real(y);
        break;
    case Tipo::capa: e.clave("colaCapa").texto(capaId); break;
    case Tipo::ninguna: e.clave("sinCola").booleano(true); break;
    }
}

ColaBocadillo ColaBocadillo::fromJson(const ObjetoJson &capa)
{
    namespace l = lectura;
    const Json &m = capa.valor;
    // The order settles a document with several keys: sinCola wins over colaCapa, and colaCapa
    // over a point.
    if (l::booleano(m, "sinCola", false))
        return sinCola();
    if (std::optional<QString> id = l::textoOpcional(m, "colaCapa"))
        return haciaCapa(std::move(*id));
    // Half a point is no point: the art's tail, as an older build would draw it.
    if (!l::valor(m, "colaX") || !l::valor(m, "colaY"))
        return {};
    // Each coordinate is held within 0 to 1, so 1.3 is read as 1.
    return haciaPunto(std::clamp(l::real(m, "colaX", 0), 0.0, 1.0), std::clamp(l::real(m, "colaY", 0), 0.0, 1.0));
}
