/*
 * Checks the reading of panel backgrounds straight from a document's JSON text, which stops at the
 * sixth panel. One test compares the result with the storyboard the text came from, and the other
 * runs a table of good and broken texts with the list each has to give. In that table a text that
 * turns out unusable before the sixth panel gives an empty list, not the part read so far.
 */
#include "datos/fondos_documento.h"

#include "dominio/guion.h"

#include "anidado.h"

#include <gtest/gtest.h>

namespace {

// Converts from UTF-8 because one case expects an accented letter.
std::vector<QString> lista(std::initializer_list<const char *> textos)
{
    std::vector<QString> r;
    for (const char *t : textos)
        r.push_back(QString::fromUtf8(t));
    return r;
}

} // namespace

TEST(FondosDocumentoTest, CoincideConElDocumentoLeidoEntero)
{
    GuionPtr g = Guion::nuevo()->conDistribucion(3, 3);
    for (int i = 0; i < 9; ++i) {
        // The layer's text looks like a background key and value. Written as JSON its quotes are
        // escaped, so a reader that merely searched for the key would pick up x.
        auto capa =
            std::make_shared<Capa>(Capa{.id = QStringLiteral("c"), .texto = QStringLiteral("\"fondoRuta\":\"x\"")});
        // Even panels get a path and odd ones none, so the first six should read e0, empty, e2,
        // empty, e4, empty.
        g = g->conPanel(i,
                        g->paneles[i]->copia({.fondoRuta = i % 2 ? QString() : QStringLiteral("assets/e%1.svg").arg(i),
                                              .capas = std::vector<CapaPtr>{capa}}));
    }
    const auto fondos = primerosFondos(g->aTexto());
    ASSERT_EQ(fondos.size(), 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(fondos[i], g->paneles[i]->fondoRuta);
}

// A missing or null background gives an empty string, which keeps the places of the panels after
// it, but a number there empties the whole list. The text that breaks after its seventh panel
// still gives six, because reading has ended by then. With the three levels around it, nesting of
// kProfundidadJson - 3 lands exactly on the limit and is accepted, and one level more gives
// nothing.
TEST(FondosDocumentoTest, Casos)
{
    const struct
    {
        std::string documento;
        std::vector<QString> esperado;
    } casos[] = {
        {R"({"paneles":[{"id":"a","fondoRuta":"x.svg"},{"id":"b"},{"fondoRuta":null}]})", lista({"x.svg", "", ""})},
        {R"( { "titulo" : "t" , "paneles" : [ { "fondoRuta" : "a\u00e9\"b" } ] } )", lista({"aé\"b"})},
        {R"({"paneles":null})", {}},
        {R"({"titulo":"sin paneles"})", {}},
        {"no es json", {}},
        {"", {}},
        {R"([{"fondoRuta":"x"}])", {}},
        {R"({"paneles":[7]})", {}},
        {R"({"paneles":[{"fondoRuta":3}]})", {}},
        {R"({"paneles":[{"fondoRuta":"a"},{"fondoRuta":"b"})", {}},
        {R"({"paneles":[{"fondoRuta":"1"},{"fondoRuta":"2"},{"fondoRuta":"3"},{"fondoRuta":"4"},{"fondoRuta":"5"},
            {"fondoRuta":"6"},{"fondoRuta":"7"}, roto)",
         lista({"1", "2", "3", "4", "5", "6"})},
        {R"({"paneles":[{"fondoRuta":"sin cerrar)", {}},
        {R"({"paneles":[{"fondoRuta":"a\)", {}},
        // A backslash that is itself escaped does not escape the quote after it.
        {R"({"paneles":[{"fondoRuta":"a\\"},{"nota":"\\\"}","fondoRuta":"b\\\"c"}]})", lista({"a\\", "b\\\"c"})},
        {R"({"paneles":[{"nota":"sin cerrar)", {}},
        // Signs inside long texts, escaped quotes and backslashes at every place
        // of a block of bytes: only those outside texts nest.
        {R"({"paneles":[{"fondoRuta":"a","capas":[{"texto":"0123456789abcde\"}]{[ 0123456789\\","n":[1,{"x":"]"}]},)"
         R"({"texto":"\\\"0123456789abcdef0123456789abcdef}}}]]]"}]},{"fondoRuta":"b"}]})",
         lista({"a", "b"})},
        // The document, the panel list and the panel are three levels.
        {R"({"paneles":[{"fondoRuta":"a","capas":)" + anidado(kProfundidadJson - 3) + "}]}", lista({"a"})},
        {R"({"paneles":[{"fondoRuta":"a","capas":)" + anidado(kProfundidadJson - 2) + "}]}", {}},
        {R"({"paneles":[{"fondoRuta":"a","capas":)" + anidado(100000) + "}]}", {}},
    };
    // Only the first 80 bytes go into the message, since one document nests 100,000 levels.
    for (const auto &caso : casos)
        EXPECT_EQ(primerosFondos(caso.documento), caso.esperado) << caso.documento.substr(0, 80);
}
