#pragma once

#include <QString>

#include <stdexcept>

// A failure caused by what was asked for at that moment rather than by the
// file system; its text form starts with "Bad state: ".
class ErrorEstado : public std::runtime_error
{
public:
    explicit ErrorEstado(const QString &mensaje)
        : std::runtime_error((QStringLiteral("Bad state: ") + mensaje).toStdString())
    {
    }
};
