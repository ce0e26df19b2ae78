/*
 * Splits a UTF-16 command line and converts each argument to UTF-8; one that fails keeps its place
 * as an empty text, so later positions do not shift.
 */
#include "argumentos.h"

#include <shellapi.h>

#include <algorithm>

std::string utf8DeUtf16(std::wstring_view texto)
{
    const int unidades = static_cast<int>(std::min(texto.size(), kMaximoArgumento));
    if (unidades == 0)
        return {};
    // This first call only measures. With an explicit length no terminator is counted, so "ñ"
    // gives 2.
    const int bytes =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, texto.data(), unidades, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return {};
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, texto.data(), unidades, utf8.data(), bytes, nullptr, nullptr)
        != bytes)
        return {};
    return utf8;
}

std::vector<std::string> argumentosEntrada(const wchar_t *lineaComandos)
{
    int cuenta = 0;
    wchar_t **lista = CommandLineToArgvW(lineaComandos, &cuenta);
    if (!lista)
        return {};
    std::vector<std::string> argumentos;
    for (int i = 1; i < cuenta; ++i)
        argumentos.push_back(utf8DeUtf16(lista[i]));
    // One call releases the array and its strings.
    LocalFree(lista);
    return argumentos;
}
