#pragma once

#include <QString>

#include <optional>

// Which theme is in force; the system mode follows the operating system.
enum class ModoTema { sistema, claro, oscuro };

// The stored setting: exactly "claro" or "oscuro"; anything else, or nothing, is the system mode.
ModoTema modoTemaDesde(const std::optional<QString> &valor);
QString valorModoTema(bool oscuro);
