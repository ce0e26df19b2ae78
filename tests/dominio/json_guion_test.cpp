/*
 * Checks how a storyboard is written as JSON by aTexto and read back by fromTexto. The writing
 * tests take nlohmann as the reference: parsing the text and dumping it again must give the same
 * bytes. The reading tests feed texts and sort the outcomes: absent optional values take defaults,
 * some numbers are truncated or clamped, text and layers beyond their limits are cut and flagged,
 * and broken documents throw ErrorLectura. guionCompleto supplies the filled layer that several
 * tests alter.
 */
#include "dominio/guion.h"

#include "anidado.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <random>

namespace {

using Json = nlohmann::ordered_json;

GuionPtr leer(const char *texto)
{
    return Guion::fromTexto(texto);
}

// Fills the first panel and its only layer with values away from the defaults, so a field lost on
// the way shows up; rutaCabeza and colorTexto keep theirs. One third has no short decimal form,
// and the text holds accents, a line break and quotes that need escaping. The other five panels
// stay empty and without a duration.
GuionPtr guionCompleto()
{
    auto capa = std::make_shared<Capa>();
    capa->id = QStringLiteral("txt-1-0");
    capa->tipo = TipoCapa::bocadillo;
    capa->ruta = QStringLiteral("assets/globos/redondo.svg");
    capa->activoId = QStringLiteral("globo-redondo");
    capa->x = 0.1;
    capa->y = 1.0 / 3.0;
    capa->ancho = 0.56;
    capa->alto = 0.3472;
    capa->rotacion = -12.5;
    capa->voltear = true;
    capa->z = 4;
    capa->texto = QStringLiteral("¡Mira! «Luces»\n\"dobles\"");
    capa->tamTexto = 17;
    capa->nombre = QStringLiteral("Globo redondo");
    const GuionPtr g = Guion::nuevo(QStringLiteral("La leyenda"));
    const PanelPtr p = g->paneles[0]->copia({.fondoRuta = QStringLiteral("assets/escenas/patio.svg"),
                                             .fondoActivoId = QStringLiteral("esc-patio"),
                                             .capas = std::vector<CapaPtr>{capa},
                                             .nota = QStringLiteral("Plano general, día."),
                                             .duracion = 3.5});
    return g->conPanel(0, p)->copia({.sinopsis = QStringLiteral("Niños y un cristal")});
}

} // namespace

TEST(JsonGuionTest, EscribeClavesEnOrdenCompactoYRealesConPunto)
{
    const GuionPtr g = Guion::nuevo(QStringLiteral("T"))->conDistribucion(1, 1);
    auto capa = std::make_shared<Capa>();
    capa->id = QStringLiteral("obj-1");
    capa->x = 1;
    const GuionPtr h = g->conPanel(0, g->paneles[0]->copia({.capas = std::vector<CapaPtr>{capa}}));
    const std::string texto = h->aTexto();
    // The ids are generated, so they are taken from the value; everything else is fixed.
    const std::string esperado = "{\"id\":\"" + h->id.toStdString()
        + "\",\"titulo\":\"T\",\"sinopsis\":\"\",\"filas\":1,\"columnas\":1,\"paneles\":[{\"id\":\""
        + h->paneles[0]->id.toStdString()
        + "\",\"fondoRuta\":\"\",\"fondoActivoId\":null,\"capas\":[{\"id\":\"obj-1\",\"tipo\":\"objeto\","
          "\"ruta\":\"\",\"activoId\":null,\"rutaCabeza\":null,\"x\":1.0,\"y\":0.6,\"ancho\":0.25,\"alto\":0.4,"
          "\"rotacion\":0.0,\"voltear\":false,\"z\":1.0,\"texto\":\"\",\"colorTexto\":4279244060,"
          "\"tamTexto\":20.0,\"nombre\":\"\"}],\"nota\":\"\"}]}";
    EXPECT_EQ(texto, esperado);
}

