#pragma once

#include "datos/resumen_version.h"

#include <QString>

// What a history line says of its version: what differs from the version
// saved before it (anterior) in short words, "Título «Dos» · 4 casillas más ·
// 1 capa menos"; "Sin cambios" for the same document, "Retoques" when only
// the inside of the panels changed. The oldest line listed, or one after a
// damaged version, tells what it holds: "6 casillas · 3 capas".
QString cambiosDeVersion(const ResumenVersion &version, const ResumenVersion *anterior);
