/*
 * Builds a six-panel sample storyboard from whatever art the catalogue holds. guionDeEjemplo
 * fetches the assets through BaseDatos and passes them to componerEjemplo, which does no database
 * work: it picks a cast, a speech bubble and props once, then gives each panel a background and
 * its layers. A missing piece never stops the composition, since the pickers fall back to another
 * asset or return none, and Capas skips an empty piece. The result is only returned, not saved.
 */
#include "datos/ejemplo.h"

#include "datos/base_datos.h"

#include <QCoroFuture>

#include <array>
#include <cmath>

namespace {

using ActivoOpt = std::optional<Activo>;

struct TextosPanel
{
    const char *nota;
    const char *bocadillo;
};

// The index of an entry is also its case in componerEjemplo's switch, and the number of entries
// has to match the rows times columns set there, now 2 x 3. A seventh text would need both a case
// and a larger board.
const std::array<TextosPanel, 6> kTextos{{
    {"Plano general, día. El patio huele a lluvia y alguien menciona el cristal.",
     "Dicen que el cristal oscuro se esconde en el bosque."},
    {"Plano medio. Valeria señala el bosque: hay que decidirse.", "Pues vamos. Yo sigo las luces."},
    {"Plano detalle del libro de la abuela. La página marcada explica la luz.",
     "Aquí está: «solo brilla para quien escucha»."},
    {"Plano general del bosque. Las luces no son luciérnagas.", "¡Mira! No son luciérnagas..."},
    {"Plano medio corto. Mateo encuentra el cristal entre las raíces.", "Lo tengo. Pesa más de lo que parece."},
    {"Plano general de vuelta en el patio: ahora todos escuchan la historia.",
     "Y esa noche, el patio entero escuchó la leyenda."},
}};

QString u8(const char *texto)
{
    return QString::fromUtf8(texto);
}

ActivoOpt persona(const std::vector<Activo> &personajes, const QString &grupo, const QString &pose)
{
    // The dash belongs to the suffix so that pose "05" accepts "nina-05" but not "nina-105".
    const QString sufijo = u'-' + pose;
    const Activo *primero = nullptr;
    for (const Activo &a : personajes) {
        if (a.grupo != grupo)
            continue;
        if (a.id.endsWith(sufijo))
            return a;
        // Kept in case no id has the pose: the group's first asset in list order is used instead.
        if (!primero)
            primero = &a;
    }
    return primero ? ActivoOpt(*primero) : std::nullopt;
}

ActivoOpt objeto(const std::vector<Activo> &objetos, const QString &palabra)
{
    for (const Activo &a : objetos) {
        // Only the name is lowered, so palabra must come in lower case, and an id matches only as
        // written.
        if (a.id.contains(palabra) || a.nombre.toLower().contains(palabra))
            return a;
    }
    return std::nullopt;
}

ActivoOpt primerBocadillo(const std::vector<Activo> &bocadillos, const QString &palabra)
{
    for (const Activo &a : bocadillos) {
        if (a.id.contains(palabra))
            return a;
    }
    // With no match any bubble will do, so the first one is taken; the result is empty only when
    // there are no bubbles.
    return bocadillos.empty() ? std::nullopt : ActivoOpt(bocadillos.front());
}

// Words go in order of preference: every scene is tried with the first word before the second is
// considered. Without a match the panel number picks the scene, so with 4 scenes panel 5 gets
// index 1. The pointer refers into escenas and lasts only as long as that vector stays unchanged.
const Activo *fondo(const std::vector<Activo> &escenas, std::initializer_list<const char *> palabras, std::size_t i)
{
    for (const char *palabra : palabras) {
        const QString p = QString::fromLatin1(palabra);
        for (const Activo &a : escenas) {
            if (a.nombre.toLower().contains(p))
                return &a;
        }
    }
    return escenas.empty() ? nullptr : &escenas[i % escenas.size()];
}

// The layers of one panel, with its stacking counter.
class Capas
{
public:
    Capas(const CabezasPorGrupo &cabezas, const TextosPanel &textos)
        : cabezas_(cabezas)
        , textos_(textos)
    {
    }