TEST(JsonGuionTest, TextosYRealesSalenComoLosEscribeLaBibliotecaJson)
{
    // Stored bytes must not depend on which writer made them: nlohmann's own
    // dump of the parsed text is the reference, for every escape and number form.
    QString controles;
    for (char16_t c = 0; c < 0x20; ++c)
        controles += QChar(c);
    // One text has every control character below 0x20, one has a quote and a backslash that need
    // escapes beside a slash and 0x7f that do not, and one has a character outside the basic
    // plane, two units in UTF-16 and four bytes in UTF-8.
    const QString textos[] = {controles, QStringLiteral("\"\\/\x7f"), QStringLiteral("ñ€𝄞 «»"), QString()};
    // The list holds both zeros, values around the points where the library changes between plain
    // and exponent form, large whole numbers, and the extremes of the range.
    const double reales[] = {0.0,
                             -0.0,
                             0.1,
                             1.0 / 3.0,
                             -12.5,
                             1e-5,
                             1e-4,
                             123456789.125,
                             1e15,
                             1e16,
                             1e21,
                             100.0,
                             -7.0,
                             999999999999999.0,
                             4503599627370497.0,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::min()};
    std::vector<CapaPtr> capas;
    for (const double v : reales) {
        auto capa = std::make_shared<Capa>();
        capa->id = QStringLiteral("c-%1").arg(capas.size());
        // Each number goes into three fields and the texts rotate, so 18 layers cover both lists.
        capa->x = capa->rotacion = capa->z = v;
        capa->texto = textos[capas.size() % std::size(textos)];
        capa->colorTexto = capas.empty() ? 0 : 0xFFFFFFFFu;
        capas.push_back(capa);
    }
    const GuionPtr base = Guion::nuevo(textos[0])->conDistribucion(1, 1);
    const GuionPtr g =
        base->conPanel(0, base->paneles[0]->copia({.capas = capas, .nota = textos[1]}))->copia({.sinopsis = textos[2]});

    const std::string texto = g->aTexto();
    // ordered_json keeps the keys as they were read; with the kind that sorts them the dump could
    // not match.
    EXPECT_EQ(texto, Json::parse(texto).dump());
    const GuionPtr leido = Guion::fromTexto(texto);
    EXPECT_EQ(*leido, *g);
    // Equality cannot see a lost sign, since -0.0 == 0.0; layer 1 holds the -0.0.
    EXPECT_TRUE(std::signbit(leido->paneles[0]->capas[1]->x));

    // Half a surrogate pair is no character: Qt's encoder decides what stands for it.
    const QString roto = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    const std::string conRoto = Guion::nuevo(roto)->aTexto();
    EXPECT_NE(conRoto.find("\"titulo\":\"" + roto.toStdString() + "\""), std::string::npos);
    EXPECT_EQ(conRoto, Json::parse(conRoto).dump());
}

// Doubles of every kind: any bit pattern, short decimals as a user or a
// rounding leaves them (the shortest digits and the writer's differ for about
// one in a hundred), whole numbers around the switch to exponents, and powers
// of ten with their neighbours.
std::vector<double> realesDeMuestra()
{
    // The fixed seed gives the same numbers in every run, so a failure can be repeated.
    std::mt19937_64 azar(20260101);
    std::vector<double> reales;
    for (int i = 0; i < 20000; ++i) {
        const double v = std::bit_cast<double>(azar());
        if (std::isfinite(v))
            reales.push_back(v);
        // The remainder binds tighter than the shift, so a number below 10^16 loses up to 49 bits,
        // which gives decimals of many lengths; the exponent runs from -25 to 24.
        const std::string decimal =
            std::to_string(azar() % 10000000000000000u >> (azar() % 50)) + 'e' + std::to_string(int(azar() % 50) - 25);
        double d = 0;
        std::from_chars(decimal.data(), decimal.data() + decimal.size(), d);
        reales.push_back(i % 2 ? d : -d);
        // Shifting by 0 to 63 bits spreads the whole numbers from small to very large.
        reales.push_back(double(azar() >> (azar() % 64)));
    }
    // Near the ends the power leaves the range: 10^-325 becomes 0, and so do its neighbours here,
    // while at 1e308 the doubled value is infinite but only gives nextafter a direction, so the
    // result stays finite.
    for (int e = -325; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        reales.insert(reales.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p)});
    }
    return reales;
}

TEST(JsonGuionTest, CualquierRealSaleComoLoEscribeLaBibliotecaJson)
{
    const std::vector<double> reales = realesDeMuestra();
    std::vector<CapaPtr> capas;
    // Seven numbers fill the seven measures of a layer; up to six left at the end are not used.
    for (std::size_t i = 0; i + 7 <= reales.size(); i += 7) {
        auto capa = std::make_shared<Capa>();
        capa->id = QStringLiteral("c");
        capa->x = reales[i];
        capa->y = reales[i + 1];
        capa->ancho = reales[i + 2];
        capa->alto = reales[i + 3];
        capa->rotacion = reales[i + 4];
        capa->z = reales[i + 5];
        capa->tamTexto = reales[i + 6];
        capas.push_back(capa);
    }
    const GuionPtr base = Guion::nuevo()->conDistribucion(1, 1);
    // Only the texts are compared: the reader clamps tamTexto, so these values would not all come
    // back.
    const std::string texto = base->conPanel(0, base->paneles[0]->copia({.capas = capas}))->aTexto();
    EXPECT_EQ(texto, Json::parse(texto).dump());
}

