/*
 * Builds changed copies of a document: each edit takes a const document or layer and returns a new
 * one, so the old one can stay on an undo stack. Layer edits copy the panel's list of pointers,
 * swap or add an entry and pass it through conCapas(), which leaves the other layers shared. A
 * null document means that there is nothing to change, and callers must test for it before
 * recording a step. Panel indices are read with at(), which throws when they are out of range.
 * Positions are layer centres in fractions of the panel.
 */
#include "estado/ediciones.h"

#include "datos/imagenes_usuario.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace ediciones {

namespace {

// Limits for the centre of a moved or duplicated layer. Newly added art may go right to the edges,
// 0 and 1.
constexpr double kMargenMin = 0.02;
constexpr double kMargenMax = 0.98;
constexpr double kAnchoMin = 0.04;
// Above 1, so a layer can be made wider than its panel.
constexpr double kAnchoMax = 1.6;
constexpr double kDesplazamientoCopia = 0.06;
// The cascade of art added without a drop point: 16 steps of 0.05 span the
// band, so a whole turn visits 16 different spots before one comes round again.
constexpr double kPasoCascada = 0.05;
constexpr double kCascadaMin = 0.1;
constexpr double kCascadaMax = 0.9;
constexpr int kPasosCascada = 16;
// Where a character's crown is, as a fraction of its box's height from the top.
constexpr double kCoronaCabeza = 0.12;

struct Molde
{
    TipoCapa tipo = TipoCapa::objeto;
    const char *prefijo = "obj";
    double ancho = 0.22;
    double y = 0.62;
};

// Library text becomes a balloon, not a plain text layer. Any type without a case here gets the
// defaults of Molde, an object.
Molde moldeDe(const QString &tipoActivo)
{
    if (tipoActivo == QLatin1String("personaje"))
        return {TipoCapa::personaje, "per", 0.26, 0.62};
    if (tipoActivo == QLatin1String("texto"))
        return {TipoCapa::bocadillo, "txt", 0.62, 0.24};
    return {};
}

double enMargen(double v)
{
    return std::clamp(v, kMargenMin, kMargenMax);
}

// `pasos` cascade steps on from v, wrapped into the cascade's band.
double enCascada(double v, int pasos)
{
    // The band is 0.8 wide. From 0.62, six steps give 0.52 + 0.30 = 0.82 past the lower end, which
    // wraps to 0.02 and lands on 0.12.
    const double ancho = kCascadaMax - kCascadaMin;
    return kCascadaMin + std::fmod(v - kCascadaMin + pasos * kPasoCascada, ancho);
}

bool ocupado(const Panel &panel, QPointF lugar)
{
    // Closer than half a step on both axes would read as the same spot.
    return std::ranges::any_of(panel.capas, [&](const CapaPtr &c) {
        return std::abs(c->x - lugar.x()) < kPasoCascada / 2 && std::abs(c->y - lugar.y()) < kPasoCascada / 2;
    });
}

GuionPtr conCapas(const Guion &guion, std::size_t panel, std::vector<CapaPtr> capas)
{
    return guion.conPanel(panel, guion.paneles.at(panel)->copia({.capas = std::move(capas)}));
}

GuionPtr conCapaEncima(const Guion &guion, std::size_t panel, CapaPtr capa)
{
    std::vector<CapaPtr> capas = guion.paneles.at(panel)->capas;
    capas.push_back(std::move(capa));
    return conCapas(guion, panel, std::move(capas));
}

// Height over width of a new layer's box, in fractions of the panel. Drawn
// art needs its own proportions on screen, where a fraction of the width is
// formaPanel times a fraction of the height; a balloon is a frame for text and
// keeps the proportions of its fractions.
double proporcionCaja(const Molde &molde, const Activo &activo, double formaPanel)
{
    const double arte = Capa::proporcion(activo.alto, activo.ancho);
    if (molde.tipo == TipoCapa::bocadillo)
        return arte;
    // With an art ratio of 1 and a panel 1.5 times as wide as high, a character 0.26 wide gets a
    // height of 0.39. A shape that is zero, negative or not finite is ignored, and the art ratio
    // is used as it is.
    return std::isfinite(formaPanel) && formaPanel > 0 ? arte * formaPanel : arte;
}

CapaPtr capaDeActivo(const Activo &activo, const Panel &destino, const CabezasPorGrupo &cabezas, Colocacion donde)
{
    const Molde molde = moldeDe(activo.tipo);
    auto capa = std::make_shared<Capa>();
    capa->id = Capa::nuevoId(QString::fromLatin1(molde.prefijo));
    capa->tipo = molde.tipo;
    capa->ruta = activo.ruta;
    capa->activoId = activo.id;
    // A new character starts with the neutral head of its group.
    if (molde.tipo == TipoCapa::personaje)
        capa->rutaCabeza = cabeza(cabezas, activo.grupo.value_or(QString()), QStringLiteral("neutral"));
    // One given coordinate is enough to count as a drop point, and the missing one takes its
    // default. The search for a free spot runs just when neither is given, so art dropped on
    // purpose may cover another layer.
    const QPointF lugar = donde.fx || donde.fy ? QPointF(donde.fx.value_or(0.5), donde.fy.value_or(molde.y))
                                               : lugarLibre(destino, QPointF(0.5, molde.y));
    capa->x = std::clamp(lugar.x(), 0.0, 1.0);
    capa->y = std::clamp(lugar.y(), 0.0, 1.0);
    capa->ancho = molde.ancho;
    capa->alto = molde.ancho * proporcionCaja(molde, activo, donde.formaPanel);
    // One above the highest layer, so new art lands in front. topeZ() gives 0 for an empty panel,
    // and the first layer gets 1.
    capa->z = topeZ(destino) + 1;
    if (molde.tipo == TipoCapa::bocadillo)
        capa->texto = textoBocadilloNuevo();
    capa->nombre = activo.nombre;
    return capa;
}

} // namespace

