#pragma once

#include <QString>

// The kind of a layer; the order is part of the document format.
enum class TipoCapa { personaje, objeto, bocadillo, texto };

QString nombreTipoCapa(TipoCapa tipo);

// Exact, case-sensitive match; anything unknown is an object.
TipoCapa tipoCapaDesde(const QString &nombre);
