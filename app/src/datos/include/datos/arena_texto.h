#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

// Texts made while reading a catalog, kept in large blocks so that thousands
// of rows cost a handful of allocations. A view handed out stays valid for
// the arena's lifetime: blocks never move or grow.
class ArenaTexto
{
public:
    ArenaTexto() = default;
    ArenaTexto(ArenaTexto &&otra) noexcept;
    ArenaTexto &operator=(ArenaTexto &&otra) noexcept;

    // Stores the pieces one after the other as one text.
    std::string_view guardar(std::initializer_list<std::string_view> partes);

private:
    static constexpr std::size_t kBloque = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> bloques_;
    char *libre_ = nullptr;
    std::size_t resto_ = 0;
};
