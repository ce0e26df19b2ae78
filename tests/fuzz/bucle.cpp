// Drives one fuzz target (the LLVMFuzzerTestOneInput of the program) without
// libFuzzer, which needs Clang:
//   fuzz_<lector> <seed folder> [inputs]   seeds as they are, then mutated inputs
//   fuzz_<lector> <file>                   one saved input, to replay a failure
// ZORBALIN_FUZZ_ENTRADAS overrides the number of inputs and ZORBALIN_FUZZ_SEMILLA
// the mutator's seed. A crash under the sanitizers leaves its input in
// "fuzz-fallo.bin" in the working folder.
#include "mutador.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo);

#if defined(__SANITIZE_ADDRESS__)
// A failed library assertion aborts: let the sanitizer report it too, so the
// input is kept as for any other crash.
extern "C" const char *__asan_default_options()
{
    return "handle_abort=1";
}
#endif

namespace {

const std::string *entradaActual = nullptr;

#if defined(__SANITIZE_ADDRESS__)
// Keeps the input that crashed, so it can be replayed by hand.
void volcarEntradaActual()
{
    if (!entradaActual)
        return;
    std::ofstream("fuzz-fallo.bin", std::ios::binary) << *entradaActual;
}
#endif

std::string leer(const std::filesystem::path &ruta)
{
    std::ifstream archivo(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), {}};
}

void probar(const std::string &entrada)
{
    entradaActual = &entrada;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(entrada.data()), entrada.size());
}

unsigned long long numero(const char *variable, const char *siNo, unsigned long long porDefecto)
{
    const char *texto = std::getenv(variable);
    if (!texto)
        texto = siNo;
    return texto ? std::strtoull(texto, nullptr, 10) : porDefecto;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s <carpeta de semillas> [entradas] | <archivo>\n", argv[0]);
        return 2;
    }
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(volcarEntradaActual);
#endif
    const std::filesystem::path ruta = argv[1];
    if (std::filesystem::is_regular_file(ruta)) {
        probar(leer(ruta));
        std::printf("%s: sin fallos\n", ruta.c_str());
        return 0;
    }
    std::vector<std::filesystem::path> archivos;
    for (const auto &e : std::filesystem::directory_iterator(ruta))
        archivos.push_back(e.path());
    std::ranges::sort(archivos);
    std::vector<std::string> semillas;
    for (const auto &archivo : archivos)
        semillas.push_back(leer(archivo));
    for (const std::string &semilla : semillas)
        probar(semilla);

    const unsigned long long entradas = numero("ZORBALIN_FUZZ_ENTRADAS", argc > 2 ? argv[2] : nullptr, 1000);
    const unsigned long long semillaAzar = numero("ZORBALIN_FUZZ_SEMILLA", nullptr, 1);
    Mutador mutador(semillas, semillaAzar);
    for (unsigned long long i = 0; i < entradas; ++i) {
        const std::string entrada = mutador.siguiente();
        probar(entrada);
    }
    entradaActual = nullptr;
    std::printf("%llu entradas mutadas y %zu semillas sin fallos (semilla %llu)\n", entradas, semillas.size(),
                semillaAzar);
    return 0;
}
