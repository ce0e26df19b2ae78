#pragma once

#include "dominio/capa.h"

#include <vector>

struct Panel;
using PanelPtr = std::shared_ptr<const Panel>;

// One panel of the board. The layer list keeps the order of creation;
// drawing order comes from each layer's z.
struct Panel
{
    QString id{};
    QString fondoRuta{};
    std::optional<QString> fondoActivoId{};
    std::vector<CapaPtr> capas{};
    QString nota{};
    // Seconds the panel stays on screen when the storyboard is played; none
    // until the user sets it, so a file without it is written as before.
    std::optional<double> duracion{};

    static constexpr double kDuracionMinima = 0.5;
    static constexpr double kDuracionMaxima = 20;
    static constexpr double kDuracionPorDefecto = 2;

    struct Cambios
    {
        std::optional<QString> fondoRuta{};
        std::optional<QString> fondoActivoId{};
        std::optional<std::vector<CapaPtr>> capas{};
        std::optional<QString> nota{};
        std::optional<double> duracion{};
    };

    PanelPtr copia(Cambios cambios) const;
    static PanelPtr vacio();
    // The time the panel is shown, within the limits.
    double segundos() const { return duracion.value_or(kDuracionPorDefecto); }
    // Within the limits; the default for what is no finite number.
    static double duracionAcotada(double segundos);

    // The layers a panel may hold: a canvas draws every one of them, and
    // a stored panel of 5,000 took minutes to open.
    static constexpr std::size_t kMaximoCapas = 200;

    void escribir(EscritorJson &escritor) const;
    // Reads a stored panel: its first kMaximoCapas layers, each within its
    // bounds; recortado, when given, is set if anything was left out or cut.
    static PanelPtr fromJson(const ObjetoJson &objeto, bool *recortado = nullptr);

    bool operator==(const Panel &otro) const;
};

// Compares what two shared values hold; identical pointers short-cut.
template<typename T>
bool mismoValor(const std::shared_ptr<const T> &a, const std::shared_ptr<const T> &b)
{
    return a == b || (a && b && *a == *b);
}
