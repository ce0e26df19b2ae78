#pragma once

#include "datos/base_datos.h"
#include "datos/resumen_proyecto.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class Bienvenida;
class Cabecera;
class IndicadorCircular;
class ListaGuiones;
class QLabel;
class RenderizadorSvg;
class QStackedWidget;

// The home page: the stored storyboards as cards, and every action on whole
// storyboards. It owns no data; each action is a short sequence of store calls,
// and results that arrive after the page has gone are dropped.
class PaginaInicio : public QWidget
{
    Q_OBJECT
public:
    PaginaInicio(std::function<void(QString)> alAbrir, bool oscuro, std::function<void(bool)> alCambiarTema,
                 BaseDatos &baseDatos, RenderizadorSvg &svg, QWidget *parent = nullptr);

    // The shell calls this when the mode in force changes; the colours reach
    // the page through its palette.
    void setOscuro(bool oscuro);
    // A standing notice under the header about the whole program (empty: none).
    void setAviso(const QString &texto);
    QLabel *aviso() const { return aviso_; }

protected:
    void changeEvent(QEvent *evento) override;

private:
    QCoro::Task<> _recargar();
    QCoro::Task<> _nuevo();
    QCoro::Task<std::optional<QString>> _pedirTitulo(QString encabezado, QString confirmar, QString inicial);
    QCoro::Task<bool> confirmarBorrado(QString titulo);
    QCoro::Task<> _renombrar(ResumenProyecto resumen);
    QCoro::Task<> _duplicar(ResumenProyecto resumen);
    QCoro::Task<> _borrar(ResumenProyecto resumen);
    QCoro::Task<> _ejemplo();
    void mostrar();
    void setColorCarga();
    QWidget *errorCarga();
    Bienvenida *bienvenida();
    ListaGuiones *lista();
    // Runs an action on the summary at position k at the moment it runs.
    void conResumen(int k, QCoro::Task<> (PaginaInicio::*accion)(ResumenProyecto));

    std::function<void(QString)> alAbrir_;
    std::function<void(bool)> alCambiarTema_;
    BaseDatos &baseDatos_;
    RenderizadorSvg &svg_;
    bool oscuro_;

    std::vector<ResumenProyecto> _proyectos;
    int _totalActivos = 0;
    bool _cargando = true;
    bool falloCarga_ = false;

    Cabecera *cabecera_;
    QLabel *aviso_;
    QStackedWidget *cuerpo_;
    QWidget *carga_;
    IndicadorCircular *giroCarga_;
    QWidget *errorCarga_ = nullptr;
    Bienvenida *bienvenida_ = nullptr;
    ListaGuiones *lista_ = nullptr;
};
