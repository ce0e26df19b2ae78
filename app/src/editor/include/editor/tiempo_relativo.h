#pragma once

#include <QDateTime>
#include <QString>

// When a version was saved, as the history list says it: "hace un momento",
// "hace 3 min", "hoy a las 09:05", "ayer a las 18:05", "el 3 de marzo a las
// 18:05" and, in another year, "el 3 de marzo de 2025 a las 18:05". A time
// ahead of ahora (the clock went back) is named by its date.
QString tiempoRelativo(const QDateTime &momento, const QDateTime &ahora);

// The same moment under the heading of its day (grupoDeFecha), which already
// names the day: "hace 3 min", "a las 09:05".
QString tiempoBajoSuDia(const QDateTime &momento, const QDateTime &ahora);

// The exact moment for a tooltip: "15/12/2026 18:05:12".
QString fechaExacta(const QDateTime &momento);

// The heading of a day in the history list: "Hoy", "Ayer", "3 de marzo" and,
// in another year, "3 de marzo de 2025".
QString grupoDeFecha(const QDate &fecha, const QDate &hoy);
