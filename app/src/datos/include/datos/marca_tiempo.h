#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

// Local wall-clock time as ISO 8601 without zone: milliseconds always,
// three more digits only when the microseconds are not zero.
QString marcaTiempo(std::chrono::system_clock::time_point instante = std::chrono::system_clock::now());

// A stored time stamp in local time; invalid when it is not a date. A stamp
// without zone is local wall-clock time already; one with a zone is moved to it.
QDateTime momentoDeMarca(const QString &marca);

// Where a save takes its moment from; tests hand the store a clock they move.
using Reloj = std::function<std::chrono::system_clock::time_point()>;
