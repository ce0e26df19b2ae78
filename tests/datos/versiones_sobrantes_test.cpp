/*
 * Checks which saved versions a retention rule gives up, with the clock passed in rather than
 * read. Each case lists saves newest first and the places that stay; the loop turns them into rows
 * with falling ids, works out the ids that should go, and compares them as sets with what
 * versionesSobrantes returns. The last test uses the default rule instead of the short one.
 */
#include "datos/marca_tiempo.h"
#include "datos/versiones_sobrantes.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <algorithm>
#include <set>

namespace {

using std::chrono::system_clock;

// The text has no offset, so it is read as local time, for the clock and the stamps alike.
system_clock::time_point momento(const char *local)
{
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(local), Qt::ISODate);
    return system_clock::time_point(std::chrono::milliseconds(t.toMSecsSinceEpoch()));
}

// A stamp as a save at that local time writes it.
QString marca(const char *local)
{
    return marcaTiempo(momento(local));
}

struct Guardado
{
    const char *creada;
    bool conNombre = false;
    // A stamp stored as it is, not made from a time.
    bool literal = false;
};

struct Caso
{
    const char *nombre;
    const char *ahora;
    // Newest first; row ids count down from the number of saves.
    std::vector<Guardado> guardados;
    // Places in guardados of what stays.
    std::set<std::size_t> quedan;
};

// Small windows, so each case shows the rule with a few saves.
constexpr ReglaConservacion kCorta{.recientes = 2, .horas = std::chrono::hours(3), .dias = std::chrono::hours(72)};

} // namespace

// Odd stamps follow the rule too: ones ahead of the clock hold no hour or day, and an unreadable
// one counts as the newer 11:40, so it goes and 10:10 is still the last of its hour.
TEST(VersionesSobrantesTest, ConservaRecientesLaUltimaDeCadaHoraYDiaYLasNombradas)
{
    // In the first case 11:10 goes because 11:50 already holds that hour, 10:30 beats 10:20, and
    // 09:05 stays at 2 h 55 min. In the second, 21:10 is 3 h 20 min old and its day already has
    // 23:55. In the third, 13:00 on the 9th is 71 hours back and stays; 11:00 is 73 and goes.
    const Caso casos[] = {
        {"la última de cada hora de las últimas horas",
         "2025-01-12T12:00:00",
         {{"2025-01-12T11:50:00"},
          {"2025-01-12T11:40:00"},
          {"2025-01-12T11:10:00"},
          {"2025-01-12T10:30:00"},
          {"2025-01-12T10:20:00"},
          {"2025-01-12T09:05:00"}},
         {0, 1, 3, 5}},
        {"horas a ambos lados de la medianoche",
         "2025-01-12T00:30:00",
         {{"2025-01-12T00:20:00"},
          {"2025-01-12T00:10:00"},
          {"2025-01-11T23:55:00"},
          {"2025-01-11T23:50:00"},
          {"2025-01-11T23:10:00"},
          {"2025-01-11T22:40:00"},
          {"2025-01-11T21:10:00"}},
         {0, 1, 2, 5}},
        {"la última de cada día de los últimos días",
         "2025-01-12T12:00:00",
         {{"2025-01-12T08:00:00"},
          {"2025-01-11T18:00:00"},
          {"2025-01-11T09:00:00"},
          {"2025-01-10T20:00:00"},
          {"2025-01-09T13:00:00"},
          {"2025-01-09T11:00:00"},
          {"2025-01-08T10:00:00"}},
         {0, 1, 3, 4}},
        {"las nombradas se quedan fuera de toda ventana",
         "2025-01-12T12:00:00",
         {{"2025-01-12T11:50:00"}, {"2025-01-12T11:40:00"}, {"2024-06-01T10:00:00", true}, {"2024-06-01T09:00:00"}},
         {0, 1, 2}},
        {"un reloj que se atrasó no deja versiones del futuro para siempre",
         "2025-01-12T12:00:00",
         {{"2025-01-12T11:50:00"},
          {"2025-01-12T11:45:00"},
          {"2025-01-15T10:00:00"},
          {"2025-01-14T09:00:00"},
          {"2025-01-12T11:30:00"}},
         {0, 1}},
        {"una marca ilegible cuenta como la del guardado siguiente",
         "2025-01-12T12:00:00",
         {{"2025-01-12T11:50:00"}, {"2025-01-12T11:40:00"}, {"basura", false, true}, {"2025-01-12T10:10:00"}},
         {0, 1, 3}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::vector<VersionConservada> versiones;
        const auto total = std::int64_t(caso.guardados.size());
        for (const Guardado &g : caso.guardados) {
            const QString creada = g.literal ? QString::fromLatin1(g.creada) : marca(g.creada);
            // The size before the push is the place: of 6 saves, place 0 gets id 6 and place 5
            // gets id 1.
            versiones.push_back({total - std::int64_t(versiones.size()), creada, g.conNombre});
        }
        std::set<std::int64_t> esperadas;
        for (std::size_t i = 0; i < versiones.size(); ++i)
            if (!caso.quedan.contains(i))
                esperadas.insert(versiones[i].id);
        // Order in which the rows come does not matter.
        std::reverse(versiones.begin(), versiones.end());
        const std::vector<std::int64_t> sobrantes = versionesSobrantes(versiones, momento(caso.ahora), kCorta);
        EXPECT_EQ(std::set<std::int64_t>(sobrantes.begin(), sobrantes.end()), esperadas);
    }
}

TEST(VersionesSobrantesTest, CientosDeGuardadosEnUnMinutoDejanLasVeinticuatroMasNuevas)
{
    std::vector<VersionConservada> versiones;
    // Seconds start again every 60 saves, so stamps do not follow the ids: save 299 is stamped 59
    // and save 300 is stamped 00. The id has to decide which saves are newest.
    for (int i = 1; i <= 300; ++i)
        versiones.push_back(
            {i,
             marca("2025-01-12T11:59:00").replace(17, 2, QStringLiteral("%1").arg(i % 60, 2, 10, QLatin1Char('0')))});
    const std::vector<std::int64_t> sobrantes = versionesSobrantes(versiones, momento("2025-01-12T12:00:00"));
    ASSERT_EQ(sobrantes.size(), 276u);
    // With 276 ids given up and 276 the highest, ids 277 to 300 are those kept.
    EXPECT_EQ(*std::ranges::max_element(sobrantes), 276) << "the 24 newest saves stay";
}
