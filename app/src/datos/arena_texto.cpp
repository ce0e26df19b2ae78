/*
 * Copies groups of text pieces end to end into larger blocks and hands out views of the copies,
 * which hold as long as the arena, or the one it is moved into, keeps its blocks.
 */
#include "datos/arena_texto.h"

#include <algorithm>
#include <cstring>
#include <utility>

ArenaTexto::ArenaTexto(ArenaTexto &&otra) noexcept
    : bloques_(std::move(otra.bloques_))
    , libre_(std::exchange(otra.libre_, nullptr))
    , resto_(std::exchange(otra.resto_, 0))
{
}

ArenaTexto &ArenaTexto::operator=(ArenaTexto &&otra) noexcept
{
    bloques_ = std::move(otra.bloques_);
    libre_ = std::exchange(otra.libre_, nullptr);
    resto_ = std::exchange(otra.resto_, 0);
    return *this;
}

std::string_view ArenaTexto::guardar(std::initializer_list<std::string_view> partes)
{
    std::size_t total = 0;
    for (std::string_view p : partes)
        total += p.size();
    if (total == 0)
        return ""; // empty, yet not a null pointer: SQLite binds that as NULL
    // What is left of the old block is given up. A text longer than kBloque gets a block of
    // exactly its own size, leaving resto_ at 0.
    if (total > resto_) {
        const std::size_t tamano = std::max(kBloque, total);
        bloques_.push_back(std::make_unique_for_overwrite<char[]>(tamano));
        libre_ = bloques_.back().get();
        resto_ = tamano;
    }
    char *inicio = libre_;
    for (std::string_view p : partes) {
        std::memcpy(libre_, p.data(), p.size());
        libre_ += p.size();
    }
    resto_ -= total;
    return {inicio, total};
}
