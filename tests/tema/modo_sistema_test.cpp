/*
 * Checks where the choice between light and dark comes from. Without a desktop session,
 * ModoSistema must go by the palette that was there before the theme was applied. With D-Bus built
 * in, PortalApariencia is tested against a fake portal on a private bus: the fixture starts a
 * daemon, publishes the fake from its own thread and sends change signals, while the test acts as
 * the client on a second connection. A last test covers a bus that cannot be reached and values
 * without a meaning.
 */
#include "tema/aplicar_tema.h"
#include "tema/modo_sistema.h"
#include "tema/tema.h"

#include <gtest/gtest.h>

#include <QApplication>

#ifdef ZORBALIN_CON_DBUS
#include "tema/portal_apariencia.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#endif

namespace {

TEST(ModoSistemaTest, SinAjusteDelSistemaDecideLaPaletaDeAntesDelTema)
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "a desktop session answers for the system here";
    // Must be read before aplicarTema replaces the palette. The theme applied next is the opposite
    // one, so a ModoSistema that looked at the current palette would give the wrong answer.
    const bool paletaOscura = QApplication::palette().color(QPalette::Window).lightness() < 128;
    // Our own palette must not be mistaken for the system's choice.
    aplicarTema(*qApp, temaZorbalin(paletaOscura ? Brillo::claro : Brillo::oscuro));
    ModoSistema modo;
    EXPECT_EQ(modo.oscuro(), paletaOscura);
    qApp->setStyleSheet(QString());
    qApp->setPalette(QPalette());
}

#ifdef ZORBALIN_CON_DBUS

// Answers Read the way the portal does: the number inside two variants.
class PortalFalso : public QDBusVirtualObject
{
public:
    uint esquema = 1;

    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &mensaje, const QDBusConnection &conexion) override
    {
        // Returning false tells QtDBus that the call was not handled, and the caller gets an error
        // instead of waiting for a reply.
        if (mensaje.member() != QStringLiteral("Read"))
            return false;
        // The inner wrapping; the reply adds the second one, so the client has to unwrap twice to
        // reach the number.
        const QDBusVariant interior(QVariant::fromValue(esquema));
        conexion.send(mensaje.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(interior)))));
        return true;
    }
};

// A private bus, so the test never depends on (or touches) a desktop session.
class BusPrivadoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString programa = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // Skipping here leaves out the test body, but TearDown still runs, with servicio empty.
        if (programa.isEmpty())
            GTEST_SKIP() << "dbus-daemon is not installed";
        demonio.start(programa,
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        // The daemon prints its address once it is listening, so this wait also makes sure that
        // the bus can be joined.
        ASSERT_TRUE(demonio.waitForReadyRead(5000));
        direccion = QString::fromUtf8(demonio.readLine()).trimmed();
        servicio =
            std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(direccion, QStringLiteral("portal")));
        ASSERT_TRUE(servicio->isConnected());
        ASSERT_TRUE(servicio->registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
        // The portal answers from its own thread while the client blocks on its call.
        hilo.start();
        // Calls are delivered in the thread the object belongs to. Left in the test's thread, the
        // fake could not answer while leer() blocks that thread.
        falso.moveToThread(&hilo);
        ASSERT_TRUE(servicio->registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &falso));
    }
    void TearDown() override
    {
        if (servicio)
            servicio->unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        // The thread has to end before the members are destroyed: destroying a running QThread
        // aborts the program, and falso must not be in use by then.
        hilo.quit();
        hilo.wait();
        // Qt keeps connections by name until they are disconnected, so dropping the pointer would
        // leave "portal" registered for the next test.
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("cliente"));
        demonio.kill();
        demonio.waitForFinished();
    }

    void cambiarEsquema(uint esquema)
    {
        QDBusMessage senal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                                        QStringLiteral("org.freedesktop.portal.Settings"),
                                                        QStringLiteral("SettingChanged"));
        // Namespace, key and value, in that order. The value is wrapped in one variant here, not
        // in two as in the reply to Read.
        senal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
              << QVariant::fromValue(QDBusVariant(QVariant::fromValue(esquema)));
        servicio->send(senal);
    }

    QProcess demonio;
    QString direccion;
    std::unique_ptr<QDBusConnection> servicio;
    QThread hilo;
    PortalFalso falso;
};

TEST_F(BusPrivadoTest, LeeElEsquemaYSigueSusCambios)
{
    PortalApariencia portal(QDBusConnection::connectToBus(direccion, QStringLiteral("cliente")));
    // 1 means dark, 2 means light, and 0 is no preference, which must come back as an empty
    // optional and not as false.
    for (auto [esquema, esperado] : {std::pair{1u, std::optional(true)}, std::pair{2u, std::optional(false)},
                                     std::pair{0u, std::optional<bool>()}}) {
        falso.esquema = esquema;
        EXPECT_EQ(portal.leer(), esperado) << esquema;
    }
    std::vector<std::optional<bool>> cambios;
    QObject::connect(&portal, &PortalApariencia::cambiado, [&cambios](std::optional<bool> o) { cambios.push_back(o); });
    cambiarEsquema(1);
    cambiarEsquema(2);
    // Signals arrive through the event loop, which qWaitFor keeps running; a plain sleep would not
    // see them.
    ASSERT_TRUE(QTest::qWaitFor([&cambios] { return cambios.size() == 2; }, 5000));
    EXPECT_EQ(cambios[0], std::optional(true));
    EXPECT_EQ(cambios[1], std::optional(false));
}

TEST(PortalAparienciaTest, SinPortalNoHayRespuesta)
{
    const QDBusConnection nada =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), QStringLiteral("nada"));
    EXPECT_EQ(PortalApariencia(nada).leer(), std::nullopt);
    // 7 is a number with no meaning assigned, and the next value holds nothing at all; both give
    // no answer rather than a default.
    EXPECT_EQ(PortalApariencia::oscuroDe(QVariant(7u)), std::nullopt);
    EXPECT_EQ(PortalApariencia::oscuroDe(QVariant()), std::nullopt);
    QDBusConnection::disconnectFromBus(QStringLiteral("nada"));
}

#endif

} // namespace
