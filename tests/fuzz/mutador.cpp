/*
 * Turns seed texts into a stream of broken or odd JSON. siguiente picks a seed or a recent output,
 * passes a copy through mutar a few times, cuts it to the size cap and stores it for later rounds;
 * mutar changes bytes, copies or cuts stretches, or hands over to anidar for nesting. The one
 * generator azar_ feeds every choice, so adding, removing or reordering a draw changes the
 * sequence that follows for a given seed.
 */
#include "mutador.h"

#include <array>
#include <string_view>

namespace {

// Recent inputs are mutated again, so changes pile up; the cap keeps their size in hand.
constexpr std::size_t kRecientes = 64;
constexpr std::size_t kLargoMaximo = 1 << 16;

// No entry may be empty, because mutar reads pieza[0]; a size above the number of entries would
// add empty ones at the end.
constexpr std::array<std::string_view, 34> kPiezas{"[",
                                                   "]",
                                                   "{",
                                                   "}",
                                                   ":",
                                                   ",",
                                                   "\"",
                                                   "\\",
                                                   "\\\"",
                                                   "\\u",
                                                   "\\u00e9",
                                                   "\\ud800",
                                                   "\\udc00",
                                                   "\\u0000",
                                                   "null",
                                                   "true",
                                                   "false",
                                                   "0",
                                                   "-0",
                                                   "1e999",
                                                   "-1e999",
                                                   "1e-999",
                                                   "4294967296",
                                                   "9223372036854775808",
                                                   "0.1",
                                                   "\xEF\xBB\xBF",
                                                   "\xC3\xA9",
                                                   "\xF0\x9F\x98\x80",
                                                   "\xFF",
                                                   "\"fondoRuta\":\"",
                                                   "\"paneles\":[{",
                                                   "\"capas\":[{\"id\":\"c\",",
                                                   "\"etiquetas\":[",
                                                   "\"posiciones\":[\"01\","};

} // namespace

Mutador::Mutador(std::vector<std::string> semillas, std::uint64_t semilla)
    : semillas_(std::move(semillas))
    , azar_(semilla)
{
    // With no seeds, hasta(0) would give index 0 into an empty vector; one empty text keeps the
    // index valid.
    if (semillas_.empty())
        semillas_.emplace_back();
}

std::string Mutador::siguiente()
{
    const bool reciente = !recientes_.empty() && azar_() % 2 == 0;
    std::string t = reciente ? recientes_[hasta(recientes_.size())] : semillas_[hasta(semillas_.size())];
    for (std::size_t veces = 1 + hasta(4); veces > 0; --veces)
        mutar(t);
    if (t.size() > kLargoMaximo)
        t.resize(kLargoMaximo);
    // Fills up to 64 entries, then works as a ring that replaces the oldest: input 65 goes to slot
    // 0, input 66 to slot 1.
    if (recientes_.size() < kRecientes)
        recientes_.push_back(t);
    else
        recientes_[siguienteReciente_++ % kRecientes] = t;
    return t;
}

// Every draw from azar_ is its own statement: the order in which a call's
// arguments are evaluated differs between compilers.
void Mutador::mutar(std::string &t)
{
    // size() itself can be drawn: it is a valid position for insert, erase, substr and resize, but
    // not a byte to change, hence the checks in cases 0 and 1.
    const std::size_t pos = hasta(t.size() + 1);
    const std::size_t otra = hasta(t.size() + 1);
    const std::size_t cuanto = 1 + hasta(64);
    const std::string_view pieza = kPiezas[hasta(kPiezas.size())];
    switch (azar_() % 8) {
    case 0:
        // Flips one bit: cuanto = 10 gives 10 % 8 = 2 and a mask of 4, which turns '0' into '4'.
        if (pos < t.size())
            t[pos] ^= char(1u << cuanto % 8);
        break;
    case 1:
        if (pos < t.size())
            t[pos] = pieza[0];
        break;
    case 2:
    case 3: t.insert(pos, pieza); break;
    case 4: t.erase(pos, 1 + cuanto % 16); break;
    case 5: t.insert(otra, t.substr(pos, cuanto)); break;
    case 6: t.resize(pos); break;
    default: anidar(t); break;
    }
}

// Wraps part of the text in brackets: mostly around the readers' depth limit,
// now and then thousands deep.
void Mutador::anidar(std::string &t)
{
    const std::size_t desde = hasta(t.size() + 1);
    const std::size_t fin = desde + hasta(t.size() - desde + 1);
    const bool hondo = azar_() % 16 == 0;
    const std::size_t niveles = hondo ? 1000 + hasta(9000) : 1 + hasta(80);
    const bool objetos = azar_() % 4 == 0;
    std::string abre, cierra;
    for (std::size_t i = 0; i < niveles; ++i) {
        abre += objetos ? "{\"a\":" : "[";
        cierra += objetos ? '}' : ']';
    }
    // Closers go in first, since inserting the openers at desde would shift fin. One level around
    // the "a" of "ab" gives "a]b", then "[a]b".
    t.insert(fin, cierra);
    t.insert(desde, abre);
}
