#pragma once

#include "dominio/panel.h"

struct Guion;
using GuionPtr = std::shared_ptr<const Guion>;

// A storyboard: panels in reading order, the one in row r and column c at
// index r * columnas + c. Edits share every unchanged panel with the old value.
struct Guion
{
    QString id{};
    QString titulo{};
    QString sinopsis{};
    int filas = 2;
    int columnas = 3;
    std::vector<PanelPtr> paneles{};
    // Set on a document just read when something of it went past the bounds
    // of a panel or a layer and was left out or cut, so the editor can say
    // so. Not part of the value: never stored, compared or copied.
    bool recortado = false;

    // A document asking for more rows or columns than this is refused as
    // damaged. The editor builds a canvas for every panel, so a board's cost
    // grows with its panels: 12 x 12 still opens in well under a second,
    // while a 166-byte 100 x 100 document took 85 s. The screens make boards
    // of at most 3 x 4 and 1 x 6.
    static constexpr int kMaximoLado = 12;

    struct Cambios
    {
        std::optional<QString> id{};
        std::optional<QString> titulo{};
        std::optional<QString> sinopsis{};
        std::optional<int> filas{};
        std::optional<int> columnas{};
        std::optional<std::vector<PanelPtr>> paneles{};
    };

    static QString tituloPorDefecto();
    static GuionPtr nuevo(std::optional<QString> titulo = std::nullopt);

    GuionPtr copia(Cambios cambios) const;
    // Keeps the panels that fit by list index, fills the rest with empty ones.
    GuionPtr conDistribucion(int filas, int columnas) const;
    GuionPtr conPanel(std::size_t indice, PanelPtr panel) const;

    // The stored form: compact JSON text.
    std::string aTexto() const;
    static GuionPtr fromJson(const ObjetoJson &objeto);
    static GuionPtr fromTexto(const std::string &texto);

    bool operator==(const Guion &otro) const;
};
