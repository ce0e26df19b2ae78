/*
 * Checks that storyboards, panels and layers behave as values: a change returns a new one, shares
 * the parts it leaves alone and does not touch the source. Several checks compare pointers, not
 * contents, because the sharing itself is the point. The rest covers new ids and the reading of
 * layer type names.
 */
#include "dominio/guion.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <set>

namespace {

CapaPtr capaDePrueba(const QString &id)
{
    auto capa = std::make_shared<Capa>();
    capa->id = id;
    capa->tipo = TipoCapa::personaje;
    capa->ruta = QStringLiteral("assets/personajes/nina/pose_01.svg");
    capa->rutaCabeza = QStringLiteral("assets/personajes/nina/exp_neutral.svg");
    return capa;
}

} // namespace

TEST(GuionTest, NuevoTieneSeisPanelesVaciosConIdsNuevos)
{
    const GuionPtr g = Guion::nuevo();
    EXPECT_TRUE(g->id.startsWith(QStringLiteral("guion-")));
    EXPECT_EQ(g->titulo, QStringLiteral("Guion sin título"));
    EXPECT_EQ(g->sinopsis, QString());
    EXPECT_EQ(g->filas, 2);
    EXPECT_EQ(g->columnas, 3);
    ASSERT_EQ(g->paneles.size(), 6u);
    std::set<QString> ids;
    for (const PanelPtr &p : g->paneles) {
        EXPECT_TRUE(p->id.startsWith(QStringLiteral("pnl-")));
        EXPECT_TRUE(p->capas.empty());
        EXPECT_FALSE(p->fondoActivoId.has_value());
        ids.insert(p->id);
    }
    // A set drops repeats, so six entries mean six different ids.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(Guion::nuevo(QStringLiteral("Mi tira"))->titulo, QStringLiteral("Mi tira"));
}

TEST(GuionTest, ConDistribucionConservaPorIndiceYCompletaConPanelesNuevos)
{
    const GuionPtr g = Guion::nuevo();
    const GuionPtr chico = g->conDistribucion(1, 2);
    ASSERT_EQ(chico->paneles.size(), 2u);
    EXPECT_EQ(chico->paneles[0], g->paneles[0]);
    EXPECT_EQ(chico->paneles[1], g->paneles[1]);

    // Growing again does not bring back the panels lost at 1 by 2: places 2 to 5 get new ones.
    const GuionPtr otraVez = chico->conDistribucion(2, 3);
    ASSERT_EQ(otraVez->paneles.size(), 6u);
    EXPECT_EQ(otraVez->paneles[1], g->paneles[1]);
    for (std::size_t i = 2; i < 6; ++i)
        EXPECT_NE(otraVez->paneles[i]->id, g->paneles[i]->id);
    EXPECT_EQ(g->paneles.size(), 6u) << "the old value is untouched";
}

TEST(GuionTest, ConPanelCompartePanelesSinCambios)
{
    const GuionPtr g = Guion::nuevo();
    // Only nota is given, so the copy keeps its id and still counts as the same panel.
    const PanelPtr nuevo = g->paneles[2]->copia({.nota = QStringLiteral("Plano general")});
    const GuionPtr h = g->conPanel(2, nuevo);
    EXPECT_EQ(h->paneles[2], nuevo);
    EXPECT_EQ(h->paneles[2]->id, g->paneles[2]->id);
    for (std::size_t i : {0u, 1u, 3u, 4u, 5u})
        EXPECT_EQ(h->paneles[i], g->paneles[i]);
    EXPECT_EQ(g->paneles[2]->nota, QString());
}

TEST(CapaTest, CopiaConservaLoQueNoSeDa)
{
    const CapaPtr c = capaDePrueba(QStringLiteral("per-1"));
    // An empty optional means the field was not given, so copia keeps the old head; it is no way
    // to clear one.
    const CapaPtr d = c->copia({.rutaCabeza = std::nullopt, .x = 0.1, .voltear = true});
    EXPECT_EQ(d->rutaCabeza, c->rutaCabeza);
    EXPECT_EQ(d->x, 0.1);
    EXPECT_TRUE(d->voltear);
    EXPECT_EQ(d->y, c->y);
    EXPECT_EQ(d->id, c->id);
    EXPECT_EQ(d->tipo, TipoCapa::personaje);

    const PanelPtr p = Panel::vacio();
    const PanelPtr q = p->copia({.fondoRuta = QStringLiteral("assets/escenas/patio.svg")});
    EXPECT_EQ(q->id, p->id);
    EXPECT_EQ(q->copia({.fondoActivoId = std::nullopt})->fondoActivoId, q->fondoActivoId);
}

TEST(CapaTest, NuevoIdDistintoEnElMismoMicrosegundo)
{
    // Ids read as prefix, microseconds and a counter. The lower bound tells microseconds from
    // milliseconds, which would be a thousand times smaller, and the counter grows by one, so two
    // ids made in the same microsecond differ.
    const QString a = Capa::nuevoId(QStringLiteral("cap"));
    const QString b = Capa::nuevoId(QStringLiteral("cap"));
    EXPECT_NE(a, b);
    const QStringList partes = a.split(u'-');
    ASSERT_EQ(partes.size(), 3);
    EXPECT_EQ(partes[0], QStringLiteral("cap"));
    EXPECT_GT(partes[1].toLongLong(), 1'600'000'000'000'000LL);
    EXPECT_EQ(b.split(u'-')[2].toLongLong(), partes[2].toLongLong() + 1);
}

TEST(TipoCapaTest, SoloElNombreExactoDaUnTipo)
{
    // The match is exact, capital letters included; other text, the empty one too, falls back to
    // objeto.
    const std::pair<const char *, TipoCapa> casos[] = {
        {"personaje", TipoCapa::personaje}, {"objeto", TipoCapa::objeto},    {"bocadillo", TipoCapa::bocadillo},
        {"texto", TipoCapa::texto},         {"Personaje", TipoCapa::objeto}, {"", TipoCapa::objeto},
        {"globo", TipoCapa::objeto},
    };
    for (const auto &[nombre, tipo] : casos)
        EXPECT_EQ(tipoCapaDesde(QString::fromUtf8(nombre)), tipo) << nombre;
}
