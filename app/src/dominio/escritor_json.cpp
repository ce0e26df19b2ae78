/*
 * Builds JSON text in one growing buffer, with a single flag to decide where commas go. Keys and
 * values pass through antesDeValor(), which puts a comma unless they come first in a container or
 * right after a key. Nothing checks the structure: callers must close what they open and write a
 * key before each member of an object. resultado() comes last and cuts the buffer to the bytes
 * used.
 */
#include "escritor_json.h"

#include "real_json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

// The most bytes one UTF-16 unit becomes: a control character's \u00xx.
constexpr std::size_t kBytesPorUnidad = 6;
// Room for any double or 64-bit integer as text.
constexpr std::size_t kBytesNumero = 64;

} // namespace

EscritorJson::EscritorJson(std::size_t bytesPrevistos)
{
    bufer_.resize(std::max<std::size_t>(bytesPrevistos, kBytesNumero));
}

std::string EscritorJson::resultado() &&
{
    bufer_.resize(usados_);
    return std::move(bufer_);
}

char *EscritorJson::espacio(std::size_t n)
{
    // The buffer's size is the room available and usados_ the part written. Doubling keeps growth
    // rare: 256 full bytes needing 10 more become 512. A resize may move the buffer, so a pointer
    // from here is good only until the next call.
    if (usados_ + n > bufer_.size())
        bufer_.resize(std::max(bufer_.size() * 2, usados_ + n));
    return bufer_.data() + usados_;
}

void EscritorJson::poner(std::string_view bytes)
{
    std::memcpy(espacio(bytes.size()), bytes.data(), bytes.size());
    usados_ += bytes.size();
}

// In {"a":1,"b":2} the brace sets primero_, the key a sets it again after its colon, so 1 gets no
// comma; writing 1 leaves it false, so the key b gets one.
void EscritorJson::antesDeValor()
{
    if (!primero_)
        poner(',');
    primero_ = false;
}

EscritorJson &EscritorJson::abrirObjeto()
{
    antesDeValor();
    poner('{');
    primero_ = true;
    return *this;
}

EscritorJson &EscritorJson::cerrarObjeto()
{
    poner('}');
    // The closed object is itself a value of its parent, so whatever follows needs a comma. This
    // is why no stack of open containers is kept.
    primero_ = false;
    return *this;
}

EscritorJson &EscritorJson::abrirArreglo()
{
    antesDeValor();
    poner('[');
    primero_ = true;
    return *this;
}

EscritorJson &EscritorJson::cerrarArreglo()
{
    poner(']');
    primero_ = false;
    return *this;
}

EscritorJson &EscritorJson::clave(std::string_view nombre)
{
    antesDeValor();
    poner('"');
    poner(nombre);
    poner("\":");
    primero_ = true;
    return *this;
}

EscritorJson &EscritorJson::texto(const QString &valor)
{
    antesDeValor();
    // The comma is already written, and a failed enUtf8() does not advance usados_, so escapado()
    // starts at the same place.
    if (!enUtf8(valor)) {
        // A lone surrogate: Qt's encoder decides what stands for it, as before.
        const QByteArray utf8 = valor.toUtf8();
        escapado({utf8.constData(), std::size_t(utf8.size())});
    }
    return *this;
}

EscritorJson &EscritorJson::texto(const std::optional<QString> &valor)
{
    if (valor)
        return texto(*valor);
    antesDeValor();
    poner("null");
    return *this;
}

EscritorJson &EscritorJson::real(double valor)
{
    // Refused before antesDeValor(), so that no stray comma is left behind.
    if (!std::isfinite(valor))
        throw std::domain_error("JSON no admite números que no son finitos");
    antesDeValor();
    char *inicio = espacio(kBytesNumero);
    usados_ += std::size_t(escribirRealJson(inicio, valor) - inicio);
    return *this;
}

EscritorJson &EscritorJson::entero(long long valor)
{
    antesDeValor();
    char *inicio = espacio(kBytesNumero);
    // A 64-bit integer takes at most 20 characters, so the conversion cannot run out of room.
    usados_ += std::size_t(std::to_chars(inicio, inicio + kBytesNumero, valor).ptr - inicio);
    return *this;
}

EscritorJson &EscritorJson::booleano(bool valor)
{
    antesDeValor();
    poner(valor ? std::string_view("true") : std::string_view("false"));
    return *this;
}

// One pass from UTF-16 to escaped UTF-8, with no text in between; false,
// and nothing written, for a string that is not well-formed UTF-16.
bool EscritorJson::enUtf8(const QString &valor)
{
    const auto *u = reinterpret_cast<const char16_t *>(valor.constData());
    const char16_t *fin = u + valor.size();
    // Room for the worst case plus two quotes is taken once, so the loop writes without checking:
    // 3 units reserve 20 bytes.
    char *const inicio = espacio(2 + kBytesPorUnidad * std::size_t(valor.size()));
    char *p = inicio;
    *p++ = '"';
    while (u < fin) {
        const char16_t c = *u++;
        if (c < 0x80) {
            if (c >= 0x20 && c != '"' && c != '\\')
                *p++ = char(c);
            else
                p = escape(p, static_cast<unsigned char>(c));
        } else if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (!QChar::isSurrogate(c)) {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && u < fin && QChar::isLowSurrogate(*u)) {
            // Two units become four bytes: D83D DE00 is U+1F600, written F0 9F 98 80.
            const char32_t punto = QChar::surrogateToUcs4(c, *u++);
            *p++ = char(0xF0 | (punto >> 18));
            *p++ = char(0x80 | ((punto >> 12) & 0x3F));
            *p++ = char(0x80 | ((punto >> 6) & 0x3F));
            *p++ = char(0x80 | (punto & 0x3F));
        } else {
            // The bytes placed so far lie beyond usados_ and will be overwritten.
            return false;
        }
    }
    *p++ = '"';
    usados_ += std::size_t(p - inicio);
    return true;
}

void EscritorJson::escapado(std::string_view utf8)
{
    char *const inicio = espacio(2 + kBytesPorUnidad * utf8.size());
    char *p = inicio;
    *p++ = '"';
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b != '"' && b != '\\')
            *p++ = c;
        else
            p = escape(p, b);
    }
    *p++ = '"';
    usados_ += std::size_t(p - inicio);
}

// As nlohmann escapes without ensure_ascii: the two-letter escapes, other
// control characters as lowercase \u00xx; every other byte stands as it is.
char *EscritorJson::escape(char *p, unsigned char c)
{
    const auto dos = [p](char letra) {
        p[0] = '\\';
        p[1] = letra;
        return p + 2;
    };
    switch (c) {
    case '"': return dos('"');
    case '\\': return dos('\\');
    case '\b': return dos('b');
    case '\f': return dos('f');
    case '\n': return dos('n');
    case '\r': return dos('r');
    case '\t': return dos('t');
    default: {
        static constexpr char kHex[] = "0123456789abcdef";
        std::memcpy(p, "\\u00", 4);
        p[4] = kHex[c >> 4];
        p[5] = kHex[c & 0xF];
        return p + 6;
    }
    }
}