QString textoBocadilloNuevo()
{
    return QStringLiteral("Escribe aquí");
}

// Null both for no id and for an id that the panel does not have, so a selection left over from
// another panel is harmless to look up.
CapaPtr capaEn(const Panel &panel, const std::optional<QString> &id)
{
    if (!id)
        return nullptr;
    const auto it = std::ranges::find_if(panel.capas, [&](const CapaPtr &c) { return c->id == *id; });
    return it == panel.capas.end() ? nullptr : *it;
}

// Tries the wanted spot as it is, then moves both axes on together by one step at a time. With a
// layer already at (0.5, 0.62), the next one goes to (0.55, 0.67).
QPointF lugarLibre(const Panel &panel, QPointF deseado)
{
    for (int paso = 0; paso < kPasosCascada; ++paso) {
        const QPointF lugar = paso == 0 ? deseado : QPointF(enCascada(deseado.x(), paso), enCascada(deseado.y(), paso));
        if (!ocupado(panel, lugar))
            return lugar;
    }
    // A panel full of pieces: the spot itself, as good as any other.
    return deseado;
}

double topeZ(const Panel &panel)
{
    if (panel.capas.empty())
        return 0;
    return std::ranges::max(panel.capas, {}, &Capa::z)->z;
}

// Takes the group from the folders of the layer's path: "arte/personajes/ana/base.png" gives
// "ana". Without a "personajes" folder it is the file's parent folder, provided the path has three
// parts or more; "base.png" alone gives an empty group.
QString grupoDe(const Capa &capa)
{
    const QStringList partes = capa.ruta.split(QLatin1Char('/'));
    const qsizetype personajes = partes.indexOf(QStringLiteral("personajes"));
    // At least a group and a file must follow the folder; otherwise the file name would be taken
    // for the group.
    if (personajes >= 0 && partes.size() - personajes - 1 >= 2)
        return partes[personajes + 1];
    if (partes.size() >= 3)
        return partes[partes.size() - 2];
    return {};
}

QStringList expresionesDe(const Capa &capa, const CabezasPorGrupo &cabezas)
{
    const QString grupo = grupoDe(capa);
    QStringList nombres;
    const auto it = std::ranges::find(cabezas, grupo, &CabezasPorGrupo::value_type::first);
    if (it != cabezas.end()) {
        for (const auto &[expresion, ruta] : it->second)
            nombres.append(expresion);
    }
    // Sorted by name, so the order does not depend on how the library lists the heads.
    std::ranges::sort(nombres);
    return nombres;
}

// Applies `cambio` to one layer. Returns null if the layer is missing or the result holds a number
// that is not finite, so a bad value never reaches the document.
GuionPtr cambiarCapa(const Guion &guion, std::size_t panel, const QString &id, const CambioCapa &cambio)
{
    const Panel &original = *guion.paneles.at(panel);
    if (!capaEn(original, id))
        return nullptr;
    std::vector<CapaPtr> capas = original.capas;
    for (CapaPtr &capa : capas) {
        if (capa->id != id)
            continue;
        // The slot gets a new pointer; the layer that the old document points to is not written.
        capa = cambio(*capa);
        if (!capa->finita())
            return nullptr;
    }
    return conCapas(guion, panel, std::move(capas));
}

