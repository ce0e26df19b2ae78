/*
 * Checks the resources built into the running test executable: its icon group, window icons,
 * version block and manifest. Icon and manifest bytes are fetched by type and id from the
 * process's own module and copied into strings, while version data is read back through the
 * executable's path on disk. Window icons come from the loader under test and are measured through
 * their bitmaps. The tests share no state, so they can run in any order.
 */
#include "icono_ventana.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The icon group as the resource compiler lays it out (GRPICONDIR).
#pragma pack(push, 2)
struct EntradaGrupo
{
    BYTE ancho;
    BYTE alto;
    BYTE colores;
    BYTE reservado;
    WORD planos;
    WORD bitsPorPixel;
    DWORD bytes;
    // Id of the RT_ICON resource that holds this image. With two-byte packing an entry takes 14
    // bytes; default alignment would pad it to 16 and shift every entry after the first.
    WORD id;
};
struct CabeceraGrupo
{
    WORD reservado;
    WORD tipo;
    WORD cuenta;
};
#pragma pack(pop)

// Returns a copy of the resource's bytes, or an empty string when it isn't found, so callers can
// test for absence with empty().
std::string recurso(LPCWSTR nombre, LPCWSTR tipo)
{
    HRSRC encontrado = FindResourceW(nullptr, nombre, tipo);
    if (!encontrado)
        return {};
    HGLOBAL cargado = LoadResource(nullptr, encontrado);
    const auto *datos = static_cast<const char *>(LockResource(cargado));
    // The length is passed explicitly because resource data is binary and may contain zero bytes.
    return std::string(datos, SizeofResource(nullptr, encontrado));
}

TEST(RecursosProgramaTest, IconGroupHasSixSizesAtThirtyTwoBits)
{
    const std::string grupo = recurso(MAKEINTRESOURCEW(101), RT_GROUP_ICON);
    ASSERT_GE(grupo.size(), sizeof(CabeceraGrupo));
    const auto *cabecera = reinterpret_cast<const CabeceraGrupo *>(grupo.data());
    ASSERT_EQ(cabecera->tipo, 1);
    // The group must hold exactly the entries it counts, which also keeps the loop below inside
    // the buffer: six entries give 6 + 6 * 14 = 90 bytes.
    ASSERT_EQ(grupo.size(), sizeof(CabeceraGrupo) + cabecera->cuenta * sizeof(EntradaGrupo));
    const auto *entradas = reinterpret_cast<const EntradaGrupo *>(cabecera + 1);
    std::vector<int> lados;
    for (int i = 0; i < cabecera->cuenta; ++i) {
        // A width byte of 0 stands for 256.
        lados.push_back(entradas[i].ancho == 0 ? 256 : entradas[i].ancho);
        EXPECT_EQ(entradas[i].ancho, entradas[i].alto);
        EXPECT_EQ(entradas[i].bitsPorPixel, 32) << "icon " << lados.back();
        EXPECT_FALSE(recurso(MAKEINTRESOURCEW(entradas[i].id), RT_ICON).empty()) << "icon " << lados.back();
    }
    // Vector equality checks the order too, from largest to smallest.
    EXPECT_EQ(lados, (std::vector<int>{256, 128, 64, 48, 32, 16}));
    EXPECT_NE(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101)), nullptr);
}

int ladoIcono(HICON icono)
{
    ICONINFO info{};
    if (!GetIconInfo(icono, &info))
        return 0;
    BITMAP mapa{};
    // A monochrome icon has no colour bitmap, so its width is taken from the mask.
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof mapa, &mapa);
    // GetIconInfo creates both bitmaps for the caller, who must delete them; their size has to be
    // read first.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return mapa.bmWidth;
}

