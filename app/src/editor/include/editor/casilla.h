#pragma once

#include <QString>
#include <QWidget>

class EstadoEditor;
class LienzoPanel;
class RenderizadorSvg;

// One cell of the board: the panel's canvas inside a thin outline and, below
// it, a one-line caption with the panel number and its note.
class Casilla : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kAltoPie = 20;
    static constexpr int kSeparacionPie = 4;
    static constexpr double kLetraPie = 10;

    Casilla(EstadoEditor &editor, RenderizadorSvg &svg, int indice, bool mostrarAyudas, QWidget *parent = nullptr);

    LienzoPanel *lienzo() const { return lienzo_; }
    // "n. nota", or empty when the panel has no note.
    const QString &pie() const { return pie_; }

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;

private:
    void refrescarPie();
    QRect marco() const;

    EstadoEditor &editor_;
    int indice_;
    LienzoPanel *lienzo_;
    QString pie_;
};
