/*
 * Measures how deep raw JSON text nests and reads typed values out of parsed objects. The typed
 * readers all reach their key through valor, which turns absent and null into one null pointer;
 * each then gives its default or an empty result, or throws ErrorLectura. A present value of the
 * wrong type throws through fallar, which names the key.
 */
#include "json_lectura.h"

#include <cmath>
#include <limits>

namespace lectura {
namespace {

[[noreturn]] void fallar(const char *clave, const char *esperado)
{
    throw ErrorLectura(std::string("Documento no válido: \"") + clave + "\" debe ser " + esperado);
}

} // namespace

// Comparing single bytes works on UTF-8 text, because the bytes of a multibyte character are all
// 0x80 or above and never equal a quote, backslash or bracket.
bool anidamientoAdmitido(std::string_view texto)
{
    int nivel = 0;
    bool enCadena = false;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (enCadena) {
            if (c == '\\')
                ++i; // the escaped byte cannot end the string
            else if (c == '"')
                enCadena = false;
        } else if (c == '"') {
            enCadena = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64, the 64th open level passes and the 65th ends the scan.
            if (++nivel > kProfundidadJson)
                return false;
        } else if (c == ']' || c == '}') {
            --nivel;
        }
    }
    return true;
}

const Json *valor(const Json &objeto, const char *clave)
{
    if (!objeto.is_object())
        throw ErrorLectura("Documento no válido: se esperaba un objeto");
    auto it = objeto.find(clave);
    if (it == objeto.end() || it->is_null())
        return nullptr;
    // Points into objeto, so it is valid only while that object lives unchanged.
    return &*it;
}

QString texto(const Json &objeto, const char *clave, const QString &siFalta)
{
    return textoOpcional(objeto, clave).value_or(siFalta);
}

std::optional<QString> textoOpcional(const Json &objeto, const char *clave)
{
    const Json *v = valor(objeto, clave);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        fallar(clave, "un texto");
    return QString::fromStdString(v->get_ref<const std::string &>());
}

double real(const Json &objeto, const char *clave, double siFalta)
{
    const Json *v = valor(objeto, clave);
    if (!v)
        return siFalta;
    if (!v->is_number())
        fallar(clave, "un número");
    return v->get<double>();
}

long long entero(const Json &objeto, const char *clave, long long siFalta)
{
    const Json *v = valor(objeto, clave);
    if (!v)
        return siFalta;
    // Integers skip the double below, which cannot hold every integer above 2^53.
    if (v->is_number_integer())
        return v->get<long long>();
    if (!v->is_number())
        fallar(clave, "un número");
    const double d = std::trunc(v->get<double>());
    // Casting an out-of-range double is undefined; the limit of 2^62 keeps the cast within long
    // long. 2.9 gives 2 and -2.9 gives -2.
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<long long>::max() / 2))
        fallar(clave, "un número entero representable");
    return static_cast<long long>(d);
}

bool booleano(const Json &objeto, const char *clave, bool siFalta)
{
    const Json *v = valor(objeto, clave);
    if (!v)
        return siFalta;
    if (!v->is_boolean())
        fallar(clave, "verdadero o falso");
    return v->get<bool>();
}

const Json &arregloDeObjetos(const Json &objeto, const char *clave)
{
    // Static, because the function returns a reference that must outlive the call.
    static const Json vacio = Json::array();
    const Json *v = valor(objeto, clave);
    if (!v)
        return vacio;
    if (!v->is_array())
        fallar(clave, "una lista");
    for (const Json &elemento : *v) {
        if (!elemento.is_object())
            fallar(clave, "una lista de objetos");
    }
    return *v;
}

QString textoObligatorio(const Json &objeto, const char *clave)
{
    std::optional<QString> t = textoOpcional(objeto, clave);
    if (!t)
        throw ErrorLectura(std::string("Documento no válido: falta \"") + clave + "\"");
    return *t;
}

} // namespace lectura
