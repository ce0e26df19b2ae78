/*
 * Turns an instant into local time text and such text back into a QDateTime. That class counts in
 * milliseconds, so when writing, the microseconds are split off and appended as digits.
 */
#include "datos/marca_tiempo.h"

#include <QDateTime>

QString marcaTiempo(std::chrono::system_clock::time_point instante)
{
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(instante.time_since_epoch()).count();
    auto milis = micros / 1000;
    auto resto = micros % 1000;
    // Division rounds toward zero, so instants before 1970 need a borrow: -1 µs gives 0 ms and -1,
    // turned into -1 ms and 999.
    if (resto < 0) {
        resto += 1000;
        milis -= 1;
    }
    QString texto =
        QDateTime::fromMSecsSinceEpoch(milis).toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (resto != 0)
        texto += QStringLiteral("%1").arg(resto, 3, 10, QLatin1Char('0'));
    return texto;
}

QDateTime momentoDeMarca(const QString &marca)
{
    QDateTime momento = QDateTime::fromString(marca, Qt::ISODateWithMs);
    if (momento.isValid() && momento.timeSpec() != Qt::LocalTime)
        momento = momento.toLocalTime();
    return momento;
}
