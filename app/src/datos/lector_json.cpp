/*
 * Parses JSON straight from a byte view through one forward-moving cursor, pos_, and throws at the
 * first fault with the byte the cursor has reached. A caller peeks with tipo, then consumes the
 * value with texto, numero, valor, saltar or entrar. Containers are loops: entrar once, siguiente
 * before each element, and clave right after siguiente inside an object. entrar and siguiente keep
 * abiertos_ in step, so valor and saltar can measure depth from the top of the text rather than
 * from their own value.
 */
#include "lector_json.h"

#include "dominio/json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cstring>

namespace {

bool digito(char c)
{
    return c >= '0' && c <= '9';
}

bool entre(unsigned char c, unsigned char desde, unsigned char hasta)
{
    return c >= desde && c <= hasta;
}

// The bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr auto kLlano = [] {
    std::array<bool, 256> llano{};
    // 0x7F counts as plain too, since JSON bars only the control characters below 0x20. Bytes from
    // 0x80 up stay false, so texto stops at them and sends them through largoUtf8.
    for (int c = 0x20; c < 0x80; ++c)
        llano[std::size_t(c)] = c != '"' && c != '\\';
    return llano;
}();

} // namespace

LectorJson::LectorJson(std::string_view texto, ArenaTexto &arena)
    : texto_(texto)
    , arena_(arena)
{
    // The mark is stepped over rather than cut off, so the byte numbers in error messages still
    // count from the real start of the text.
    if (texto_.starts_with("\xEF\xBB\xBF"))
        pos_ = 3;
}

void LectorJson::fallar() const
{
    throw ErrorJson("JSON no válido en el byte " + std::to_string(pos_));
}

void LectorJson::esperar(char c)
{
    if (actual() != c)
        fallar();
    ++pos_;
}

void LectorJson::palabra(std::string_view p)
{
    // Near the end substr gives fewer bytes, so a cut "tru" compares unequal. What follows the
    // word is not looked at: in "truex" the x is left for siguiente or terminar to refuse.
    if (texto_.substr(pos_, p.size()) != p)
        fallar();
    pos_ += p.size();
}

LectorJson::Tipo LectorJson::tipo()
{
    saltarBlancos();
    switch (actual()) {
    case '{': return Tipo::objeto;
    case '[': return Tipo::arreglo;
    case '"': return Tipo::texto;
    case 't':
    case 'f': return Tipo::booleano;
    case 'n': return Tipo::nulo;
    default:
        if (actual() == '-' || digito(actual()))
            return Tipo::numero;
        fallar();
    }
}

// The length of the well-formed UTF-8 sequence at the cursor (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t LectorJson::largoUtf8() const
{
    // Past the end a byte reads as 0, which lies in none of the ranges below, so a sequence cut
    // off by the end of the text is refused.
    const auto byte = [this](std::size_t i) {
        return pos_ + i < texto_.size() ? static_cast<unsigned char>(texto_[pos_ + i]) : 0;
    };
    const unsigned char b = byte(0);
    const auto siguen = [&](std::size_t n) {
        // Starts at the third byte, because the second has its own narrower range, checked apart.
        for (std::size_t i = 2; i < n; ++i)
            if (!entre(byte(i), 0x80, 0xBF))
                return false;
        return true;
    };
    std::size_t n = 0;
    unsigned char desde = 0x80, hasta = 0xBF;
    // The lead byte fixes the length and what the second byte may be; a stray continuation byte,
    // C0, C1 or F5 and above leaves n at 0. For example ED A0 80 would spell the surrogate U+D800,
    // and fails because A0 is above the 9F allowed after ED.
    if (entre(b, 0xC2, 0xDF))
        n = 2;
    else if (entre(b, 0xE0, 0xEF))
        n = 3, desde = b == 0xE0 ? 0xA0 : 0x80, hasta = b == 0xED ? 0x9F : 0xBF;
    else if (entre(b, 0xF0, 0xF4))
        n = 4, desde = b == 0xF0 ? 0x90 : 0x80, hasta = b == 0xF4 ? 0x8F : 0xBF;
    if (n == 0 || !entre(byte(1), desde, hasta) || !siguen(n))
        fallar();
    return n;
}

std::string_view LectorJson::texto()
{
    saltarBlancos();
    esperar('"');
    const std::size_t inicio = pos_;
    for (;;) {
        while (pos_ < texto_.size() && kLlano[static_cast<unsigned char>(texto_[pos_])])
            ++pos_;
        const auto c = static_cast<unsigned char>(actual());
        if (c == '"') {
            ++pos_;
            return texto_.substr(inicio, pos_ - 1 - inicio);
        }
        // The cursor stands on the first backslash, and inicio lets textoEscapado copy the plain
        // part already passed.
        if (c == '\\')
            return textoEscapado(inicio);
        // Also catches an unclosed string, as actual gives NUL at the end of the text.
        if (c < 0x20)
            fallar();
        pos_ += c < 0x80 ? 1 : largoUtf8();
    }
}