GuionPtr cambiarPanel(const Guion &guion, std::size_t panel, const Panel::Cambios &cambios)
{
    return guion.conPanel(panel, guion.paneles.at(panel)->copia(cambios));
}

GuionPtr cambiarDuracion(const Guion &guion, std::size_t panel, double segundos)
{
    const Panel &original = *guion.paneles.at(panel);
    // Compares with the bounded duration: a request beyond the limit, on a panel already at that
    // limit, is no change and gives null.
    if (original.duracion == Panel::duracionAcotada(segundos))
        return nullptr;
    return cambiarPanel(guion, panel, {.duracion = segundos});
}

// Decides whether art becomes the background. A scene does in any case; a user's picture does when
// asked for, or when the panel has neither background nor layers. Other types become layers even
// if `pedido` is set.
bool alFondo(const Activo &activo, const Panel &panel, bool pedido)
{
    if (activo.tipo == QLatin1String("escena"))
        return true;
    return activo.tipo == ImagenUsuario::kTipo && (pedido || (panel.fondoRuta.isEmpty() && panel.capas.empty()));
}

ConCapaNueva anadirActivo(const Guion &guion, std::size_t panel, const Activo &activo, const CabezasPorGrupo &cabezas,
                          Colocacion donde)
{
    // No id is returned with a background, which tells the caller that there is no new layer to
    // select.
    if (alFondo(activo, *guion.paneles.at(panel), donde.fondo))
        return {cambiarPanel(guion, panel, {.fondoRuta = activo.ruta, .fondoActivoId = activo.id})};
    CapaPtr capa = capaDeActivo(activo, *guion.paneles.at(panel), cabezas, donde);
    // Copied before the layer is moved into the document.
    QString id = capa->id;
    return {conCapaEncima(guion, panel, std::move(capa)), std::move(id)};
}

GuionPtr eliminarCapa(const Guion &guion, std::size_t panel, const QString &id)
{
    std::vector<CapaPtr> capas = guion.paneles.at(panel)->capas;
    std::erase_if(capas, [&](const CapaPtr &c) { return c->id == id; });
    return conCapas(guion, panel, std::move(capas));
}

// The copy is shifted by 0.06 on both axes to show beside its original, and goes in front of all
// layers. Near the edge the shift shrinks: from 0.95 it stops at 0.98. A missing layer gives an
// empty result.
ConCapaNueva duplicarCapa(const Guion &guion, std::size_t panel, const QString &id)
{
    const Panel &original = *guion.paneles.at(panel);
    const CapaPtr capa = capaEn(original, id);
    if (!capa)
        return {};
    CapaPtr copia = capa->copia({
        .id = Capa::nuevoId(QStringLiteral("cap")),
        .x = enMargen(capa->x + kDesplazamientoCopia),
        .y = enMargen(capa->y + kDesplazamientoCopia),
        .z = topeZ(original) + 1,
    });
    QString idCopia = copia->id;
    return {conCapaEncima(guion, panel, std::move(copia)), std::move(idCopia)};
}

// With z values 1, 2 and 5, a layer sent to the front gets 6 and one sent to the back gets 0.
// Going below zero is fine, since z is just compared.
GuionPtr ordenarZ(const Guion &guion, std::size_t panel, const QString &id, bool alFrente)
{
    const Panel &original = *guion.paneles.at(panel);
    if (!capaEn(original, id))
        return nullptr;
    // Both ends are taken before the move; no other layer is renumbered.
    const double z = alFrente ? topeZ(original) + 1 : std::ranges::min(original.capas, {}, &Capa::z)->z - 1;
    return cambiarCapa(guion, panel, id, [z](const Capa &c) { return c.copia({.z = z}); });
}

CapaPtr moverCapa(const Capa &capa, double dx, double dy)
{
    return capa.copia({.x = enMargen(capa.x + dx), .y = enMargen(capa.y + dy)});
}

CapaPtr escalarCapa(const Capa &capa, double factor)
{
    // The height follows from the width after clamping, not from the factor, so the layer keeps
    // its proportions at the limits. A width of 0.5 scaled by 4 stops at 1.6.
    const double ancho = std::clamp(factor * capa.ancho, kAnchoMin, kAnchoMax);
    return capa.copia({.ancho = ancho, .alto = capa.altoConAncho(ancho)});
}

