#include "win32_window.h"

#include <QApplication>
#include <QEvent>
#include <QVBoxLayout>

#ifdef Q_OS_WIN
#include "geometria.h"
#include "icono_ventana.h"
#include "tema_titulo.h"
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
#ifdef Q_OS_WIN
    // Windows takes the outer size in physical pixels of the monitor the window opens on.
    const POINT punto{origen.x(), origen.y()};
    const GeometriaVentana g = geometriaEnDpi(punto, SIZE{tamano.width(), tamano.height()}, dpiMonitorCercano(punto));
    const auto hwnd = reinterpret_cast<HWND>(winId());
    SetWindowPos(hwnd, nullptr, g.x, g.y, g.ancho, g.alto, SWP_NOZORDER | SWP_NOACTIVATE);
    ponerIconoVentana(hwnd);
#else
    move(origen);
    resize(tamano);
#endif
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

bool Win32Window::nativeEvent(const QByteArray &tipo, void *mensaje, qintptr *resultado)
{
#ifdef Q_OS_WIN
    const auto *msg = static_cast<const MSG *>(mensaje);
    if (esCambioDeTema(msg->message, msg->lParam))
        themeUpdate(this);
#endif
    return QWidget::nativeEvent(tipo, mensaje, resultado);
}

void Win32Window::themeUpdate(QWidget *ventana)
{
#ifdef Q_OS_WIN
    actualizarTemaTitulo(reinterpret_cast<HWND>(ventana->winId()));
#else
    Q_UNUSED(ventana);
#endif
}
