#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

// A top-level window with at most one child content that fills it. Sizes and
// positions are logical units; the toolkit scales them for each monitor's DPI.
class Win32Window : public QWidget
{
public:
    Win32Window();

    // Creates the window hidden; true when it exists and onCreate succeeded.
    bool create(const QString &titulo, QPoint origen, QSize tamano);
    void setChildContent(QWidget *contenido);
    void setQuitOnClose(bool salir);

protected:
    virtual bool onCreate() { return true; }
    void changeEvent(QEvent *evento) override;
    // Follows the system's colours and light/dark switch on Windows.
    bool nativeEvent(const QByteArray &tipo, void *mensaje, qintptr *resultado) override;

private:
    // Title bar in the system's light or dark setting where the platform allows it.
    static void themeUpdate(QWidget *ventana);

    QPointer<QWidget> contenido_;
};
