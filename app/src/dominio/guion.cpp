/*
 * Creates, changes, saves, loads and compares storyboards. Changes yield a new Guion through
 * copia(), sharing the panels that stay the same and leaving the original as it was. Loading goes
 * from text to a parsed tree to panels, and ends by matching the panel list to filas times
 * columnas.
 */
#include "dominio/guion.h"

#include "escritor_json.h"
#include "json_lectura.h"

#include <algorithm>

QString Guion::tituloPorDefecto()
{
    return QStringLiteral("Guion sin título");
}

GuionPtr Guion::nuevo(std::optional<QString> titulo)
{
    Guion base;
    base.id = Capa::nuevoId(QStringLiteral("guion"));
    base.titulo = titulo.value_or(tituloPorDefecto());
    return base.conDistribucion(2, 3);
}

GuionPtr Guion::copia(Cambios c) const
{
    // Begins from a fresh Guion, not a copy of this one, so recortado is not carried over;
    // fromJson() sets it again after a repair.
    auto nuevo = std::make_shared<Guion>();
    nuevo->id = c.id.value_or(id);
    nuevo->titulo = c.titulo.value_or(titulo);
    nuevo->sinopsis = c.sinopsis.value_or(sinopsis);
    nuevo->filas = c.filas.value_or(filas);
    nuevo->columnas = c.columnas.value_or(columnas);
    nuevo->paneles = c.paneles ? std::move(*c.paneles) : paneles;
    return nuevo;
}

GuionPtr Guion::conDistribucion(int nuevasFilas, int nuevasColumnas) const
{
    const std::size_t n = std::size_t(std::max(0, nuevasFilas)) * std::size_t(std::max(0, nuevasColumnas));
    std::vector<PanelPtr> lista;
    lista.reserve(n);
    // Panels keep their place in the flat list, not their row and column. From 2 by 3 to 2 by 2
    // the last two are dropped; to 3 by 3 the six stay and three empty ones follow.
    for (std::size_t i = 0; i < n; ++i)
        lista.push_back(i < paneles.size() ? paneles[i] : Panel::vacio());
    return copia({.filas = nuevasFilas, .columnas = nuevasColumnas, .paneles = std::move(lista)});
}

GuionPtr Guion::conPanel(std::size_t indice, PanelPtr panel) const
{
    std::vector<PanelPtr> lista = paneles;
    // at() throws std::out_of_range for an index past the end; only the local list has been
    // touched by then.
    lista.at(indice) = std::move(panel);
    return copia({.paneles = std::move(lista)});
}

std::string Guion::aTexto() const
{
    // About what a layer takes, so the text grows in place.
    constexpr std::size_t kBytesPorCapa = 320;
    // Each panel counts as one more piece, for its own keys: 6 panels with 10 layers reserve 16 *
    // 320 = 5120 bytes. A low estimate only costs a resize.
    std::size_t piezas = paneles.size();
    for (const PanelPtr &panel : paneles)
        piezas += panel->capas.size();
    EscritorJson e(kBytesPorCapa * piezas);
    e.abrirObjeto();
    e.clave("id").texto(id);
    e.clave("titulo").texto(titulo);
    e.clave("sinopsis").texto(sinopsis);
    e.clave("filas").entero(filas);
    e.clave("columnas").entero(columnas);
    e.clave("paneles").abrirArreglo();
    for (const PanelPtr &panel : paneles)
        panel->escribir(e);
    e.cerrarArreglo();
    e.cerrarObjeto();
    return std::move(e).resultado();
}

namespace {

int lado(const Json &m, const char *clave, int siFalta)
{
    const long long v = lectura::entero(m, clave, siFalta);
    // Compared as long long, before narrowing, so a huge number cannot wrap into the accepted
    // range.
    if (v < 0 || v > Guion::kMaximoLado)
        throw ErrorLectura(std::string("Documento no válido: \"") + clave + "\" fuera de rango");
    return int(v);
}

} // namespace

GuionPtr Guion::fromJson(const ObjetoJson &objeto)
{
    namespace l = lectura;
    const Json &m = objeto.valor;
    auto guion = std::make_shared<Guion>();
    const Json &paneles = l::arregloDeObjetos(m, "paneles");
    guion->paneles.reserve(paneles.size());
    for (const Json &panel : paneles) {
        bool recortado = false;
        guion->paneles.push_back(Panel::fromJson({panel}, &recortado));
        guion->recortado = guion->recortado || recortado;
    }
    guion->filas = lado(m, "filas", 2);
    guion->columnas = lado(m, "columnas", 3);
    std::optional<QString> id = l::textoOpcional(m, "id");
    // A document without an id gets a new one each time it is read.
    guion->id = id ? *id : Capa::nuevoId(QStringLiteral("guion"));
    guion->titulo = l::texto(m, "titulo", tituloPorDefecto());
    guion->sinopsis = l::texto(m, "sinopsis");
    // A list that does not fit the grid is repaired, not refused: 2 by 3 with 4 panels gains two
    // empty ones, and panels beyond the grid are dropped.
    if (std::size_t(guion->filas) * std::size_t(guion->columnas) == guion->paneles.size())
        return guion;
    auto reparado = std::make_shared<Guion>(*guion->conDistribucion(guion->filas, guion->columnas));
    reparado->recortado = guion->recortado;
    return reparado;
}

GuionPtr Guion::fromTexto(const std::string &texto)
{
    // Nesting is measured on the raw text, before any tree is built from it.
    if (!lectura::anidamientoAdmitido(texto))
        throw ErrorLectura("Documento no válido: anidado a más de " + std::to_string(kProfundidadJson) + " niveles");
    Json documento;
    try {
        documento = Json::parse(texto);
    } catch (const Json::parse_error &) {
        throw ErrorLectura("Documento no válido: no es JSON");
    } catch (const Json::out_of_range &) {
        // The parser's own text for a number beyond a double is English and technical.
        throw ErrorLectura("Documento no válido: un número está fuera de rango");
    }
    // Valid JSON such as [] or 3 parses well and is turned away here.
    if (!documento.is_object())
        throw ErrorLectura("Documento no válido: se esperaba un objeto");
    return fromJson({documento});
}

bool Guion::operator==(const Guion &o) const
{
    // recortado takes no part, so a storyboard whose text was cut on reading equals one that holds
    // the same cut text.
    return id == o.id && titulo == o.titulo && sinopsis == o.sinopsis && filas == o.filas && columnas == o.columnas
        && std::ranges::equal(paneles, o.paneles, mismoValor<Panel>);
}
