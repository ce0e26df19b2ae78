/*
 * Converts the theme setting between its stored text and the enum; the system mode has no text of
 * its own.
 */
#include "modo_tema.h"

ModoTema modoTemaDesde(const std::optional<QString> &valor)
{
    if (valor == QStringLiteral("claro"))
        return ModoTema::claro;
    if (valor == QStringLiteral("oscuro"))
        return ModoTema::oscuro;
    return ModoTema::sistema;
}

QString valorModoTema(bool oscuro)
{
    return oscuro ? QStringLiteral("oscuro") : QStringLiteral("claro");
}
