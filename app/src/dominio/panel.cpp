/*
 * Creates, copies, stores and reads back a panel. A change goes through copia, which builds a new
 * panel and shares the untouched layers with the old one. Durations from copia and from fromJson
 * both pass through duracionAcotada, and fromJson reads back the keys that escribir writes.
 */
#include "dominio/panel.h"

#include "escritor_json.h"
#include "json_lectura.h"

#include <algorithm>
#include <cmath>

PanelPtr Panel::copia(Cambios c) const
{
    auto nuevo = std::make_shared<Panel>();
    nuevo->id = id;
    nuevo->fondoRuta = c.fondoRuta.value_or(fondoRuta);
    // An absent change keeps the old id, so copia cannot clear it, and a new fondoRuta alone
    // leaves the previous id in place.
    nuevo->fondoActivoId = c.fondoActivoId ? c.fondoActivoId : fondoActivoId;
    nuevo->capas = c.capas ? std::move(*c.capas) : capas;
    nuevo->nota = c.nota.value_or(nota);
    nuevo->duracion = c.duracion ? std::optional(duracionAcotada(*c.duracion)) : duracion;
    return nuevo;
}

double Panel::duracionAcotada(double segundos)
{
    // The finite test comes first because clamp would let NaN through. 0.1 becomes 0.5, 45 becomes
    // 20, and infinity becomes 2 rather than 20.
    return std::isfinite(segundos) ? std::clamp(segundos, kDuracionMinima, kDuracionMaxima) : kDuracionPorDefecto;
}

PanelPtr Panel::vacio()
{
    auto panel = std::make_shared<Panel>();
    panel->id = Capa::nuevoId(QStringLiteral("pnl"));
    return panel;
}

void Panel::escribir(EscritorJson &e) const
{
    e.abrirObjeto();
    e.clave("id").texto(id);
    e.clave("fondoRuta").texto(fondoRuta);
    e.clave("fondoActivoId").texto(fondoActivoId);
    e.clave("capas").abrirArreglo();
    for (const CapaPtr &capa : capas)
        capa->escribir(e);
    e.cerrarArreglo();
    e.clave("nota").texto(nota);
    if (duracion)
        e.clave("duracion").real(*duracion);
    e.cerrarObjeto();
}

PanelPtr Panel::fromJson(const ObjetoJson &objeto, bool *recortado)
{
    namespace l = lectura;
    const Json &m = objeto.valor;
    auto panel = std::make_shared<Panel>();
    panel->id = l::textoObligatorio(m, "id");
    panel->fondoRuta = l::texto(m, "fondoRuta");
    panel->fondoActivoId = l::textoOpcional(m, "fondoActivoId");
    const Json &capas = l::arregloDeObjetos(m, "capas");
    // For 250 stored layers, leidas is 200 and cortado starts out true.
    const std::size_t leidas = std::min(capas.size(), kMaximoCapas);
    bool cortado = leidas < capas.size();
    panel->capas.reserve(leidas);
    for (std::size_t i = 0; i < leidas; ++i) {
        bool textoCortado = false;
        panel->capas.push_back(Capa::fromJson({capas[i]}, &textoCortado));
        cortado = cortado || textoCortado;
    }
    // Written on success even when nothing was cut, so the caller's earlier value is replaced.
    if (recortado)
        *recortado = cortado;
    panel->nota = l::texto(m, "nota");
    // A duration only paces the playback: one that is no number reads as
    // unset rather than costing the user the whole storyboard.
    if (const Json *d = l::valor(m, "duracion"); d && d->is_number())
        panel->duracion = duracionAcotada(d->get<double>());
    return panel;
}

bool Panel::operator==(const Panel &o) const
{
    // Layers are compared by content and in list order, so the same layers in another order make a
    // different panel.
    return id == o.id && fondoRuta == o.fondoRuta && fondoActivoId == o.fondoActivoId && nota == o.nota
        && duracion == o.duracion && std::ranges::equal(capas, o.capas, mismoValor<Capa>);
}
