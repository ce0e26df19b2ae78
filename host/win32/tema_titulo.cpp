#include "tema_titulo.h"

#include <cwchar>

namespace {

constexpr wchar_t kClavePersonalizar[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
// Older SDK headers lack the name; the attribute has this number since Windows 10 20H1.
constexpr DWORD kModoOscuroInmersivo = 20;

} // namespace

std::optional<bool> appsEnOscuro()
{
    DWORD valor = 0;
    DWORD tamano = sizeof valor;
    if (RegGetValueW(HKEY_CURRENT_USER, kClavePersonalizar, L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &valor,
                     &tamano)
        != ERROR_SUCCESS)
        return std::nullopt;
    return valor == 0;
}

void actualizarTemaTitulo(HWND ventana, FijarAtributoVentana fijar)
{
    const std::optional<bool> oscuro = appsEnOscuro();
    if (!oscuro)
        return;
    const BOOL activar = *oscuro ? TRUE : FALSE;
    fijar(ventana, kModoOscuroInmersivo, &activar, sizeof activar);
}

bool esCambioDeTema(UINT mensaje, LPARAM lparam)
{
    if (mensaje == WM_DWMCOLORIZATIONCOLORCHANGED)
        return true;
    // WM_SETTINGCHANGE names the changed area in lparam; the light/dark switch is "ImmersiveColorSet".
    const auto *area = reinterpret_cast<const wchar_t *>(lparam);
    return mensaje == WM_SETTINGCHANGE && area && std::wcscmp(area, L"ImmersiveColorSet") == 0;
}
