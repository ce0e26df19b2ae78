/*
 * Runs whole Windows command lines through argumentosEntrada() and compares the UTF-8 arguments
 * that come out, the program name left off. A second test calls utf8DeUtf16() directly to pin the
 * length limit.
 */
#include "argumentos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Caso
{
    const char *nombre;
    std::wstring linea;
    std::vector<std::string> esperados;
};

std::wstring unidades(std::initializer_list<wchar_t> lista)
{
    return std::wstring(lista);
}

void PrintTo(const Caso &caso, std::ostream *salida)
{
    *salida << caso.nombre;
}

class ArgumentosEntradaTest : public testing::TestWithParam<Caso>
{
};

TEST_P(ArgumentosEntradaTest, ConvertsEachArgumentAfterTheProgram)
{
    EXPECT_EQ(argumentosEntrada(GetParam().linea.c_str()), GetParam().esperados);
}

// The pair D83C DFAC joins into U+1F3AC, four bytes in UTF-8. An unpaired surrogate empties its
// whole argument, 'a' and 'b' included, but the empty string keeps the later ones in position. The
// literal after \xb1 is split because the escape would swallow the following 'a' as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArgumentosEntradaTest,
    testing::Values(
        Caso{"ProgramOnly", L"C:\\Zorbalin\\Zorbalin.exe", {}},
        Caso{"QuotedProgramAndSpaces", L"\"C:\\Program Files\\Zorbalin.exe\" uno \"dos tres\"", {"uno", "dos tres"}},
        Caso{"Accents",
             L"Zorbalin.exe gui\u00f3n \u00f1and\u00fa",
             {"gui\xc3\xb3n",
              "\xc3\xb1"
              "and\xc3\xba"}},
        Caso{"SurrogatePair", L"Zorbalin.exe " + unidades({0xD83C, 0xDFAC}), {"\xf0\x9f\x8e\xac"}},
        Caso{"LoneHighSurrogate",
             L"Zorbalin.exe antes " + unidades({L'a', 0xD800, L'b'}) + L" despues",
             {"antes", "", "despues"}},
        Caso{"LoneLowSurrogate", L"Zorbalin.exe " + unidades({0xDC00}), {""}},
        Caso{"SwappedPair", L"Zorbalin.exe " + unidades({0xDFAC, 0xD83C}) + L" x", {"", "x"}},
        Caso{"EmptyQuoted", L"Zorbalin.exe \"\" x", {"", "x"}}),
    [](const testing::TestParamInfo<Caso> &info) { return std::string(info.param.nombre); });

TEST(ArgumentoLargoTest, ReadsAtMostTheLongestCommandLineArgument)
{
    const std::wstring largo(kMaximoArgumento + 100, L'x');
    EXPECT_EQ(utf8DeUtf16(largo), std::string(kMaximoArgumento, 'x'));
    // The limit counts UTF-16 units, not bytes: each é becomes two bytes and none is cut.
    const std::wstring justo(kMaximoArgumento, L'\u00e9');
    EXPECT_EQ(utf8DeUtf16(justo).size(), 2 * kMaximoArgumento);
    EXPECT_EQ(utf8DeUtf16(L""), "");
}

} // namespace
