/*
 * Tests how the light or dark setting is read, how it reaches the title bar and which messages
 * count as a theme change. The fixture works on the real per-user registry value: a test writes
 * it, calls the code under test and checks the result. Title bar updates go to a recording
 * function that appends to a shared list, so tests that use the list clear it first. As the
 * registry value belongs to the whole user session, these tests must not run in parallel.
 */
#include "tema_titulo.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kClave[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kValor[] = L"AppsUseLightTheme";

// Writes the user's setting for one test and puts back what was there before.
class AjusteTemaTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Opens the key, or creates it for a user who has none yet.
        ASSERT_EQ(
            RegCreateKeyExW(HKEY_CURRENT_USER, kClave, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &clave_, nullptr),
            ERROR_SUCCESS);
        DWORD tamano = 0;
        // Without a buffer this call reports only type and size; the second call fetches the data.
        // The type is kept so that a value that isn't a DWORD is also restored unchanged.
        if (RegQueryValueExW(clave_, kValor, nullptr, &tipoPrevio_, nullptr, &tamano) == ERROR_SUCCESS) {
            previo_.resize(tamano);
            RegQueryValueExW(clave_, kValor, nullptr, &tipoPrevio_, previo_.data(), &tamano);
            habiaPrevio_ = true;
        }
    }

    void TearDown() override
    {
        if (habiaPrevio_)
            RegSetValueExW(clave_, kValor, 0, tipoPrevio_, previo_.data(), static_cast<DWORD>(previo_.size()));
        else
            RegDeleteValueW(clave_, kValor);
        RegCloseKey(clave_);
    }

    void escribir(DWORD tipo, const void *datos, DWORD tamano)
    {
        ASSERT_EQ(RegSetValueExW(clave_, kValor, 0, tipo, static_cast<const BYTE *>(datos), tamano), ERROR_SUCCESS);
    }

    void escribirDword(DWORD valor) { escribir(REG_DWORD, &valor, sizeof valor); }

    // The result is ignored because a value that is already absent is the wanted state.
    void borrar() { RegDeleteValueW(clave_, kValor); }

private:
    HKEY clave_ = nullptr;
    bool habiaPrevio_ = false;
    DWORD tipoPrevio_ = 0;
    std::vector<BYTE> previo_;
};

struct Llamada
{
    HWND ventana;
    DWORD atributo;
    BOOL valor;
    DWORD tamano;
};

// Kept outside the fixture because the recorder is a plain function with no argument through which
// to pass a destination.
std::vector<Llamada> llamadas;

// Has the signature of DwmSetWindowAttribute, so it can be passed in its place. The BOOL is copied
// at once because the pointer need only be valid during the call.
HRESULT WINAPI anotarAtributo(HWND ventana, DWORD atributo, LPCVOID valor, DWORD tamano)
{
    llamadas.push_back({ventana, atributo, *static_cast<const BOOL *>(valor), tamano});
    return S_OK;
}

TEST_F(AjusteTemaTest, DwordZeroMeansDarkAnyOtherNumberLight)
{
    for (const auto &[valor, oscuro] : {std::pair<DWORD, bool>{0, true}, {1, false}, {2, false}, {0xFFFFFFFF, false}}) {
        escribirDword(valor);
        EXPECT_EQ(appsEnOscuro(), std::optional<bool>(oscuro)) << "value " << valor;
    }
}

TEST_F(AjusteTemaTest, MissingOrMistypedValueIsUnreadable)
{
    borrar();
    EXPECT_EQ(appsEnOscuro(), std::nullopt) << "missing";
    // With its terminator this text takes four bytes, as many as a DWORD, so the size alone can't
    // tell them apart.
    const wchar_t texto[] = L"0";
    escribir(REG_SZ, texto, sizeof texto);
    EXPECT_EQ(appsEnOscuro(), std::nullopt) << "REG_SZ";
    const ULONGLONG ancho = 0;
    escribir(REG_QWORD, &ancho, sizeof ancho);
    EXPECT_EQ(appsEnOscuro(), std::nullopt) << "REG_QWORD";
}

TEST_F(AjusteTemaTest, TitleBarGetsImmersiveDarkModeAsAFourByteBoolean)
{
    // A made-up handle is enough, since the recorder only stores it.
    const HWND ventana = reinterpret_cast<HWND>(0x1234);
    llamadas.clear();
    escribirDword(0);
    actualizarTemaTitulo(ventana, anotarAtributo);
    escribirDword(1);
    actualizarTemaTitulo(ventana, anotarAtributo);
    ASSERT_EQ(llamadas.size(), 2u);
    for (const Llamada &l : llamadas) {
        EXPECT_EQ(l.ventana, ventana);
        EXPECT_EQ(l.atributo, 20u);
        EXPECT_EQ(l.tamano, 4u);
    }
    // The stored value 0 means dark, so the flag is its inverse: 0 gives TRUE and 1 gives FALSE.
    EXPECT_EQ(llamadas[0].valor, TRUE);
    EXPECT_EQ(llamadas[1].valor, FALSE);
}

TEST_F(AjusteTemaTest, UnreadableSettingLeavesTheTitleBarAlone)
{
    llamadas.clear();
    borrar();
    actualizarTemaTitulo(reinterpret_cast<HWND>(0x1234), anotarAtributo);
    // No call at all is expected, not a call with FALSE.
    EXPECT_TRUE(llamadas.empty());
}

TEST(CambioDeTemaTest, ColourChangesAndTheLightDarkSwitchOnly)
{
    const wchar_t inmersivo[] = L"ImmersiveColorSet";
    const wchar_t politica[] = L"Policy";
    const struct
    {
        UINT mensaje;
        // For WM_SETTINGCHANGE this may point to the name of the changed area, or be 0. The
        // WM_SIZE row carries the matching name to show that the name alone isn't enough.
        LPARAM lparam;
        bool esperado;
    } casos[] = {
        {WM_DWMCOLORIZATIONCOLORCHANGED, 0, true},
        {WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(inmersivo), true},
        {WM_SETTINGCHANGE, reinterpret_cast<LPARAM>(politica), false},
        {WM_SETTINGCHANGE, 0, false},
        {WM_SIZE, reinterpret_cast<LPARAM>(inmersivo), false},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(esCambioDeTema(caso.mensaje, caso.lparam), caso.esperado) << "message " << caso.mensaje;
}

} // namespace
