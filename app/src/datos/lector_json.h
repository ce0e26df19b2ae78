#pragma once

#include "datos/arena_texto.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The text is not JSON: the reader stops at the first fault.
class ErrorJson : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads UTF-8 JSON text one value at a time, so a catalog turns into rows
// without a document tree in between. It accepts exactly what
// nlohmann::json::parse accepts (a UTF-8 byte order mark, no comments, valid
// UTF-8 in strings, finite numbers) and throws ErrorJson on anything else.
// Strings come back as views into the text, or into the arena when escapes
// had to be decoded; both outlive the reader. Nothing recurses, so any depth
// can be read past; valor tells the caller when a value nests deeper than
// kProfundidadJson, counted from the top of the text.
class LectorJson
{
public:
    enum class Tipo { nulo, booleano, numero, texto, arreglo, objeto };

    // An array or object being read; see siguiente.
    struct Contenedor
    {
        char cierre;
        bool primero = true;
    };

    LectorJson(std::string_view texto, ArenaTexto &arena);

    // The kind of the next value, which stays unread.
    Tipo tipo();
    std::string_view texto();
    double numero();
    // Reads any value, checking it whole; its JSON text as written, or none
    // when it nests too deep for a document tree to hold it safely.
    std::optional<std::string_view> valor();

    // Steps over the next value checking only its shape: strings closed and
    // brackets counted, not the scalars nor the UTF-8 inside strings. For
    // readers that only count or pass values, several times faster than
    // valor; a value nested deeper than kProfundidadJson is a fault too.
    void saltar();

    // Reads the '[' or '{' of the next value.
    Contenedor entrar();
    // Reads up to the next element of c: false once c is closed.
    bool siguiente(Contenedor &c);
    // Inside an object, after siguiente: the element's key and its ':'.
    std::string_view clave();

    // Only white space may be left.
    void terminar();

private:
    [[noreturn]] void fallar() const;
    void saltarBlancos()
    {
        while (pos_ < texto_.size()
               && (texto_[pos_] == ' ' || texto_[pos_] == '\n' || texto_[pos_] == '\r' || texto_[pos_] == '\t'))
            ++pos_;
    }
    // The byte at the cursor; NUL past the end, which no rule accepts there.
    char actual() const { return pos_ < texto_.size() ? texto_[pos_] : '\0'; }
    void esperar(char c);
    void palabra(std::string_view p);
    void escalar(Tipo t);
    std::size_t largoUtf8() const;
    std::string_view textoEscapado(std::size_t inicio);
    void escape();
    void saltarTexto();
    unsigned hex4();

    std::string_view texto_;
    std::size_t pos_ = 0;
    ArenaTexto &arena_;
    std::string decodificado_;
    std::vector<Contenedor> pila_;
    // Arrays and objects entered and not yet closed.
    int abiertos_ = 0;
};
