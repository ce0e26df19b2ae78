#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

#include <optional>

class QVariant;

// The desktop portal's appearance setting (org.freedesktop.appearance,
// "color-scheme") over D-Bus: read once, then followed through the portal's
// SettingChanged signal.
class PortalApariencia : public QObject
{
    Q_OBJECT
public:
    explicit PortalApariencia(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *padre = nullptr);

    // Asks the portal; none when no portal answers or it states no preference.
    std::optional<bool> leer() const;

    // The value as it arrives (a number wrapped in one or two variants):
    // 1 dark, 2 light, anything else none.
    static std::optional<bool> oscuroDe(const QVariant &valor);

signals:
    void cambiado(std::optional<bool> oscuro);

private slots:
    void alCambiarAjuste(const QString &espacio, const QString &clave, const QDBusVariant &valor);

private:
    QDBusConnection bus_;
};
