#pragma once

#include <QString>

#include <chrono>

// Local wall-clock time as ISO 8601 without zone: milliseconds always,
// three more digits only when the microseconds are not zero.
QString marcaTiempo(std::chrono::system_clock::time_point instante = std::chrono::system_clock::now());
