#pragma once

#include "datos/activo.h"

#include <memory>
#include <optional>

class QMimeData;

// The payload of an art piece dragged from the library onto a panel. It uses
// a private mime type, so text or files dragged from elsewhere are never
// mistaken for art.
namespace ArrastreActivo {

inline constexpr auto kTipoMime = "application/x-zorbalin-activo";

std::unique_ptr<QMimeData> empaquetar(const Activo &activo);
// None when the data carries no art piece or a damaged one.
std::optional<Activo> desempaquetar(const QMimeData *datos);

} // namespace ArrastreActivo
