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

    struct Cambios
    {
        std::optional<QString> fondoRuta{};
        std::optional<QString> fondoActivoId{};
        std::optional<std::vector<CapaPtr>> capas{};
        std::optional<QString> nota{};
    };

    PanelPtr copia(Cambios cambios) const;
    static PanelPtr vacio();

    void escribir(EscritorJson &escritor) const;
    static PanelPtr fromJson(const Json &objeto);

    bool operator==(const Panel &otro) const;
};

// Compares what two shared values hold; identical pointers short-cut.
template<typename T>
bool mismoValor(const std::shared_ptr<const T> &a, const std::shared_ptr<const T> &b)
{
    return a == b || (a && b && *a == *b);
}
