#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

// Options meant for the toolkit change nothing: the layout stays left to
// right and no style sheet comes in (its line stays empty).
TEST(ArgumentosToolkitTest, LasOpcionesDelToolkitNoCambianElPrograma)
{
    CarpetaTemporal tmp;
    tmp.escribir(QStringLiteral("hoja.qss"), "QWidget { background: red; }");
    QProcess programa;
    programa.start(
        QCoreApplication::applicationDirPath() + QStringLiteral("/programa_opciones"),
        {QStringLiteral("-reverse"), QStringLiteral("-stylesheet"), tmp.archivo(QStringLiteral("hoja.qss"))});
    ASSERT_TRUE(programa.waitForFinished());
    EXPECT_EQ(QString::fromUtf8(programa.readAllStandardOutput()).trimmed(), QStringLiteral("izquierda"));
}