TEST(JsonGuionTest, IdaYVueltaDaElMismoValor)
{
    const GuionPtr g = guionCompleto();
    const GuionPtr leido = Guion::fromTexto(g->aTexto());
    EXPECT_EQ(*leido, *g);
    // This field was left out of guionCompleto, so it is the default 0xFF10151C in decimal.
    EXPECT_EQ(leido->paneles[0]->capas[0]->colorTexto, 4279244060u);
    EXPECT_EQ(leido->aTexto(), g->aTexto());
}

TEST(JsonGuionTest, LaDuracionSeEscribeSoloCuandoEstaPuestaTrasLaNota)
{
    const GuionPtr g = guionCompleto();
    const std::string texto = g->aTexto();
    EXPECT_NE(texto.find("\"nota\":\"Plano general, día.\",\"duracion\":3.5}"), std::string::npos);
    EXPECT_EQ(texto, Json::parse(texto).dump());
    EXPECT_EQ(texto.find("duracion"), texto.rfind("duracion")) << "only the panel that has one";
}

TEST(JsonGuionTest, DuracionesGuardadasSeLeenAcotadasOComoSiFaltaran)
{
    // A value of another type counts as missing, and a number is clamped to between 0.5 and 20.
    // The last one is 2^64 - 1, the largest the parser holds as an integer, so it does not arrive
    // as a real. Whatever the duration, nota must come through intact.
    const struct
    {
        const char *valor;
        std::optional<double> leida;
    } casos[] = {
        {"null", std::nullopt},
        {"\"dos\"", std::nullopt},
        {"true", std::nullopt},
        {"[1]", std::nullopt},
        {"{}", std::nullopt},
        {"-3", 0.5},
        {"0", 0.5},
        {"0.2", 0.5},
        {"7.5", 7.5},
        {"4", 4.0},
        {"20.0", 20.0},
        {"1e300", 20.0},
        {"18446744073709551615", 20.0},
    };
    for (const auto &caso : casos) {
        const std::string texto =
            std::string(R"({"filas":1,"columnas":1,"paneles":[{"id":"p","nota":"n","duracion":)") + caso.valor + "}]}";
        const GuionPtr g = leer(texto.c_str());
        const Panel &p = *g->paneles[0];
        EXPECT_EQ(p.duracion, caso.leida) << caso.valor;
        EXPECT_EQ(p.nota, QStringLiteral("n")) << caso.valor;
        EXPECT_EQ(p.segundos(), caso.leida.value_or(2.0)) << caso.valor;
    }
    EXPECT_EQ(leer(R"({"filas":1,"columnas":1,"paneles":[{"id":"p"}]})")->paneles[0]->segundos(), 2.0);
}

TEST(JsonGuionTest, ObjetoVacioDaUnGuionNuevo)
{
    // With no sides and no panels given, the default 2 by 3 is filled with six new panels, and the
    // id is made anew.
    const GuionPtr g = leer("{}");
    EXPECT_TRUE(g->id.startsWith(QStringLiteral("guion-")));
    EXPECT_EQ(g->titulo, QStringLiteral("Guion sin título"));
    EXPECT_EQ(g->sinopsis, QString());
    EXPECT_EQ(g->filas, 2);
    EXPECT_EQ(g->columnas, 3);
    EXPECT_EQ(g->paneles.size(), 6u);
}

TEST(JsonGuionTest, ValoresPorDefectoDeCapaYPanel)
{
    const GuionPtr g = leer(R"({"filas":1,"columnas":1,"paneles":[{"id":"p","capas":[{"id":"c","tipo":null}]}]})");
    const Panel &p = *g->paneles[0];
    EXPECT_EQ(p.fondoRuta, QString());
    EXPECT_FALSE(p.fondoActivoId);
    EXPECT_EQ(p.nota, QString());
    const Capa &c = *p.capas[0];
    // Only the id is set, so this compares the reader's defaults with the struct's own; the plain
    // numbers after it would catch both changing together.
    const Capa esperada{.id = QStringLiteral("c")};
    EXPECT_EQ(c, esperada);
    EXPECT_EQ(c.x, 0.5);
    EXPECT_EQ(c.y, 0.6);
    EXPECT_EQ(c.tamTexto, 20.0);
    EXPECT_EQ(c.colorTexto, 0xFF10151Cu);
}

