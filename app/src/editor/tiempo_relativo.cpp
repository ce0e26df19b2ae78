/*
 * Words a moment in Spanish relative to a given now: minutes within the last hour, then today,
 * yesterday or a date. The current time is passed in, not read from the clock. Dates are compared
 * as each value carries them, so both moments should be in the same time zone.
 */
#include "editor/tiempo_relativo.h"

#include <array>
#include <optional>

namespace {

constexpr std::array<const char *, 12> kMeses = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                                 "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

// "3 de marzo", with the year when it is not this one.
QString dia(const QDate &fecha, const QDate &hoy)
{
    // Needs a valid date, which the callers check first: March is month 3 and takes entry 2, but
    // an invalid date has month 0 and would index outside the array.
    QString texto =
        QStringLiteral("%1 de %2").arg(fecha.day()).arg(QString::fromUtf8(kMeses[std::size_t(fecha.month() - 1)]));
    if (fecha.year() != hoy.year())
        texto += QStringLiteral(" de %1").arg(fecha.year());
    return texto;
}

// "hace un momento", "hace 3 min" within the last hour; none past it, nor
// for a moment ahead of now.
std::optional<QString> haceMinutos(qint64 segundos)
{
    if (segundos >= 0 && segundos < 60)
        return QStringLiteral("hace un momento");
    // Whole minutes, rounded down: 60 seconds give 1 and 3599 give 59.
    if (segundos >= 0 && segundos < 3600)
        return QStringLiteral("hace %1 min").arg(segundos / 60);
    return std::nullopt;
}

QString aLas(const QDateTime &momento)
{
    return QStringLiteral("a las ") + momento.toString(QStringLiteral("HH:mm"));
}

} // namespace

QString tiempoRelativo(const QDateTime &momento, const QDateTime &ahora)
{
    if (!momento.isValid())
        return QStringLiteral("sin fecha");
    const qint64 segundos = momento.secsTo(ahora);
    // Tried before the calendar days: at 00:05, a moment at 23:55 reads "hace 10 min", not "ayer".
    if (const std::optional<QString> hace = haceMinutos(segundos))
        return *hace;
    const QString hora = QStringLiteral(" ") + aLas(momento);
    const QDate fecha = momento.date();
    const QDate hoy = ahora.date();
    // A moment later today has negative seconds and falls through to the full date.
    if (segundos >= 0 && fecha == hoy)
        return QStringLiteral("hoy") + hora;
    if (segundos >= 0 && fecha == hoy.addDays(-1))
        return QStringLiteral("ayer") + hora;
    return QStringLiteral("el ") + dia(fecha, hoy) + hora;
}

QString tiempoBajoSuDia(const QDateTime &momento, const QDateTime &ahora)
{
    if (!momento.isValid())
        return QStringLiteral("sin fecha");
    // Past the hour just the time is given, as the day is already in the heading.
    return haceMinutos(momento.secsTo(ahora)).value_or(aLas(momento));
}

QString grupoDeFecha(const QDate &fecha, const QDate &hoy)
{
    if (!fecha.isValid())
        return QStringLiteral("Sin fecha");
    if (fecha == hoy)
        return QStringLiteral("Hoy");
    if (fecha == hoy.addDays(-1))
        return QStringLiteral("Ayer");
    return dia(fecha, hoy);
}

QString fechaExacta(const QDateTime &momento)
{
    return momento.isValid() ? momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QStringLiteral("sin fecha");
}