// The rest of a string that holds escapes, decoded into the arena.
std::string_view LectorJson::textoEscapado(std::size_t inicio)
{
    decodificado_.assign(texto_.substr(inicio, pos_ - inicio));
    for (;;) {
        const auto c = static_cast<unsigned char>(actual());
        if (c == '"')
            break;
        if (c == '\\') {
            escape();
            continue;
        }
        if (c < 0x20)
            fallar();
        const std::size_t n = c < 0x80 ? 1 : largoUtf8();
        decodificado_.append(texto_.substr(pos_, n));
        pos_ += n;
    }
    ++pos_;
    // The view has to point into the arena: decodificado_ is a buffer that the next string with
    // escapes overwrites.
    return arena_.guardar({decodificado_});
}

void LectorJson::escape()
{
    // A backslash as the last byte of the text makes actual give NUL, which the switch refuses.
    ++pos_;
    const char c = actual();
    ++pos_;
    switch (c) {
    case '"':
    case '\\':
    case '/': decodificado_ += c; return;
    case 'b': decodificado_ += '\b'; return;
    case 'f': decodificado_ += '\f'; return;
    case 'n': decodificado_ += '\n'; return;
    case 'r': decodificado_ += '\r'; return;
    case 't': decodificado_ += '\t'; return;
    case 'u': break;
    default: fallar();
    }
    unsigned cp = hex4();
    // A low surrogate is valid only as the second half of a pair, which the next step consumes.
    if (cp >= 0xDC00 && cp <= 0xDFFF)
        fallar();
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        palabra("\\u");
        const unsigned bajo = hex4();
        if (bajo < 0xDC00 || bajo > 0xDFFF)
            fallar();
        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (bajo - 0xDC00);
    }
    const auto b = [](unsigned v) { return static_cast<char>(v); };
    // Written as the shortest UTF-8 form that fits: E9 takes two bytes, C0 | 3 = C3 and 80 | 29 =
    // A9.
    if (cp < 0x80)
        decodificado_ += b(cp);
    else if (cp < 0x800)
        decodificado_ += {b(0xC0 | cp >> 6), b(0x80 | (cp & 0x3F))};
    else if (cp < 0x10000)
        decodificado_ += {b(0xE0 | cp >> 12), b(0x80 | (cp >> 6 & 0x3F)), b(0x80 | (cp & 0x3F))};
    else
        decodificado_ +=
            {b(0xF0 | cp >> 18), b(0x80 | (cp >> 12 & 0x3F)), b(0x80 | (cp >> 6 & 0x3F)), b(0x80 | (cp & 0x3F))};
}

unsigned LectorJson::hex4()
{
    unsigned v = 0;
    const std::string_view cifras = texto_.substr(pos_, 4);
    // from_chars takes no sign or "0x" for an unsigned value and stops at the first byte that is
    // not a hex digit, so ending after four bytes proves that all four are digits.
    if (cifras.size() != 4 || std::from_chars(cifras.data(), cifras.data() + 4, v, 16).ptr != cifras.data() + 4)
        fallar();
    pos_ += 4;
    return v;
}

double LectorJson::numero()
{
    saltarBlancos();
    const std::size_t inicio = pos_;
    const auto cifras = [this] {
        // At least one digit is required wherever this is called, so "-", "1." and "1e+" are
        // faults.
        if (!digito(actual()))
            fallar();
        while (digito(actual()))
            ++pos_;
    };
    if (actual() == '-')
        ++pos_;
    // A leading zero stands alone: "012" is read as 0, and the "12" left over fails in siguiente
    // or terminar.
    if (actual() == '0')
        ++pos_;
    else
        cifras();
    // Asked before the fraction and exponent are consumed: "-0" must come back as plain 0.0, while
    // "-0.0" and "-0e0" keep their sign.
    const bool entero = actual() != '.' && actual() != 'e' && actual() != 'E';
    if (actual() == '.')
        ++pos_, cifras();
    if (actual() == 'e' || actual() == 'E') {
        ++pos_;
        if (actual() == '+' || actual() == '-')
            ++pos_;
        cifras();
    }
    const std::string_view escrito = texto_.substr(inicio, pos_ - inicio);
    double v = 0;
    if (std::from_chars(escrito.data(), escrito.data() + escrito.size(), v).ec == std::errc::result_out_of_range) {
        // Beyond a double: nlohmann rounds tiny values to zero and refuses infinite ones.
        const auto j = nlohmann::json::parse(escrito, nullptr, false);
        if (j.is_discarded())
            fallar();
        v = j.get<double>();
    }
    // "-0" is the integer zero, without a sign.
    return entero && v == 0 ? 0.0 : v;
}

