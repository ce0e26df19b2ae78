/*
 * Polls a shared atomic count of finished panels and shows a passing notice on the page when it
 * changes, once kEsperaMs have gone by since the first non-negative reading.
 */
#include "editor/progreso_exportacion.h"

#include "tema/aviso_transitorio.h"

#include <algorithm>

ProgresoExportacion::ProgresoExportacion(QWidget *pagina, std::shared_ptr<std::atomic<int>> hechos, int total)
    : QObject(pagina)
    , pagina_(pagina)
    , hechos_(std::move(hechos))
    , total_(total)
{
    reloj_.setInterval(kMiradaMs);
    connect(&reloj_, &QTimer::timeout, this, &ProgresoExportacion::mirar);
    reloj_.start();
}

QString ProgresoExportacion::texto(int hechos, int total)
{
    // Names the panel in progress: 2 done of 5 reads 3 of 5, and 5 done stays at 5.
    return tr("Creando la animación: casilla %1 de %2…").arg(std::min(hechos + 1, total)).arg(total);
}

void ProgresoExportacion::mirar()
{
    const int hechos = hechos_->load();
    if (hechos < 0)
        return;
    if (!desde_.isValid())
        desde_.start();
    if (desde_.elapsed() < kEsperaMs || hechos == mostrado_ || !pagina_ || !pagina_->isVisible())
        return;
    mostrado_ = hechos;
    AvisoTransitorio::mostrar(pagina_, texto(hechos, total_));
}
