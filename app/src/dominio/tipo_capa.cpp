/*
 * Translates layer kinds to their stored names and back; the reverse search walks kTipos, so a
 * kind missing there reads back as an object.
 */
#include "dominio/tipo_capa.h"

#include <array>

namespace {
constexpr std::array kTipos{TipoCapa::personaje, TipoCapa::objeto, TipoCapa::bocadillo, TipoCapa::texto};
}

QString nombreTipoCapa(TipoCapa tipo)
{
    switch (tipo) {
    case TipoCapa::personaje: return QStringLiteral("personaje");
    case TipoCapa::objeto: return QStringLiteral("objeto");
    case TipoCapa::bocadillo: return QStringLiteral("bocadillo");
    case TipoCapa::texto: return QStringLiteral("texto");
    }
    // Reached only by a value outside the four enumerators.
    return QStringLiteral("objeto");
}

TipoCapa tipoCapaDesde(const QString &nombre)
{
    for (TipoCapa tipo : kTipos) {
        if (nombreTipoCapa(tipo) == nombre)
            return tipo;
    }
    return TipoCapa::objeto;
}
