#pragma once

#include "datos/base_datos.h"

#include <QCoroTask>
#include <QWidget>

class AreaTablero;
class EstadoEditor;
class QLabel;
class QPushButton;
class RenderizadorSvg;
class Tablero;

// A kept version shown on the board read-only, under a banner that says which
// one it is and offers to restore it or to go back. It draws with the
// editor's own board and canvases, over a state of its own that nothing
// edits: the board takes no input, so nothing here is ever saved.
class VistaVersion : public QWidget
{
    Q_OBJECT

public:
    VistaVersion(BaseDatos &baseDatos, RenderizadorSvg &svg, QWidget *parent = nullptr);

    // Shows the version; cuando names it in the banner ("hace 3 min").
    QCoro::Task<> mostrar(GuionPtr version, QString cuando);
    // The version shown, or null.
    const GuionPtr &version() const { return version_; }
    EstadoEditor &estado() const { return *estado_; }
    Tablero *tablero() const { return tablero_; }
    QLabel *titulo() const { return titulo_; }
    QPushButton *botonRestaurar() const { return restaurar_; }
    QPushButton *botonVolver() const { return volver_; }

signals:
    void restaurar();
    void volver();

private:
    EstadoEditor *estado_;
    GuionPtr version_;
    QLabel *titulo_;
    QPushButton *restaurar_;
    QPushButton *volver_;
    Tablero *tablero_;
    AreaTablero *area_;
};