TEST(JsonGuionTest, ReparaLaCantidadDePaneles)
{
    const char *cuatro = R"({"filas":2,"columnas":3,"paneles":[{"id":"a"},{"id":"b"},{"id":"c"},{"id":"d"}]})";
    const GuionPtr g = leer(cuatro);
    ASSERT_EQ(g->paneles.size(), 6u);
    EXPECT_EQ(g->paneles[3]->id, QStringLiteral("d"));
    EXPECT_TRUE(g->paneles[4]->id.startsWith(QStringLiteral("pnl-")));

    const char *ocho = R"({"filas":2,"columnas":3,"paneles":[{"id":"a"},{"id":"b"},{"id":"c"},{"id":"d"},
        {"id":"e"},{"id":"f"},{"id":"g"},{"id":"h"}]})";
    // Eight panels for six places: the first six stay, and g and h are dropped.
    const GuionPtr h = leer(ocho);
    ASSERT_EQ(h->paneles.size(), 6u);
    EXPECT_EQ(h->paneles[5]->id, QStringLiteral("f"));
}

TEST(JsonGuionTest, NumerosSeLeenComoPideCadaCampo)
{
    // Sides are truncated toward zero, so 2.9 gives 2 and -0.5 gives 0, which leaves a grid with
    // no panels.
    const GuionPtr g = leer(R"({"filas":2.9,"columnas":-0.5,"paneles":[]})");
    EXPECT_EQ(g->filas, 2);
    EXPECT_EQ(g->columnas, 0);
    EXPECT_TRUE(g->paneles.empty());

    // An integer is taken for a real, the colour drops its fraction (4294901760 is 0xFFFF0000),
    // and a type in other capitals falls back instead of failing.
    const GuionPtr h = leer(R"({"filas":1,"columnas":1,"paneles":[{"id":"p","capas":[
        {"id":"c","x":1,"colorTexto":4294901760.7,"tipo":"Personaje"}]}]})");
    const Capa &c = *h->paneles[0]->capas[0];
    EXPECT_EQ(c.x, 1.0);
    EXPECT_EQ(c.colorTexto, 0xFFFF0000u);
    EXPECT_EQ(c.tipo, TipoCapa::objeto);
}

TEST(JsonGuionTest, LadosHastaElMaximoSeLeenYMasAllaEsUnErrorDeLectura)
{
    const std::string maximo = std::to_string(Guion::kMaximoLado);
    const std::string pasado = std::to_string(Guion::kMaximoLado + 1);
    // No panels are given, so the count proves that the whole square was filled in.
    EXPECT_EQ(Guion::fromTexto(R"({"filas":)" + maximo + R"(,"columnas":)" + maximo + "}")->paneles.size(),
              std::size_t(Guion::kMaximoLado * Guion::kMaximoLado));
    for (const std::string &texto : {R"({"filas":)" + pasado + "}", R"({"filas":1,"columnas":)" + pasado + "}"})
        EXPECT_THROW(Guion::fromTexto(texto), ErrorLectura) << texto;
}

TEST(JsonGuionTest, DocumentosRotosFallanConErrorDeLectura)
{
    // The first two lack an id; others have wrong types, an x beyond the range of a double, sides
    // that are too large, or a bad layer after a good one, and the last are not an object or not
    // JSON. Each must end in the same exception, whether the parsing or the conversion fails.
    const char *casos[] = {
        R"({"paneles":[{"capas":[]}]})",
        R"({"paneles":[{"id":"p","capas":[{"tipo":"objeto"}]}]})",
        R"({"paneles":[{"id":"p","capas":[{"id":"c","x":"0.5"}]}]})",
        R"({"paneles":[{"id":"p","capas":[{"id":"c","voltear":1}]}]})",
        R"({"paneles":[7]})",
        R"({"paneles":{"id":"p"}})",
        R"({"titulo":3})",
        R"({"filas":"2"})",
        R"({"filas":1e300})",
        R"({"paneles":[{"id":"p","capas":[{"id":"c","x":1e999}]}]})",
        R"({"filas":100000,"columnas":100000})",
        R"({"paneles":[{"id":"p","capas":[{"id":"c"},"capa"]}]})",
        R"([1,2,3])",
        R"(no es json)",
        R"({"titulo":"a")",
    };
    for (const char *texto : casos)
        EXPECT_THROW(leer(texto), ErrorLectura) << texto;
}