    void personaje(const ActivoOpt &pieza, double x, double y, double w, bool voltear = false)
    {
        if (!pieza)
            return;
        auto c = base(*pieza, QStringLiteral("per"), TipoCapa::personaje);
        c->rutaCabeza = cabeza(cabezas_, pieza->grupo.value_or(QString()), QStringLiteral("neutral"));
        c->x = x;
        c->y = y;
        c->ancho = w;
        // The height follows the picture's proportion: one of 400 x 200 gives 2, so a layer 0.30
        // wide is 0.15 high. Without a usable proportion the width is divided by 1.5, giving 0.20.
        const double proporcion = pieza->alto == 0 ? 0 : pieza->ancho / pieza->alto;
        // alto 0 is the Part's case; a zero width would give an infinite height, which JSON cannot hold.
        c->alto = proporcion > 0 && std::isfinite(proporcion) ? w / proporcion : w / 1.5;
        c->voltear = voltear;
        anadir(std::move(c));
    }

    void prop(const ActivoOpt &pieza, double x, double y, double w, double factorAlto)
    {
        if (!pieza)
            return;
        auto c = base(*pieza, QStringLiteral("obj"), TipoCapa::objeto);
        c->x = x;
        c->y = y;
        c->ancho = w;
        c->alto = altoRelativo(*pieza, factorAlto);
        anadir(std::move(c));
    }

    void bocadillo(const ActivoOpt &pieza)
    {
        if (!pieza)
            return;
        auto c = base(*pieza, QStringLiteral("txt"), TipoCapa::bocadillo);
        c->x = 0.5;
        c->y = 0.22;
        c->ancho = 0.56;
        c->alto = altoRelativo(*pieza, 0.62);
        c->texto = u8(textos_.bocadillo);
        // Replaces the 20 that base() sets for every layer.
        c->tamTexto = 17;
        anadir(std::move(c));
    }

    std::vector<CapaPtr> lista;

private:
    static double altoRelativo(const Activo &pieza, double factor)
    {
        // The factor is separate from the layer's width: a piece of 200 x 100 with factor 0.62
        // gets a height of 0.31. A width of 0 counts as 1 to avoid dividing by zero.
        return pieza.alto / (pieza.ancho == 0 ? 1.0 : pieza.ancho) * factor;
    }

    std::shared_ptr<Capa> base(const Activo &pieza, const QString &prefijo, TipoCapa tipo)
    {
        auto c = std::make_shared<Capa>();
        c->id = Capa::nuevoId(prefijo);
        c->tipo = tipo;
        c->ruta = pieza.ruta;
        c->activoId = pieza.id;
        c->rotacion = 0;
        c->voltear = false;
        c->texto = QString();
        c->colorTexto = kColorTextoPorDefecto;
        c->tamTexto = 20;
        c->nombre = pieza.nombre;
        return c;
    }

    void anadir(std::shared_ptr<Capa> c)
    {
        // Call order is stacking order: the first layer added gets 1, the next 2. A skipped piece
        // uses up no number.
        c->z = z_++;
        lista.push_back(std::move(c));
    }

    // Both are references, so the heads and texts must outlive this object; componerEjemplo
    // creates one per panel from data that lasts longer.
    const CabezasPorGrupo &cabezas_;
    const TextosPanel &textos_;
    double z_ = 1;
};

} // namespace

