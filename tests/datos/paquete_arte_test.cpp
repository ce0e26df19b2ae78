// The real art pack against its two catalogs: what the catalogs name is there,
// drawn at the size they say, and nothing in assets/ is left unnamed.
#include "datos/importador_catalogo.h"
#include "recursos/recursos.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

#include <set>

namespace {

constexpr qint64 kTamMaximo = 30 * 1024;

struct RaizSvg
{
    QString ancho, alto, viewBox;
};

std::optional<RaizSvg> raizDe(const QByteArray &svg)
{
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() != QLatin1String("svg"))
                return std::nullopt;
            const QXmlStreamAttributes a = xml.attributes();
            return RaizSvg{a.value(QLatin1String("width")).toString(), a.value(QLatin1String("height")).toString(),
                           a.value(QLatin1String("viewBox")).toString()};
        }
    }
    return std::nullopt;
}

std::string texto(const nlohmann::json &e, const char *clave)
{
    return e.contains(clave) && e[clave].is_string() ? e[clave].get<std::string>() : std::string();
}

class PaqueteArteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFile::exists(raiz + QStringLiteral("/assets/catalogo.json")))
            GTEST_SKIP() << "the art pack is not there yet";
    }

    nlohmann::json entradas(const char *catalogo) const
    {
        const QByteArray t = recursos.leer(QString::fromLatin1(catalogo)).value_or("");
        const nlohmann::json j = nlohmann::json::parse(t.constBegin(), t.constEnd(), nullptr, false);
        return j.is_object() ? j.value("activos", nlohmann::json()) : j;
    }

    // A file of the pack that a catalog names, as the program opens it: inside
    // assets/, under 30 KB, an <svg> of the catalog's size whose viewBox is
    // that size too (so a head and its body share their drawing area).
    void pieza(const std::string &ruta, double ancho, double alto)
    {
        SCOPED_TRACE(ruta);
        const QString r = QString::fromStdString(ruta);
        nombrados.insert(r);
        EXPECT_TRUE(r.startsWith(QStringLiteral("assets/")));
        const std::optional<QByteArray> bytes = recursos.leer(r);
        ASSERT_TRUE(bytes.has_value()) << "missing or outside the pack";
        EXPECT_LT(bytes->size(), kTamMaximo);
        const std::optional<RaizSvg> svg = raizDe(*bytes);
        ASSERT_TRUE(svg.has_value()) << "not an SVG";
        EXPECT_EQ(svg->ancho, QString::number(ancho));
        EXPECT_EQ(svg->alto, QString::number(alto));
        EXPECT_EQ(svg->viewBox, QStringLiteral("0 0 %1 %2").arg(ancho).arg(alto));
    }

    // Spanish name, category and search words: what the library shows and finds.
    static void rotulado(const nlohmann::json &e)
    {
        EXPECT_FALSE(texto(e, "nombre").empty());
        EXPECT_FALSE(texto(e, "categoria").empty());
        ASSERT_TRUE(e.contains("etiquetas") && e["etiquetas"].is_array());
        EXPECT_GE(e["etiquetas"].size(), 2u);
        for (const auto &etiqueta : e["etiquetas"])
            EXPECT_TRUE(etiqueta.is_string() && !etiqueta.get<std::string>().empty());
    }

    const QString raiz = QStringLiteral(ZORBALIN_DATA_FUENTE);
    const Recursos recursos{raiz};
    QSet<QString> nombrados;
    std::set<std::string> ids;
};

} // namespace

TEST_F(PaqueteArteTest, CadaEntradaNombraUnaPiezaDibujableYNadaQuedaSinNombrar)
{
    const nlohmann::json genericas = entradas(ImportadorCatalogo::kCatalogoGenerico);
    ASSERT_TRUE(genericas.is_array());
    for (const auto &e : genericas) {
        SCOPED_TRACE(texto(e, "id"));
        EXPECT_TRUE(ids.insert(texto(e, "id")).second) << "repeated id";
        EXPECT_TRUE(std::set<std::string>({"escena", "objeto", "texto"}).contains(texto(e, "tipo")));
        rotulado(e);
        const std::string ruta = texto(e, "ruta");
        pieza(ruta, e.value("ancho", 0.0), e.value("alto", 0.0));
        // A balloon's body without its tail, which the canvas draws when it draws the tail itself.
        const std::string sinCola = "assets/globos/sin-cola/" + ruta.substr(ruta.rfind('/') + 1);
        if (ruta.starts_with("assets/globos/") && recursos.leer(QString::fromStdString(sinCola)))
            pieza(sinCola, e.value("ancho", 0.0), e.value("alto", 0.0));
    }

    const nlohmann::json personajes = entradas(ImportadorCatalogo::kCatalogoPersonajes);
    ASSERT_TRUE(personajes.is_array());
    std::optional<nlohmann::json> expresionesComunes;
    for (const auto &p : personajes) {
        const std::string id = texto(p, "id");
        SCOPED_TRACE(id);
        rotulado(p);
        const std::string base = texto(p, "baseRuta");
        EXPECT_EQ(base, "assets/personajes/" + id + "/");
        ASSERT_TRUE(p["posiciones"].is_array() && !p["posiciones"].empty());
        // Every head of the character fits every one of its bodies: the same canvas throughout.
        for (const auto &pose : p["posiciones"]) {
            EXPECT_TRUE(ids.insert(id + "-" + pose.get<std::string>()).second) << "repeated pose id";
            pieza(base + "pose_" + pose.get<std::string>() + ".svg", p["ancho"], p["alto"]);
        }
        for (const auto &expresion : p["expresiones"])
            pieza(base + "exp_" + expresion.get<std::string>() + ".svg", p["ancho"], p["alto"]);
        // A head picked for one character can be asked of any other.
        if (!expresionesComunes)
            expresionesComunes = p["expresiones"];
        EXPECT_EQ(p["expresiones"], *expresionesComunes);
    }
    ASSERT_TRUE(expresionesComunes.has_value());
    EXPECT_NE(std::find(expresionesComunes->begin(), expresionesComunes->end(), "neutral"), expresionesComunes->end())
        << "new layers get the neutral head";

    QDirIterator archivos(raiz + QStringLiteral("/assets"), {QStringLiteral("*.svg")}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (archivos.hasNext()) {
        const QString relativa = archivos.next().mid(raiz.size() + 1);
        EXPECT_TRUE(nombrados.contains(relativa)) << relativa.toStdString() << " is named by no catalog";
    }
}
