/*
 * Builds a version's summary, either from a storyboard in memory or from its JSON text, together
 * with a 64-bit print of the document's bytes. The JSON way passes one LectorJson down from leer
 * to leerPaneles to leerPanel, and each must consume exactly the value it was called for, or the
 * next siguiente fails. Both ways keep the backgrounds of the first panels and count the layers of
 * all of them.
 */
#include "datos/resumen_version.h"

#include "dominio/guion.h"
#include "lector_json.h"

#include <cmath>
#include <stdexcept>

namespace {

// As many as a card's miniature draws.
constexpr std::size_t kFondosResumen = 6;

// The first n bytes (at most 8) read as a little-endian integer, so the print is
// the same on every machine; compilers turn the whole-word case into one load.
std::uint64_t enteroLittleEndian(const char *p, std::size_t n)
{
    std::uint64_t k = 0;
    // Goes from the last byte to the first, so the first ends lowest: the bytes 01 02 give 0x02,
    // then 0x0201 = 513.
    for (std::size_t i = n; i-- > 0;)
        k = k << 8 | static_cast<unsigned char>(p[i]);
    return k;
}

// A side as the document reader would take it; one it refuses counts as none.
int lado(LectorJson &lector)
{
    // The range is checked while the value is still a double, as converting one that does not fit
    // an int is undefined. 2.9 becomes 2, and -0.5 becomes zero and passes.
    const double v = std::trunc(lector.numero());
    return v >= 0 && v <= Guion::kMaximoLado ? int(v) : 0;
}

// One panel: its layers are counted and, among the first panels, its
// background kept; one pass, so the document is read only once.
void leerPanel(LectorJson &lector, ResumenVersion &r, bool conFondo)
{
    // The place is added before the keys are read, so a panel without a background keeps an empty
    // text and later backgrounds stay at their own panel's position.
    if (conFondo)
        r.fondos.emplace_back();
    for (LectorJson::Contenedor panel = lector.entrar(); lector.siguiente(panel);) {
        const std::string_view clave = lector.clave();
        const LectorJson::Tipo tipo = lector.tipo();
        if (conFondo && clave == "fondoRuta" && tipo == LectorJson::Tipo::texto) {
            r.fondos.back() = QString::fromUtf8(lector.texto());
        } else if (clave == "capas" && tipo == LectorJson::Tipo::arreglo) {
            for (LectorJson::Contenedor lista = lector.entrar(); lector.siguiente(lista); ++r.capas)
                lector.saltar();
        } else {
            lector.saltar();
        }
    }
}

void leerPaneles(LectorJson &lector, ResumenVersion &r)
{
    if (lector.tipo() != LectorJson::Tipo::arreglo) {
        lector.saltar();
        return;
    }
    for (LectorJson::Contenedor lista = lector.entrar(); lector.siguiente(lista);) {
        if (lector.tipo() != LectorJson::Tipo::objeto)
            throw ErrorJson("panel que no es un objeto");
        // Each of the first panels adds one entry, so the size doubles as the panel's index until
        // the limit; later panels only add their layers.
        leerPanel(lector, r, r.fondos.size() < kFondosResumen);
    }
}

void leer(std::string_view documento, ResumenVersion &r)
{
    ArenaTexto arena;
    LectorJson lector(documento, arena);
    if (lector.tipo() != LectorJson::Tipo::objeto)
        throw ErrorJson("no es un objeto");
    for (LectorJson::Contenedor raiz = lector.entrar(); lector.siguiente(raiz);) {
        const std::string_view clave = lector.clave();
        const LectorJson::Tipo tipo = lector.tipo();
        // A key whose value has another type falls through to saltar, so the default already in r
        // stays.
        if (clave == "titulo" && tipo == LectorJson::Tipo::texto)
            r.titulo = QString::fromUtf8(lector.texto());
        else if ((clave == "filas" || clave == "columnas") && tipo == LectorJson::Tipo::numero)
            (clave == "filas" ? r.filas : r.columnas) = lado(lector);
        else if (clave == "paneles")
            leerPaneles(lector, r);
        else
            lector.saltar();
    }
    lector.terminar();
}

} // namespace

// The print is stored with each summary, so changing any step here makes it disagree with the ones
// already saved.
std::uint64_t huellaDocumento(std::string_view documento)
{
    constexpr std::uint64_t m = 0xc6a4a7935bd1e995;
    constexpr std::uint64_t semilla = 0xc70f6907;
    const auto mezclar = [](std::uint64_t v) { return v ^ (v >> 47); };
    const char *p = documento.data();
    const std::size_t enteros = documento.size() / 8;
    // The length goes in because the tail is padded with zeros: "a" and "a" followed by a NUL byte
    // would both read as 0x61 and otherwise print alike.
    std::uint64_t h = semilla ^ (documento.size() * m);
    for (std::size_t i = 0; i < enteros; ++i, p += 8)
        h = (h ^ mezclar(enteroLittleEndian(p, 8) * m) * m) * m;
    // The last one to seven bytes: a document of 20 bytes has two whole words and a tail of 4.
    if (const std::size_t resto = documento.size() % 8)
        h = (h ^ enteroLittleEndian(p, resto)) * m;
    return mezclar(mezclar(h) * m);
}

ResumenVersion resumirGuion(const Guion &guion, std::string_view documento)
{
    ResumenVersion r{.titulo = guion.titulo, .filas = guion.filas, .columnas = guion.columnas};
    for (const PanelPtr &panel : guion.paneles) {
        if (r.fondos.size() < kFondosResumen)
            r.fondos.push_back(panel->fondoRuta);
        r.capas += int(panel->capas.size());
    }
    r.huella = huellaDocumento(documento);
    return r;
}

ResumenVersion resumirDocumento(std::string_view documento)
{
    // The defaults the document reader gives to a storyboard missing these keys.
    ResumenVersion r{.titulo = Guion::tituloPorDefecto(), .filas = 2, .columnas = 3};
    // Taken before parsing, so that an unreadable document has its print as well.
    r.huella = huellaDocumento(documento);
    try {
        leer(documento, r);
    } catch (const ErrorJson &) {
        // Starts afresh instead of returning r, which may hold a title or panels read before the
        // fault.
        return {.titulo = Guion::tituloPorDefecto(), .huella = r.huella, .legible = false};
    }
    return r;
}

QString nombreVersion(const QString &texto)
{
    // Trims the ends and turns each inner run of white space into one space, so a name of blanks
    // alone is refused and the limit applies to the cleaned text. size counts UTF-16 units, so an
    // emoji outside the basic plane takes two or more.
    const QString limpio = texto.simplified();
    if (limpio.isEmpty())
        throw std::invalid_argument("Escribe un nombre para la versión.");
    if (limpio.size() > kLargoNombreVersion)
        throw std::invalid_argument(QStringLiteral("El nombre es demasiado largo: como mucho %1 caracteres.")
                                        .arg(kLargoNombreVersion)
                                        .toStdString());
    return limpio;
}
