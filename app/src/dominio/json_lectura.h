#pragma once

#include "dominio/json.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

// Ordered so that documents keep the key order they are written in.
using Json = nlohmann::ordered_json;

struct ObjetoJson
{
    const Json &valor;
};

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
