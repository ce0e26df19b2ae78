#pragma once

#include <QByteArray>
#include <QtGlobal>

// The toolkit's platform for tests and benchmarks, unless the environment
// names one. Offscreen keeps them headless where it has the system's fonts;
// on Windows it has none, so there they draw with the real platform (under
// Wine, on a virtual X display).
inline void elegirPlataformaPruebas()
{
#ifdef Q_OS_WIN
    constexpr const char *kPlataforma = "windows";
#else
    constexpr const char *kPlataforma = "offscreen";
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray(kPlataforma));
}
