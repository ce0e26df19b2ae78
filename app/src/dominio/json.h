#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>
#include <stdexcept>

// Ordered so that documents keep the key order they are written in.
using Json = nlohmann::ordered_json;

// A document that cannot be read as a storyboard: wrong types or a missing id.
class ErrorLectura : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Typed access to the keys of a document object. "Missing" means absent or null;
// a present value of the wrong type raises ErrorLectura.
namespace lectura {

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

inline std::string aUtf8(const QString &texto) { return texto.toStdString(); }
Json aJsonOpcional(const std::optional<QString> &texto);
