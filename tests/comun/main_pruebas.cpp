/*
 * Runs the tests under one QApplication with test-mode standard paths.
 */
#include "plataforma_pruebas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

// Widget tests need an application object.
int main(int argc, char **argv)
{
    // QApplication reads the platform when constructed, so this comes first.
    elegirPlataformaPruebas();
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
