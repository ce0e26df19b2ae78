#pragma once

#include <string>
#include <string_view>

// A JSON value nested `niveles` deep: each level opens with `abre` and closes
// with `cierra` around `centro`, so anidado(2, "1") is "[[1]]" and
// anidado(2, "0", "{\"a\":", "}") is {"a":{"a":0}}.
inline std::string anidado(int niveles, std::string_view centro = "", std::string_view abre = "[",
                           std::string_view cierra = "]")
{
    std::string texto;
    texto.reserve(std::size_t(niveles) * (abre.size() + cierra.size()) + centro.size());
    for (int i = 0; i < niveles; ++i)
        texto += abre;
    texto += centro;
    for (int i = 0; i < niveles; ++i)
        texto += cierra;
    return texto;
}