TEST(JsonGuionTest, AnidamientoHastaElLimiteSeLeeYMasAllaEsUnErrorDeLectura)
{
    // The document object is the first level; arrays and objects count alike.
    const auto documento = [](int niveles, bool objetos) {
        // The document is one level, so the value gets the other niveles - 1. It hangs from a key
        // that is no part of a storyboard, and its depth counts all the same.
        const std::string valor = objetos ? anidado(niveles - 1, "0", R"({"a":)", "}") : anidado(niveles - 1);
        return std::string(R"({"titulo":"t","extra":)") + valor + "}";
    };
    for (bool objetos : {false, true}) {
        EXPECT_EQ(Guion::fromTexto(documento(kProfundidadJson, objetos))->titulo, QStringLiteral("t"));
        // The second depth is far beyond the limit and must raise the same error, not exhaust the
        // stack.
        for (int niveles : {kProfundidadJson + 1, 100000})
            EXPECT_THROW(Guion::fromTexto(documento(niveles, objetos)), ErrorLectura) << niveles;
    }
}

// A tail written by this build reads back as it was; the keys appear only for
// a tail other than the art's, after every key an older build knows.
TEST(JsonGuionTest, LaColaDeUnBocadilloVaYVuelveYSoloSeEscribeCuandoHayUna)
{
    // The closing brace is part of each search, so no other key may follow: the default tail adds
    // nothing, and each other kind writes only its own keys.
    const struct
    {
        ColaBocadillo cola;
        const char *claves;
    } casos[] = {
        {ColaBocadillo{}, R"("nombre":"Globo redondo"})"},
        {ColaBocadillo::haciaPunto(0.25, 1.0), R"("nombre":"Globo redondo","colaX":0.25,"colaY":1.0})"},
        {ColaBocadillo::haciaCapa(QStringLiteral("per-1")), R"("nombre":"Globo redondo","colaCapa":"per-1"})"},
        {ColaBocadillo::sinCola(), R"("nombre":"Globo redondo","sinCola":true})"},
    };
    const GuionPtr g = guionCompleto();
    for (const auto &caso : casos) {
        const Capa &original = *g->paneles[0]->capas[0];
        const PanelPtr panel =
            g->paneles[0]->copia({.capas = std::vector<CapaPtr>{original.copia({.cola = caso.cola})}});
        const std::string texto = g->conPanel(0, panel)->aTexto();
        EXPECT_NE(texto.find(caso.claves), std::string::npos) << texto;
        EXPECT_EQ(texto, Json::parse(texto).dump());
        EXPECT_EQ(Guion::fromTexto(texto)->paneles[0]->capas[0]->cola, caso.cola) << caso.claves;
    }
}

TEST(JsonGuionTest, UnaColaQueFaltaEsNulaOSeSaleDelPanelSeLeeSinFallar)
{
    // A point needs both coordinates and is clamped to the panel, so -4 and 1e300 give 0 and 1.
    // When several kinds are present, sinCola set to true wins over colaCapa, and colaCapa over
    // the point.
    const struct
    {
        const char *claves;
        ColaBocadillo esperada;
    } casos[] = {
        {"", ColaBocadillo{}},
        {R"(,"colaX":null,"colaY":null,"colaCapa":null,"sinCola":null)", ColaBocadillo{}},
        {R"(,"colaX":0.3)", ColaBocadillo{}},
        {R"(,"colaX":-4,"colaY":1e300)", ColaBocadillo::haciaPunto(0, 1)},
        {R"(,"colaX":0.3,"colaY":0.9,"colaCapa":"per-2")", ColaBocadillo::haciaCapa(QStringLiteral("per-2"))},
        {R"(,"sinCola":false,"colaCapa":"per-2")", ColaBocadillo::haciaCapa(QStringLiteral("per-2"))},
        {R"(,"sinCola":true,"colaCapa":"per-2")", ColaBocadillo::sinCola()},
    };
    for (const auto &caso : casos) {
        const std::string texto =
            std::string(R"({"filas":1,"columnas":1,"paneles":[{"id":"p","capas":[{"id":"c")") + caso.claves + "}]}]}";
        EXPECT_EQ(leer(texto.c_str())->paneles[0]->capas[0]->cola, caso.esperada) << caso.claves;
    }
    // Leniency ends at the type: a coordinate written as text is still an error.
    EXPECT_THROW(leer(R"({"paneles":[{"id":"p","capas":[{"id":"c","colaX":"0.5","colaY":0.5}]}]})"), ErrorLectura);
}

