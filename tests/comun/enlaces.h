#pragma once

#include <gtest/gtest.h>

#include <QtGlobal>

// QFile::link makes a symbolic link on POSIX systems but a shortcut (.lnk) on
// Windows, which opening a file never follows: there is no way out of a
// folder through it to test.
#ifdef Q_OS_WIN
#define OMITIR_SIN_ENLACES_SIMBOLICOS()                                                                                \
    GTEST_SKIP() << "QFile::link makes a shortcut on Windows, which opening a file never follows"
#else
#define OMITIR_SIN_ENLACES_SIMBOLICOS() static_cast<void>(0)
#endif
