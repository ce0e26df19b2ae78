// The home list's reader of a stored document's first backgrounds.
#include "datos/fondos_documento.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    if (primerosFondos(std::string_view(reinterpret_cast<const char *>(datos), largo)).size() > 6)
        std::abort();
    return 0;
}
