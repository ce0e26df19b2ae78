#pragma once

#include <algorithm>
#include <vector>

// The middle of a run's samples: on a shared machine one slow sample moves
// a mean but not this.
inline double mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    const std::size_t n = valores.size();
    return n == 0 ? 0 : (valores[(n - 1) / 2] + valores[n / 2]) / 2;
}
