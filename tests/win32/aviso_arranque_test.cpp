/*
 * Pins the parts of the startup failure message that a user needs, with Qt's own text in a closing
 * paragraph.
 */
#include "aviso_arranque.h"

#include <gtest/gtest.h>

namespace {

TEST(AvisoArranqueTest, DiceQueFaltaYQueHacerConElDetalleDeQtDebajo)
{
    const std::wstring texto = textoFalloArranque("Could not find the Qt platform plugin \"windows\" in \"\"");
    EXPECT_NE(texto.find(L"Zorbalín no puede arrancar"), std::wstring::npos);
    EXPECT_NE(texto.find(L"platforms\\qwindows.dll"), std::wstring::npos);
    EXPECT_NE(texto.find(L"Vuelve a instalar Zorbalín"), std::wstring::npos);
    EXPECT_NE(texto.find(L"\n\nDetalle: Could not find the Qt platform plugin \"windows\""), std::wstring::npos);
    // With no text from Qt, the label goes too, leaving no empty detail.
    EXPECT_EQ(textoFalloArranque("").find(L"Detalle"), std::wstring::npos);
}

} // namespace