CapaPtr conCola(const Capa &capa, const ColaBocadillo &cola)
{
    ColaBocadillo dentro = cola;
    dentro.x = std::clamp(cola.x, 0.0, 1.0);
    dentro.y = std::clamp(cola.y, 0.0, 1.0);
    return capa.copia({.cola = dentro});
}

std::vector<CapaPtr> destinosCola(const Panel &panel)
{
    std::vector<CapaPtr> personajes;
    std::ranges::copy_if(panel.capas, std::back_inserter(personajes),
                         [](const CapaPtr &c) { return c->tipo == TipoCapa::personaje; });
    return personajes;
}

// Steps a balloon's tail through the characters of the panel in list order, then to no tail, then
// to a default one. With characters A and B, a tail fixed in the drawing goes to A, then B, then
// none.
ColaBocadillo siguienteCola(const Panel &panel, const ColaBocadillo &actual)
{
    using Tipo = ColaBocadillo::Tipo;
    const std::vector<CapaPtr> personajes = destinosCola(panel);
    if (actual.tipo == Tipo::ninguna)
        return {};
    if (actual.tipo == Tipo::capa) {
        const auto it = std::ranges::find(personajes, actual.capaId, &Capa::id);
        if (it != personajes.end())
            return std::next(it) == personajes.end() ? ColaBocadillo::sinCola()
                                                     : ColaBocadillo::haciaCapa((*std::next(it))->id);
    }
    // A tail at a point, or at a layer that is no longer among the characters, starts again at the
    // first character.
    return personajes.empty() ? ColaBocadillo::sinCola() : ColaBocadillo::haciaCapa(personajes.front()->id);
}

CapaPtr capaDeCola(const Panel &panel, const Capa &bocadillo)
{
    if (bocadillo.cola.tipo != ColaBocadillo::Tipo::capa)
        return nullptr;
    const CapaPtr capa = capaEn(panel, bocadillo.cola.capaId);
    // A balloon that names itself as target counts as having none.
    return capa && capa->id != bocadillo.id ? capa : nullptr;
}

// Where the tail ends, in fractions of the panel, or nothing when the tail is part of the drawing,
// absent or without a valid target.
std::optional<QPointF> puntaCola(const Panel &panel, const Capa &bocadillo)
{
    const ColaBocadillo &cola = bocadillo.cola;
    if (cola.tipo == ColaBocadillo::Tipo::punto) {
        // Written as comparisons that must hold, so NaN also fails and gives no point.
        const bool dentro = cola.x >= 0 && cola.x <= 1 && cola.y >= 0 && cola.y <= 1;
        return dentro ? std::optional(QPointF(cola.x, cola.y)) : std::nullopt;
    }
    const CapaPtr personaje = capaDeCola(panel, bocadillo);
    // The layer's y is its centre and the crown lies 0.12 of the height below the top, so the tip
    // goes up by 0.38 of the height. At y 0.62 with height 0.5 that is 0.62 - 0.19 = 0.43.
    if (!personaje)
        return std::nullopt;
    // Every character of the library has its head in the top part of its
    // art; the tip stops at its crown rather than over its face.
    return QPointF(personaje->x, personaje->y - personaje->alto * (0.5 - kCoronaCabeza));
}

GuionPtr cambiarDistribucion(const Guion &guion, int filas, int columnas)
{
    // A board without panels leaves nothing to select, and one beyond the
    // largest side could not be read back from the store.
    const auto valido = [](int lado) { return lado >= 1 && lado <= Guion::kMaximoLado; };
    if (!valido(filas) || !valido(columnas))
        throw std::invalid_argument(
            QStringLiteral("Distribución no válida: %1 x %2").arg(filas).arg(columnas).toStdString());
    return guion.conDistribucion(filas, columnas);
}

// The old content takes the id of the current document, so saving it updates that document instead
// of the one the version came from.
GuionPtr restaurar(const Guion &actual, const Guion &version)
{
    return conPaneles(version.copia({.id = actual.id}));
}

GuionPtr conPaneles(GuionPtr guion)
{
    // Only a stored document with 0 rows or columns has no panels.
    if (guion->paneles.empty())
        guion = guion->conDistribucion(std::max(1, guion->filas), std::max(1, guion->columnas));
    return guion;
}

} // namespace ediciones
