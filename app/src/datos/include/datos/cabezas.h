#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

// The expression heads of the art library: group -> (expression -> head path),
// both in order of first appearance.
using ExpresionesGrupo = std::vector<std::pair<QString, QString>>;
using CabezasPorGrupo = std::vector<std::pair<QString, ExpresionesGrupo>>;

// The head path of one expression of one group; none when either is absent.
std::optional<QString> cabeza(const CabezasPorGrupo &cabezas, const QString &grupo, const QString &expresion);
