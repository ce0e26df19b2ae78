#include "win32_window.h"

#include "tema/marco_ventana.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#ifdef Q_OS_WIN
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
    const QScreen *pantalla = QGuiApplication::screenAt(origen);
    if (!pantalla)
        pantalla = QGuiApplication::primaryScreen();
    const QRect marco = marcoVentana(origen, tamano, pantalla->availableGeometry());
#ifdef Q_OS_WIN
    // The native window exists from here on, so the frame it will get is known
    // and the outer size can be what was asked for.
    winId();
    // Sizing and placing through the toolkit also keeps show() from sizing the
    // window to its content, which a native resize alone would not.
    resize(marco.size().shrunkBy(windowHandle()->frameMargins()));
    move(marco.topLeft());
    // Windows counts the outer size with the invisible resize borders, which
    // the toolkit's frame leaves out: the outer rectangle is set natively, in
    // physical pixels, and the toolkit follows it.
    const auto hwnd = reinterpret_cast<HWND>(winId());
    const qreal escala = windowHandle()->devicePixelRatio();
    const auto fisico = [escala](int logico) { return static_cast<int>(logico * escala); };
    SetWindowPos(hwnd, nullptr, fisico(marco.x()), fisico(marco.y()), fisico(marco.width()), fisico(marco.height()),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // The toolkit learns the new geometry from the window system's queue.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    setIconoVentana(hwnd);
#else
    // An X11 window manager adds the frame only when it maps the window. Placed
    // before the native window exists, the position is taken as the frame's and
    // the manager puts the frame's corner there; placed after, the contents
    // would go there and the title bar above them, off the top of the screen.
    resize(marco.size());
    move(marco.topLeft());
    winId();
    // Nor is the frame's size known yet: a window that needs the whole work
    // area is maximized, so the manager fits it, frame and all.
    if (marco.size() != tamano)
        setWindowState(windowState() | Qt::WindowMaximized);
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
    // A window coming back keeps the control it had: Qt hands the focus back
    // to it after this event, so only a window without one gives it to the content.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && contenido_) {
        const QWidget *recordado = focusWidget();
        if (!recordado || !recordado->isVisible() || !contenido_->isAncestorOf(recordado))
            contenido_->setFocus();
    }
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
