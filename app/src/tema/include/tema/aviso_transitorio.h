#pragma once

#include <QLabel>
#include <QTimer>

// The transient notice: a short message floating above the content at the
// bottom centre of a window, hidden after a while. A window has at most one;
// a new message replaces the one on show and starts its time again. Colours
// and font come from the style sheet (selector AvisoTransitorio). Screen
// readers get the text as the notice's name and an alert when it appears.
class AvisoTransitorio : public QLabel
{
    Q_OBJECT
public:
    static constexpr int duracionPorDefectoMs = 4000;

    // Shows texto on the window that holds widget, for duracionMs.
    static AvisoTransitorio *mostrar(QWidget *widget, const QString &texto, int duracionMs = duracionPorDefectoMs);
    // The window's notice, if one was ever made (shown or not).
    static AvisoTransitorio *de(QWidget *widget);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    explicit AvisoTransitorio(QWidget *ventana);
    void colocar();

    QTimer reloj_;
};
