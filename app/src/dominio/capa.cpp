/*
 * Makes changed copies of a layer and carries it to and from JSON. Reading fills absent fields
 * with defaults, shortens the text and clamps its size, while writing refuses a measure that is
 * not finite. The tail is left to ColaBocadillo, whose keys sit among the layer's own in the same
 * object.
 */
#include "dominio/capa.h"

#include "escritor_json.h"
#include "json_lectura.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <stdexcept>

CapaPtr Capa::copia(const Cambios &c) const
{
    // Starting from a full copy carries over what the changes do not cover, such as tipo and ruta.
    // An absent rutaCabeza keeps the present one, so a copy can replace it but not remove it.
    auto nueva = std::make_shared<Capa>(*this);
    nueva->id = c.id.value_or(id);
    nueva->rutaCabeza = c.rutaCabeza ? c.rutaCabeza : rutaCabeza;
    nueva->x = c.x.value_or(x);
    nueva->y = c.y.value_or(y);
    nueva->ancho = c.ancho.value_or(ancho);
    nueva->alto = c.alto.value_or(alto);
    nueva->rotacion = c.rotacion.value_or(rotacion);
    nueva->voltear = c.voltear.value_or(voltear);
    nueva->z = c.z.value_or(z);
    nueva->texto = c.texto.value_or(texto);
    nueva->colorTexto = c.colorTexto.value_or(colorTexto);
    nueva->tamTexto = c.tamTexto.value_or(tamTexto);
    nueva->cola = c.cola.value_or(cola);
    return nueva;
}

// Height over width, 0.4 / 0.25 = 1.6 for instance. A zero width gives infinity or NaN, and that
// or a ratio not above zero becomes 1, so altoConAncho() never multiplies by it.
double Capa::proporcion(double alto, double ancho)
{
    const double p = alto / ancho;
    return std::isfinite(p) && p > 0 ? p : 1.0;
}

double Capa::altoConAncho(double nuevoAncho) const
{
    return nuevoAncho * proporcion(alto, ancho);
}

QString Capa::nuevoId(const QString &prefijo)
{
    // The counter tells apart ids made within the same microsecond; it starts again at 0 in each
    // run, where the clock part makes the difference.
    static std::atomic<unsigned long long> contador{0};
    const unsigned long long n = contador.fetch_add(1);
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return prefijo + u'-' + QString::number(micros) + u'-' + QString::number(n);
}

bool Capa::finita() const
{
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(ancho) && std::isfinite(alto)
        && std::isfinite(rotacion) && std::isfinite(z) && std::isfinite(tamTexto) && cola.finita();
}

QString Capa::textoAcotado(const QString &texto)
{
    if (texto.size() <= kMaximoTexto)
        return texto;
    // If the last unit kept is the first half of a surrogate pair, it is dropped as well, leaving
    // one unit less rather than a broken character.
    const qsizetype largo = texto.at(kMaximoTexto - 1).isHighSurrogate() ? kMaximoTexto - 1 : kMaximoTexto;
    return texto.left(largo);
}

void Capa::escribir(EscritorJson &e) const
{
    // Checked before the object is opened, so a refused layer adds nothing to the text and the
    // error can name it.
    if (!finita())
        throw std::domain_error("No se puede guardar la capa " + aUtf8(id) + ": una medida no es un número finito");
    e.abrirObjeto();
    e.clave("id").texto(id);
    e.clave("tipo").texto(nombreTipoCapa(tipo));
    e.clave("ruta").texto(ruta);
    e.clave("activoId").texto(activoId);
    e.clave("rutaCabeza").texto(rutaCabeza);
    e.clave("x").real(x);
    e.clave("y").real(y);
    e.clave("ancho").real(ancho);
    e.clave("alto").real(alto);
    e.clave("rotacion").real(rotacion);
    e.clave("voltear").booleano(voltear);
    e.clave("z").real(z);
    e.clave("texto").texto(texto);
    e.clave("colorTexto").entero(colorTexto);
    e.clave("tamTexto").real(tamTexto);
    e.clave("nombre").texto(nombre);
    cola.escribir(e);
    e.cerrarObjeto();
}

CapaPtr Capa::fromJson(const ObjetoJson &objeto, bool *recortada)
{
    namespace l = lectura;
    const Json &m = objeto.valor;
    auto capa = std::make_shared<Capa>();
    capa->id = l::textoObligatorio(m, "id");
    capa->tipo = tipoCapaDesde(l::texto(m, "tipo", QStringLiteral("objeto")));
    capa->ruta = l::texto(m, "ruta");
    capa->activoId = l::textoOpcional(m, "activoId");
    capa->rutaCabeza = l::textoOpcional(m, "rutaCabeza");
    capa->x = l::real(m, "x", 0.5);
    capa->y = l::real(m, "y", 0.6);
    capa->ancho = l::real(m, "ancho", 0.25);
    capa->alto = l::real(m, "alto", 0.4);
    capa->rotacion = l::real(m, "rotacion", 0);
    capa->voltear = l::booleano(m, "voltear", false);
    capa->z = l::real(m, "z", 1);
    const QString texto = l::texto(m, "texto");
    capa->texto = textoAcotado(texto);
    // Written as true or false whenever the pointer is given; comparing sizes is enough because
    // textoAcotado() only ever shortens.
    if (recortada)
        *recortada = capa->texto.size() != texto.size();
    capa->colorTexto = static_cast<quint32>(l::entero(m, "colorTexto", kColorTextoPorDefecto));
    capa->tamTexto = std::clamp(l::real(m, "tamTexto", 20), kTamTextoMinimo, kTamTextoMaximo);
    capa->nombre = l::texto(m, "nombre");
    capa->cola = ColaBocadillo::fromJson(objeto);
    return capa;
}
