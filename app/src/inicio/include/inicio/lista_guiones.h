#pragma once

#include "datos/resumen_proyecto.h"

#include <QAbstractScrollArea>
#include <QCoroTask>

#include <functional>
#include <map>
#include <vector>

class BotonAccion;
class IndicadorCircular;
class QLabel;
class RenderizadorSvg;
class TarjetaGuion;

// The list of stored storyboards: a title row with the two creating actions,
// then the grid of cards. Only the rows in view have card widgets; cards that
// scroll out are handed to the rows that scroll in, so a thousand
// storyboards cost no more than a screenful. Pulling the content down with
// the mouse while it is at the top refreshes it.
class ListaGuiones : public QAbstractScrollArea
{
    Q_OBJECT
public:
    static constexpr int kHueco = 16;
    static constexpr int kAnchoCelda = 336;
    // The object name of the viewport that holds the cards.
    static constexpr const char *kNombreRejilla = "rejillaGuiones";

    explicit ListaGuiones(RenderizadorSvg &svg, QWidget *parent = nullptr);

    void setProyectos(const std::vector<ResumenProyecto> &proyectos);
    // What the pull runs; the spinner stays until it completes.
    void setAlRefrescar(std::function<QCoro::Task<>()> alRefrescar) { alRefrescar_ = std::move(alRefrescar); }
    QCoro::Task<> refrescar();

    int columnas() const;
    // The card that shows position k, when that row is in view.
    TarjetaGuion *tarjeta(int k) const;

signals:
    void nuevo();
    void ejemplo();
    void abrir(int k);
    void renombrar(int k);
    void duplicar(int k);
    void borrar(int k);

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    struct Rejilla
    {
        int columnas;
        double anchoTarjeta;
        int arriba;
        int filas;
    };
    Rejilla rejilla() const;
    void colocar();
    TarjetaGuion *tarjetaLibre();
    int indice(const TarjetaGuion *tarjeta) const;
    void enfocar(int k);
    void tirar(QEvent *evento);
    void setColorGiro();

    RenderizadorSvg &svg_;
    std::vector<ResumenProyecto> proyectos_;
    std::function<QCoro::Task<>()> alRefrescar_;
    QWidget *filaTitulo_;
    QLabel *cuenta_;
    BotonAccion *ejemplo_;
    BotonAccion *nuevo_;
    std::map<int, TarjetaGuion *> enVista_;
    std::vector<TarjetaGuion *> libres_;
    IndicadorCircular *giro_;
    // The pull: where the press began (none when not at the top) and how far it went.
    std::optional<int> origenTiro_;
    int tiro_ = 0;
    bool refrescando_ = false;
};