TEST(JsonGuionTest, UnaMedidaNoFinitaNoSeEscribe)
{
    // JSON has no such numbers: the writer would put null, which reads back as another value.
    constexpr double inf = std::numeric_limits<double>::infinity();
    const GuionPtr g = guionCompleto();
    const Capa &capa = *g->paneles[0]->capas[0];
    // One field changes at a time, so each is proved to be checked. The copies accept the value;
    // it is aTexto that throws, for a coordinate of the tail as well.
    for (const Capa::Cambios &cambio :
         {Capa::Cambios{.x = std::nan("")}, Capa::Cambios{.alto = inf}, Capa::Cambios{.rotacion = -inf},
          Capa::Cambios{.z = inf}, Capa::Cambios{.tamTexto = std::nan("")},
          Capa::Cambios{.cola = ColaBocadillo::haciaPunto(inf, 0.5)}}) {
        const PanelPtr panel = g->paneles[0]->copia({.capas = std::vector<CapaPtr>{capa.copia(cambio)}});
        EXPECT_THROW(g->conPanel(0, panel)->aTexto(), std::domain_error);
    }
}

// A stored document beyond what the editor can lay out in time opens within
// its bounds and says it was cut; one within them reads unchanged.
TEST(JsonGuionTest, LoQuePasaDeLosLimitesSeDejaFueraYSeAvisa)
{
    // The emoji takes two UTF-16 units, and the bound falls between them.
    const QString largo = QString(Capa::kMaximoTexto - 1, u'a') + QStringLiteral("😀") + QStringLiteral("resto");
    const auto guionCon = [](std::vector<CapaPtr> capas) {
        const GuionPtr g = Guion::nuevo()->conDistribucion(1, 1);
        return g->conPanel(0, g->paneles[0]->copia({.capas = std::move(capas)}));
    };
    const auto capa = [](QString texto, double tam) {
        auto c = std::make_shared<Capa>();
        c->id = Capa::nuevoId(QStringLiteral("txt"));
        c->texto = std::move(texto);
        c->tamTexto = tam;
        return CapaPtr(c);
    };

    // A text of exactly kMaximoTexto units is still whole and raises no flag.
    const GuionPtr dentro = Guion::fromTexto(guionCon({capa(QString(Capa::kMaximoTexto, u'b'), 60)})->aTexto());
    EXPECT_FALSE(dentro->recortado);
    EXPECT_EQ(dentro->paneles[0]->capas[0]->texto.size(), Capa::kMaximoTexto);

    const GuionPtr texto = Guion::fromTexto(guionCon({capa(largo, 20)})->aTexto());
    EXPECT_TRUE(texto->recortado);
    EXPECT_EQ(texto->paneles[0]->capas[0]->texto, QString(Capa::kMaximoTexto - 1, u'a'))
        << "an emoji at the bound is left out whole, not halved";

    std::vector<CapaPtr> muchas;
    // Each layer carries its place as text, so the last one kept shows that the five extra ones
    // were cut from the end.
    for (std::size_t i = 0; i < Panel::kMaximoCapas + 5; ++i)
        muchas.push_back(capa(QString::number(i), 20));
    const GuionPtr capas = Guion::fromTexto(guionCon(muchas)->aTexto());
    EXPECT_TRUE(capas->recortado);
    ASSERT_EQ(capas->paneles[0]->capas.size(), Panel::kMaximoCapas);
    EXPECT_EQ(capas->paneles[0]->capas.back()->texto, QString::number(Panel::kMaximoCapas - 1))
        << "the first ones stay";
    EXPECT_FALSE(capas->copia({})->recortado) << "an edit is a new value, read or not";

    // Sizes outside the range take the nearer bound, and 33 passes unchanged.
    for (const auto &[tam, leido] :
         {std::pair{100000.0, Capa::kTamTextoMaximo}, {0.5, Capa::kTamTextoMinimo}, {33.0, 33.0}})
        EXPECT_EQ(
            Guion::fromTexto(guionCon({capa(QStringLiteral("x"), tam)})->aTexto())->paneles[0]->capas[0]->tamTexto,
            leido)
            << tam;
}
