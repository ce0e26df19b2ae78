#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

// One kept save of a storyboard as the thinning of the history sees it.
struct VersionConservada
{
    std::int64_t id = 0;
    // The save's time stamp as stored (ISO 8601 local time).
    QString creada{};
    bool conNombre = false;
};

// What a storyboard's history keeps besides its named versions.
struct ReglaConservacion
{
    int recientes = 24;
    std::chrono::hours horas{48};
    std::chrono::hours dias{60 * 24};
};

// The versions a save removes: all but the named ones, the newest
// regla.recientes, and the last one of each hour of the last regla.horas and
// of each day of the last regla.dias before ahora. Row ids order the saves;
// a stamp later than the save after it (the clock was moved back) or one that
// is not a date counts as that later save's moment, so a wrong clock never
// keeps a version for ever.
std::vector<std::int64_t> versionesSobrantes(std::span<const VersionConservada> versiones,
                                             std::chrono::system_clock::time_point ahora,
                                             const ReglaConservacion &regla = {});
