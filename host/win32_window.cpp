#include "win32_window.h"

#include <QApplication>
#include <QEvent>
#include <QVBoxLayout>

#ifdef Q_OS_WIN
#include <QSettings>
#include <dwmapi.h>
#endif

Win32Window::Win32Window()
{
    setAttribute(Qt::WA_QuitOnClose, false);
    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
}

bool Win32Window::create(const QString &titulo, QPoint origen, QSize tamano)
{
    hide();
    setWindowTitle(titulo);
    move(origen);
    resize(tamano);
    themeUpdate(this);
    return onCreate();
}

void Win32Window::setChildContent(QWidget *contenido)
{
    if (contenido_)
        contenido_->deleteLater();
    contenido_ = contenido;
    layout()->addWidget(contenido);
    contenido->setFocus();
}

void Win32Window::setQuitOnClose(bool salir)
{
    setAttribute(Qt::WA_QuitOnClose, salir);
}

void Win32Window::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && contenido_ && !contenido_->hasFocus()
        && !contenido_->isAncestorOf(QApplication::focusWidget()))
        contenido_->setFocus();
    if (evento->type() == QEvent::PaletteChange || evento->type() == QEvent::ThemeChange)
        themeUpdate(this);
    QWidget::changeEvent(evento);
}

void Win32Window::themeUpdate(QWidget *ventana)
{
#ifdef Q_OS_WIN
    const QSettings personalizar(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    const QVariant valor = personalizar.value(QStringLiteral("AppsUseLightTheme"));
    if (!valor.isValid())
        return;
    const BOOL oscuro = valor.toInt() == 0;
    constexpr DWORD kModoOscuroInmersivo = 20;
    DwmSetWindowAttribute(reinterpret_cast<HWND>(ventana->winId()), kModoOscuroInmersivo, &oscuro, sizeof oscuro);
#else
    Q_UNUSED(ventana);
#endif
}
