/*
 * Runs a helper program as separate processes that claim a store, and follows them through the
 * lines they print. A process that keeps the store prints "primero" and stays; one that finds it
 * taken hands over its arguments, prints "entregado" and ends. The keeper prints a "llegada:" line
 * for each hand-over. Real processes are needed because one test kills the keeper and starts
 * another on the same store.
 */
#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Limit in milliseconds for a single wait; a wait ends earlier as soon as its event comes.
constexpr int kEsperaMs = 15000;

// One start of a program on the store, as its own process.
std::unique_ptr<QProcess> arrancar(const QString &almacen, const QStringList &argumentos = {})
{
    auto programa = std::make_unique<QProcess>();
    programa->start(QCoreApplication::applicationDirPath() + QStringLiteral("/programa_unico_ayudante"),
                    QStringList{almacen} + argumentos);
    return programa;
}

// Output can arrive in pieces, so this reads on until a whole line is there. If the process ends
// or stays silent past the limit, it returns what has come, possibly an empty string, and the
// caller's comparison fails instead of hanging.
QString linea(QProcess &programa)
{
    while (!programa.canReadLine() && programa.waitForReadyRead(kEsperaMs)) { }
    return QString::fromUtf8(programa.readLine()).trimmed();
}

} // namespace

// Starts that race for one store: exactly one keeps it, the others hand it
// their arguments and end well; another store is another program's.
TEST(ProgramaUnicoTest, LosArranquesSobreUnAlmacenEntreganSusArgumentosAlPrimero)
{
    CarpetaTemporal tmp;
    const QString almacen = tmp.archivo(QStringLiteral("zorbalin.db"));
    std::array<std::unique_ptr<QProcess>, 3> programas;
    // All are started before any is read, so that they really compete.
    for (std::size_t i = 0; i < programas.size(); ++i)
        programas[i] = arrancar(almacen, {QStringLiteral("--arranque"), QStringLiteral("ñandú %1").arg(i)});

    std::unique_ptr<QProcess> *primero = nullptr;
    QStringList esperadas;
    for (std::size_t i = 0; i < programas.size(); ++i) {
        const QString resultado = linea(*programas[i]);
        if (resultado == QStringLiteral("primero")) {
            EXPECT_EQ(primero, nullptr) << "two programs kept the store";
            primero = &programas[i];
            // The keeper does not end by itself, so it must not reach the checks on exit below.
            continue;
        }
        EXPECT_EQ(resultado, QStringLiteral("entregado"));
        // It may have ended while its line was read: waiting then answers false.
        ASSERT_TRUE(programas[i]->state() == QProcess::NotRunning || programas[i]->waitForFinished(kEsperaMs));
        EXPECT_EQ(programas[i]->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programas[i]->exitCode(), 0);
        esperadas << QStringLiteral("llegada:--arranque|ñandú %1").arg(i);
    }
    ASSERT_NE(primero, nullptr);
    QStringList llegadas;
    for (qsizetype i = 0; i < esperadas.size(); ++i)
        llegadas << linea(**primero);
    // Hand-overs may arrive in any order. The expected lines were added by rising index and are
    // sorted already: if 1 kept the store, they are those of 0 and 2.
    std::ranges::sort(llegadas);
    EXPECT_EQ(llegadas, esperadas);

    const std::unique_ptr<QProcess> otro = arrancar(tmp.archivo(QStringLiteral("otro.db")));
    EXPECT_EQ(linea(*otro), QStringLiteral("primero"));
    otro->kill();
    (*primero)->kill();
    otro->waitForFinished();
    (*primero)->waitForFinished();
}

TEST(ProgramaUnicoTest, ElAlmacenDeUnProgramaMatadoLoTomaElSiguiente)
{
    CarpetaTemporal tmp;
    const QString almacen = tmp.archivo(QStringLiteral("zorbalin.db"));
    const std::unique_ptr<QProcess> matado = arrancar(almacen);
    ASSERT_EQ(linea(*matado), QStringLiteral("primero"));
    // Killing leaves the process no chance to clean up.
    matado->kill();
    ASSERT_TRUE(matado->waitForFinished(kEsperaMs));
    EXPECT_TRUE(QFile::exists(almacen + QStringLiteral(".cerrojo"))) << "a killed program leaves its lock behind";

    const std::unique_ptr<QProcess> siguiente = arrancar(almacen);
    EXPECT_EQ(linea(*siguiente), QStringLiteral("primero"));
    const std::unique_ptr<QProcess> otro = arrancar(almacen, {QStringLiteral("hola")});
    ASSERT_TRUE(otro->waitForFinished(kEsperaMs));
    EXPECT_EQ(otro->exitCode(), 0);
    // The new keeper must also receive later starts, not just hold the lock.
    EXPECT_EQ(linea(*siguiente), QStringLiteral("llegada:hola"));
    siguiente->kill();
    siguiente->waitForFinished();
}
