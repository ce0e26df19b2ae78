#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>
#include <stdexcept>
#include <string_view>

// Ordered so that documents keep the key order they are written in.
using Json = nlohmann::ordered_json;

// A document that cannot be read as a storyboard: wrong types or a missing id.
class ErrorLectura : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How deep arrays and objects may nest in a catalog or a document; no file the
// program writes comes near it. Readers refuse anything deeper before any
// recursive code (nlohmann's copy, dump or comparison) can meet it.
inline constexpr int kProfundidadJson = 64;

// Typed access to the keys of a document object. "Missing" means absent or null;
// a present value of the wrong type raises ErrorLectura.
namespace lectura {

// Whether the arrays and objects of a JSON text nest at most kProfundidadJson
// deep; one pass over the bytes, before the text is parsed. Brackets inside
// strings do not count; a malformed text passes and fails in the parser.
bool anidamientoAdmitido(std::string_view texto);

const Json *valor(const Json &objeto, const char *clave);
QString texto(const Json &objeto, const char *clave, const QString &siFalta = {});
std::optional<QString> textoOpcional(const Json &objeto, const char *clave);
double real(const Json &objeto, const char *clave, double siFalta);
// Integers accept any number and keep its integer part, truncated toward zero.
long long entero(const Json &objeto, const char *clave, long long siFalta);
bool booleano(const Json &objeto, const char *clave, bool siFalta);
// An array whose elements must all be objects; an empty array when missing.
const Json &arregloDeObjetos(const Json &objeto, const char *clave);
// The text with which a read fails for a key that must be present.
QString textoObligatorio(const Json &objeto, const char *clave);

} // namespace lectura

inline std::string aUtf8(const QString &texto)
{
    return texto.toStdString();
}