TEST(RecursosProgramaTest, WindowIconsComeInTheSizesWindowsAsksFor)
{
    const IconosVentana iconos = cargarIconosVentana();
    ASSERT_NE(iconos.grande, nullptr);
    ASSERT_NE(iconos.pequeno, nullptr);
    EXPECT_EQ(ladoIcono(iconos.grande), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(ladoIcono(iconos.pequeno), GetSystemMetrics(SM_CXSMICON));
    // An id without an icon group must give null for both icons.
    const IconosVentana ninguno = cargarIconosVentana(GetModuleHandleW(nullptr), 999);
    EXPECT_EQ(ninguno.grande, nullptr);
    EXPECT_EQ(ninguno.pequeno, nullptr);
}

std::vector<BYTE> informacionVersion()
{
    wchar_t ruta[MAX_PATH];
    GetModuleFileNameW(nullptr, ruta, MAX_PATH);
    DWORD ignorado = 0;
    std::vector<BYTE> bloque(GetFileVersionInfoSizeW(ruta, &ignorado));
    if (bloque.empty() || !GetFileVersionInfoW(ruta, 0, static_cast<DWORD>(bloque.size()), bloque.data()))
        return {};
    return bloque;
}

// Looks up one version string under the block's first translation. VerQueryValueW hands out
// pointers into the block, so the result is copied on return. The bracketed texts make a failed
// lookup readable in the test output.
std::wstring texto(std::vector<BYTE> &bloque, const std::wstring &entrada)
{
    struct Idioma
    {
        WORD idioma;
        WORD paginaCodigos;
    };
    Idioma *idiomas = nullptr;
    UINT bytes = 0;
    if (!VerQueryValueW(bloque.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&idiomas), &bytes)
        || bytes < sizeof(Idioma))
        return L"(no translation)";
    wchar_t camino[128];
    // Language 0x0409 with code page 0x04b0 and entry FileVersion gives
    // \StringFileInfo\040904b0\FileVersion.
    swprintf(camino, 128, L"\\StringFileInfo\\%04x%04x\\%ls", idiomas->idioma, idiomas->paginaCodigos, entrada.c_str());
    wchar_t *valor = nullptr;
    if (!VerQueryValueW(bloque.data(), camino, reinterpret_cast<void **>(&valor), &bytes))
        return L"(missing)";
    return valor;
}

TEST(RecursosProgramaTest, VersionInformationNamesTheProgram)
{
    std::vector<BYTE> bloque = informacionVersion();
    ASSERT_FALSE(bloque.empty());
    const struct
    {
        const wchar_t *entrada;
        const wchar_t *valor;
    } casos[] = {
        {L"FileVersion", L"1.0.0+1"},   {L"ProductVersion", L"1.0.0+1"}, {L"FileDescription", L"Zorbalin"},
        {L"InternalName", L"Zorbalin"}, {L"ProductName", L"Zorbalin"},   {L"OriginalFilename", L"Zorbalin.exe"},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(texto(bloque, caso.entrada), caso.valor)
            << std::string(caso.entrada, caso.entrada + wcslen(caso.entrada));

    VS_FIXEDFILEINFO *fija = nullptr;
    UINT bytes = 0;
    ASSERT_TRUE(VerQueryValueW(bloque.data(), L"\\", reinterpret_cast<void **>(&fija), &bytes));
    // MAKELONG takes the low word first, so (0, 1) is 0x00010000, or 1.0, and (1, 0) below is 0.1.
    // Together they read 1.0.0.1.
    EXPECT_EQ(fija->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fija->dwFileVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fija->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST(RecursosProgramaTest, ManifestRunsAsInvokerPerMonitorAwareOnWindowsTen)
{
    const std::string manifiesto = recurso(MAKEINTRESOURCEW(1), RT_MANIFEST);
    // This is a plain text search, so spelling and quotes must match exactly. A missing manifest
    // gives an empty string and fails on every fragment.
    for (const char *parte : {"level=\"asInvoker\"", "uiAccess=\"false\"", ">PerMonitorV2<",
                              "Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\""})
        EXPECT_NE(manifiesto.find(parte), std::string::npos) << parte;
}

} // namespace