void LectorJson::escalar(Tipo t)
{
    // Expects tipo to have just run, so that the cursor is on the value's first byte. tipo judged
    // by that byte alone; the whole spelling is checked here and the result dropped.
    switch (t) {
    case Tipo::nulo: palabra("null"); return;
    case Tipo::booleano: palabra(actual() == 't' ? "true" : "false"); return;
    case Tipo::numero: numero(); return;
    case Tipo::texto: texto(); return;
    case Tipo::arreglo:
    case Tipo::objeto: fallar();
    }
}

std::optional<std::string_view> LectorJson::valor()
{
    const Tipo t = tipo();
    // tipo has already skipped the blanks, so the returned text starts at the value itself.
    const std::size_t inicio = pos_;
    if (t != Tipo::arreglo && t != Tipo::objeto) {
        escalar(t);
        return texto_.substr(inicio, pos_ - inicio);
    }
    // A loop, not recursion: nesting depth is the text's to choose.
    bool hondo = false;
    pila_.assign(1, entrar());
    while (!pila_.empty()) {
        // Going too deep does not stop the reading: the rest is still checked and the cursor ends
        // after the value, so the caller can carry on after getting none. The test comes right
        // after each push, so an empty innermost container counts too.
        hondo = hondo || abiertos_ > kProfundidadJson;
        if (!siguiente(pila_.back())) {
            pila_.pop_back();
            continue;
        }
        if (pila_.back().cierre == '}')
            clave();
        const Tipo h = tipo();
        if (h == Tipo::arreglo || h == Tipo::objeto)
            pila_.push_back(entrar());
        else
            escalar(h);
    }
    if (hondo)
        return std::nullopt;
    return texto_.substr(inicio, pos_ - inicio);
}

void LectorJson::saltarTexto()
{
    // Most of a document's bytes are inside strings: their end is searched
    // for, and a quote counts unless an odd run of backslashes precedes it.
    const char *const inicio = texto_.data() + pos_;
    const char *const fin = texto_.data() + texto_.size();
    for (const char *p = inicio + 1; p != fin;) {
        const auto *comilla = static_cast<const char *>(std::memchr(p, '"', std::size_t(fin - p)));
        if (!comilla)
            break;
        p = comilla + 1;
        const char *b = comilla;
        // Walks back over the backslashes before the quote, never past the opening one. One
        // backslash escapes the quote and the search goes on; two are an escaped backslash, and
        // the quote closes the string.
        while (b - 1 > inicio && b[-1] == '\\')
            --b;
        if ((comilla - b) % 2 == 0) {
            pos_ = std::size_t(p - texto_.data());
            return;
        }
    }
    // Moves the cursor to the end so that the error names the place where the closing quote was
    // missed.
    pos_ = texto_.size();
    fallar();
}

void LectorJson::saltar()
{
    saltarBlancos();
    const char primero = actual();
    if (primero == '"') {
        saltarTexto();
        return;
    }
    if (primero != '[' && primero != '{') {
        const std::size_t inicio = pos_;
        // strchr also matches the terminator of its list, so a NUL byte ends the scalar as well.
        while (pos_ < texto_.size() && !std::strchr(",]} \n\r\t", texto_[pos_]))
            ++pos_;
        // Nothing was consumed, so there is no value here, as before the bracket in "[1,]".
        if (pos_ == inicio)
            fallar();
        return;
    }
    int profundidad = 0;
    while (pos_ < texto_.size()) {
        const char c = texto_[pos_];
        if (c == '"') {
            saltarTexto();
            continue;
        }
        ++pos_;
        // abiertos_ stays untouched here and the local count is added to it: with two containers
        // open, skipping [[]] reaches depth 4.
        if ((c == '[' || c == '{') && abiertos_ + ++profundidad > kProfundidadJson)
            fallar();
        if ((c == ']' || c == '}') && --profundidad == 0)
            return;
    }
    fallar();
}

LectorJson::Contenedor LectorJson::entrar()
{
    saltarBlancos();
    const char c = actual();
    if (c != '[' && c != '{')
        fallar();
    ++pos_;
    // siguiente takes this back at the closing bracket, so a container must be read until
    // siguiente returns false; leaving early would make later values seem deeper than they are.
    ++abiertos_;
    return {c == '[' ? ']' : '}'};
}

bool LectorJson::siguiente(Contenedor &c)
{
    saltarBlancos();
    if (actual() == c.cierre) {
        ++pos_;
        --abiertos_;
        return false;
    }
    // Only the comma is consumed. After a trailing one this returns true, and reading the next
    // value or key then fails on the bracket.
    if (!c.primero)
        esperar(',');
    c.primero = false;
    return true;
}

std::string_view LectorJson::clave()
{
    const std::string_view k = texto();
    saltarBlancos();
    esperar(':');
    return k;
}

// Refuses what the value readers leave behind, such as the 2 in "[1] 2".
void LectorJson::terminar()
{
    saltarBlancos();
    if (pos_ != texto_.size())
        fallar();
}
