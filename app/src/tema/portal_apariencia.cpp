#include "tema/portal_apariencia.h"

#include <QDBusMessage>

namespace {

const QString servicio = QStringLiteral("org.freedesktop.portal.Desktop");
const QString objeto = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interfaz = QStringLiteral("org.freedesktop.portal.Settings");
const QString espacioApariencia = QStringLiteral("org.freedesktop.appearance");
const QString claveEsquema = QStringLiteral("color-scheme");

// Start-up waits for this answer at most; a missing portal answers at once.
constexpr int esperaMs = 300;

} // namespace

PortalApariencia::PortalApariencia(QDBusConnection bus, QObject *padre)
    : QObject(padre)
    , bus_(std::move(bus))
{
    // The slot is found by its signature text, which only resolves once the
    // type is known to the meta-type system; otherwise the connection silently fails.
    qRegisterMetaType<QDBusVariant>();
    bus_.connect(servicio, objeto, interfaz, QStringLiteral("SettingChanged"), this,
                 SLOT(alCambiarAjuste(QString, QString, QDBusVariant)));
}

std::optional<bool> PortalApariencia::leer() const
{
    if (!bus_.isConnected())
        return std::nullopt;
    QDBusMessage llamada = QDBusMessage::createMethodCall(servicio, objeto, interfaz, QStringLiteral("Read"));
    llamada << espacioApariencia << claveEsquema;
    const QDBusMessage respuesta = bus_.call(llamada, QDBus::Block, esperaMs);
    if (respuesta.type() != QDBusMessage::ReplyMessage || respuesta.arguments().isEmpty())
        return std::nullopt;
    return oscuroDe(respuesta.arguments().constFirst());
}

std::optional<bool> PortalApariencia::oscuroDe(const QVariant &valor)
{
    QVariant v = valor;
    while (v.metaType() == QMetaType::fromType<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    bool numero = false;
    const uint esquema = v.toUInt(&numero);
    if (!numero || (esquema != 1 && esquema != 2))
        return std::nullopt;
    return esquema == 1;
}

void PortalApariencia::alCambiarAjuste(const QString &espacio, const QString &clave, const QDBusVariant &valor)
{
    if (espacio == espacioApariencia && clave == claveEsquema)
        emit cambiado(oscuroDe(valor.variant()));
}
