#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Makes inputs for a reader from a few valid texts, the same sequence on every
// machine for the same seed: no coverage guidance, only mutations that JSON
// readers tend to trip on (brackets, quotes, escapes, numbers, cut texts and
// deep nesting). Each input is a seed or a recent input, mutated 1 to 4 times.
class Mutador
{
public:
    Mutador(std::vector<std::string> semillas, std::uint64_t semilla);

    std::string siguiente();

private:
    std::size_t hasta(std::size_t n) { return n == 0 ? 0 : std::size_t(azar_() % n); }
    void mutar(std::string &t);
    void anidar(std::string &t);

    std::vector<std::string> semillas_;
    std::vector<std::string> recientes_;
    std::size_t siguienteReciente_ = 0;
    std::mt19937_64 azar_;
};
