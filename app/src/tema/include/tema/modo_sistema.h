#pragma once

#include <QObject>

#include <optional>

class PortalApariencia;

// Whether the operating system asks for a dark appearance, kept up to date
// while the application runs. Windows: the registry value
// "AppsUseLightTheme", read again when the platform reports a palette or
// theme change (and whenever actualizar is called, for the host's
// WM_SETTINGCHANGE). Linux: the desktop portal's "color-scheme" setting,
// watched for changes. Elsewhere, or when neither answers: the lightness of
// the platform's palette at start.
class ModoSistema : public QObject
{
    Q_OBJECT
public:
    explicit ModoSistema(QObject *padre = nullptr);

    bool oscuro() const { return oscuro_; }

    // Reads the system's setting again; emits cambiado when it differs.
    void actualizar();

signals:
    void cambiado(bool oscuro);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    std::optional<bool> leerSistema() const;
    void fijar(std::optional<bool> delSistema);

    PortalApariencia *portal_ = nullptr; // only where D-Bus is built in
    bool oscuro_ = false;
};
