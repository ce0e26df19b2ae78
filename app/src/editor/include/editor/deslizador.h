#pragma once

#include <QWidget>

#include <functional>
#include <limits>

class QSlider;
class TextoValor;

// A continuous slider over [minimo, maximo] with its value text at the right.
// One gesture is reported as alEmpezar followed by alCambiar for every
// movement; a keyboard or wheel step is a gesture of its own.
class Deslizador : public QWidget
{
    Q_OBJECT

public:
    struct Opciones
    {
        double minimo = 0;
        double maximo = 1;
        // Shown units per unit of the measure: 100 shows a fraction in percent.
        double escala = 1;
        QString sufijo{};
        std::function<void()> alEmpezar{};
        std::function<void(double)> alCambiar{};
    };

    Deslizador(const QString &nombre, Opciones opciones, QWidget *parent = nullptr);

    // Shows the owner's value; a thumb held by the user stays where it is.
    void setMedida(double medida);
    QSlider *slider() const { return slider_; }
    // The centre of the thumb, in the slider's coordinates: where a press takes hold of it.
    QPoint centroPulgar() const;
    QString textoValor() const;
    // The value under the thumb, and its range.
    double medida() const;
    double minimo() const { return opciones_.minimo; }
    double maximo() const { return opciones_.maximo; }
    double escala() const { return opciones_.escala; }
    // Moves the thumb to the measure as a key step would: one gesture of its own.
    void elegir(double medida);

    // The value rounded to a whole number, halves away from zero, then the suffix.
    static QString textoDe(double medida, const QString &sufijo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void empezar();
    void alMover(int posicion);
    double valorDe(int posicion) const;
    int posicionDe(double medida) const;

    Opciones opciones_;
    QSlider *slider_;
    TextoValor *valor_;
    bool poniendo_ = false;
    // The measure last shown; none at first.
    double mostrada_ = std::numeric_limits<double>::quiet_NaN();
    // A mouse button is down on the slider: its changes are one gesture.
    bool pulsado_ = false;
    // alEmpezar ran for the gesture under way.
    bool empezado_ = false;
};