GuionPtr componerEjemplo(const ArteEjemplo &arte)
{
    if (arte.escenas.empty() && arte.personajes.empty())
        return nullptr;

    const std::vector<Activo> &pj = arte.personajes;
    ActivoOpt a = persona(pj, QStringLiteral("nina"), QStringLiteral("05"));
    if (!a && !pj.empty())
        a = pj[0];
    ActivoOpt b = persona(pj, QStringLiteral("nino"), QStringLiteral("01"));
    // Needs a second character; with just one in the catalogue b may stay empty and its panels
    // show a alone.
    if (!b && pj.size() >= 2)
        b = pj[1];
    ActivoOpt c = persona(pj, QStringLiteral("abuela"), QStringLiteral("07"));
    // Unlike a and b, there is no fallback to just any character: without either group the book's
    // panel has no person.
    if (!c)
        c = persona(pj, QStringLiteral("maestra"), QStringLiteral("01"));
    const ActivoOpt bocadillo = primerBocadillo(arte.bocadillos, QStringLiteral("redondo"));
    const ActivoOpt libro = objeto(arte.objetos, QStringLiteral("libro"));
    const ActivoOpt arbol = objeto(arte.objetos, QStringLiteral("arbol"));

    const GuionPtr guion = Guion::nuevo(u8("La leyenda del cristal oscuro"));

    std::vector<PanelPtr> paneles;
    for (std::size_t i = 0; i < kTextos.size(); ++i) {
        const Activo *escena = nullptr;
        Capas capas(arte.cabezas, kTextos[i]);
        switch (i) {
        case 0:
        case 1:
        case 3:
            escena = fondo(arte.escenas, {i == 3 ? "bosque" : "patio"}, i);
            // The first panel places a at 0.32; the second and fourth shift it to 0.36. The true
            // passed for b flips it.
            capas.personaje(a, i == 0 ? 0.32 : 0.32 + 0.04, 0.68, 0.30);
            capas.personaje(b, 0.67, 0.68, 0.29, true);
            break;
        case 2:
            escena = fondo(arte.escenas, {"sala", "biblioteca"}, i);
            // Added before the character so that it gets the lower z.
            capas.prop(libro, 0.58, 0.6, 0.3, 0.34);
            capas.personaje(c, 0.3, 0.68, 0.31);
            break;
        case 4:
            escena = fondo(arte.escenas, {"bosque"}, i);
            capas.prop(arbol, 0.22, 0.62, 0.42, 0.42);
            capas.personaje(a, 0.32, 0.68, 0.30);
            capas.personaje(b, 0.67, 0.68, 0.29, true);
            break;
        case 5:
            escena = fondo(arte.escenas, {"patio"}, i);
            capas.personaje(a, 0.33, 0.68, 0.3);
            capas.personaje(b, 0.66, 0.68, 0.29, true);
            break;
        }
        // Comes after the switch so that the bubble gets the highest z of its panel.
        capas.bocadillo(bocadillo);

        auto panel = std::make_shared<Panel>();
        panel->id = Capa::nuevoId(QStringLiteral("pnl"));
        panel->fondoRuta = escena ? escena->ruta : QString();
        if (escena)
            panel->fondoActivoId = escena->id;
        panel->capas = std::move(capas.lista);
        panel->nota = u8(kTextos[i].nota);
        paneles.push_back(std::move(panel));
    }
    return guion->copia({.filas = 2, .columnas = 3, .paneles = std::move(paneles)});
}

QCoro::Task<GuionPtr> guionDeEjemplo(BaseDatos &db)
{
    ArteEjemplo arte;
    arte.escenas = co_await db.activos(QStringLiteral("escena"), {}, 40);
    arte.personajes = co_await db.activos(QStringLiteral("personaje"), {}, 300);
    arte.bocadillos = co_await db.activos(QStringLiteral("texto"), {}, 20);
    arte.objetos = co_await db.activos(QStringLiteral("objeto"), {}, 60);
    // The same condition as in componerEjemplo, checked here to spare the query for heads when
    // there is nothing to compose.
    if (arte.escenas.empty() && arte.personajes.empty())
        co_return GuionPtr();
    arte.cabezas = co_await db.cabezasPorGrupo();
    co_return componerEjemplo(arte);
}
