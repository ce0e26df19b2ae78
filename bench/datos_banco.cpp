/*
 * Builds the storyboard that the benchmarks save, serialise and list: a 3 x 4 grid whose panels
 * get freshly made layers and a background. Content follows from the loop counters, so the same
 * arguments give the same shape and texts, while layer ids come anew from Capa::nuevoId on each
 * call.
 */
#include "datos_banco.h"

GuionPtr guionDePrueba(int capasPorPanel, int indice)
{
    const GuionPtr base = Guion::nuevo(QStringLiteral("Guion de prueba %1").arg(indice))->conDistribucion(3, 4);
    std::vector<PanelPtr> paneles;
    // The 12 has to match the 3 x 4 layout above, since p indexes base->paneles directly.
    for (int p = 0; p < 12; ++p) {
        std::vector<CapaPtr> capas;
        for (int c = 0; c < capasPorPanel; ++c) {
            auto capa = std::make_shared<Capa>();
            capa->id = Capa::nuevoId(QStringLiteral("per"));
            // Types cycle by c % 3: 40 layers make 14 characters, 13 objects and 13 balloons.
            capa->tipo = c % 3 == 0 ? TipoCapa::personaje : (c % 3 == 1 ? TipoCapa::objeto : TipoCapa::bocadillo);
            capa->ruta = QStringLiteral("assets/personajes/nina/pose_0%1.svg").arg(c % 6 + 1);
            capa->activoId = QStringLiteral("nina-0%1").arg(c % 6 + 1);
            if (capa->tipo == TipoCapa::personaje)
                capa->rutaCabeza = QStringLiteral("assets/personajes/nina/exp_neutral.svg");
            // Layers overlap in a shallow diagonal: layer 39 sits at x = 0.49.
            capa->x = 0.1 + 0.01 * c;
            capa->y = 0.68;
            capa->ancho = 0.3;
            capa->alto = 0.45;
            capa->rotacion = c * 1.5;
            capa->voltear = c % 2 == 1;
            capa->z = c + 1;
            capa->texto =
                capa->tipo == TipoCapa::bocadillo ? QStringLiteral("¡Mira! No son luciérnagas...") : QString();
            capa->nombre = QStringLiteral("nina · pose 0%1").arg(c % 6 + 1);
            capas.push_back(std::move(capa));
        }
        paneles.push_back(base->paneles[p]->copia({.fondoRuta = QStringLiteral("assets/escenas/bosque-%1.svg").arg(p),
                                                   .fondoActivoId = QStringLiteral("esc-bosque-%1").arg(p),
                                                   .capas = std::move(capas),
                                                   .nota = QStringLiteral("Plano general del bosque.")}));
    }
    return base->copia({.paneles = std::move(paneles)});
}
