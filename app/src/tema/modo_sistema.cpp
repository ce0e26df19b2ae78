/*
 * Keeps one dark-or-light answer in step with the system. Readings come from the registry on
 * Windows or from the portal where D-Bus is built in, and an empty reading falls back to the
 * platform's palette. Later readings, whether asked for or pushed by the portal, pass through
 * fijar, which signals only a real change.
 */
#include "tema/modo_sistema.h"

#include "tema/aplicar_tema.h"

#include <QEvent>
#include <QGuiApplication>

#ifdef Q_OS_WIN
#include <QSettings>
#elif defined(ZORBALIN_CON_DBUS)
#include "tema/portal_apariencia.h"
#endif

namespace {

// Our own palette is in force once the theme is applied, so the fallback is
// the platform's palette from before it.
bool oscuroSegun(std::optional<bool> delSistema)
{
    return delSistema.value_or(paletaSistema().color(QPalette::Window).lightness() < 128);
}

} // namespace

ModoSistema::ModoSistema(QObject *padre)
    : QObject(padre)
{
#ifdef Q_OS_WIN
    qApp->installEventFilter(this);
#elif defined(ZORBALIN_CON_DBUS)
    portal_ = new PortalApariencia(QDBusConnection::sessionBus(), this);
    // The portal's signal brings the new value with it, so nothing is read again; an empty one
    // means falling back to the palette.
    connect(portal_, &PortalApariencia::cambiado, this, &ModoSistema::fijar);
#endif
    // Set directly, without a signal: nobody can be connected during construction.
    oscuro_ = oscuroSegun(leerSistema());
}

void ModoSistema::actualizar()
{
    fijar(leerSistema());
}

void ModoSistema::fijar(std::optional<bool> delSistema)
{
    const bool oscuro = oscuroSegun(delSistema);
    if (oscuro == oscuro_)
        return;
    oscuro_ = oscuro;
    emit cambiado(oscuro_);
}

std::optional<bool> ModoSistema::leerSistema() const
{
#ifdef Q_OS_WIN
    const QSettings registro(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant claro = registro.value(QStringLiteral("AppsUseLightTheme"));
    // A missing value gives no answer rather than counting as 0, which would mean dark.
    if (claro.isValid())
        return claro.toInt() == 0;
#elif defined(ZORBALIN_CON_DBUS)
    if (portal_)
        return portal_->leer();
#endif
    return std::nullopt;
}

bool ModoSistema::eventFilter(QObject *objeto, QEvent *evento)
{
#ifdef Q_OS_WIN
    // Windows turns WM_SETTINGCHANGE into these; the registry then holds the new value.
    const bool avisoDelSistema = (evento->type() == QEvent::ApplicationPaletteChange && objeto == qApp)
        || (evento->type() == QEvent::ThemeChange && objeto->isWindowType());
    if (avisoDelSistema)
        actualizar();
#endif
    return QObject::eventFilter(objeto, evento);
}
