#pragma once

#include "recursos/recursos.h"

// The real art pack the benchmarks draw.
inline Recursos recursosBanco()
{
    return Recursos(QStringLiteral(ZORBALIN_DATOS));
}
