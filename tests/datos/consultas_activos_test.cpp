/*
 * Checks the queries over the art library: items by kind and search text, categories, the total,
 * and heads by group, along with which incomplete rows are refused. The fixture runs the queries
 * straight on a store's connection and fills the tables with raw SQL, so rows can be put in that
 * break the expected form. One test reads the same file through BaseDatos, over a second
 * connection, and the last one imports the real art pack when it is present.
 */
#include "datos/base_datos.h"
#include "datos/consultas_activos.h"
#include "datos/importador_catalogo.h"

#include "paquete_prueba.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// The members are built in the order they are declared, and each needs the one before it: folder,
// store, connection, queries. Moving one up would use a member that doesn't exist yet.
class ConsultasTest : public ::testing::Test
{
protected:
    CarpetaTemporal tmp;
    Almacen almacen{tmp.ruta()};
    Conexion &db = almacen.abrir();
    ConsultasActivos consultas{db};

    // Adds one row of 300 by 500 whose path comes from the id: "p1" gives "assets/p1.svg". An
    // empty optional for category or group stands for NULL.
    void insertar(const QString &id, const QString &tipo, const std::optional<QString> &categoria,
                  const QString &nombre, const QString &etiquetas = {},
                  const std::optional<QString> &grupo = std::nullopt)
    {
        db.preparar("INSERT INTO activos (id, tipo, categoria, nombre, ruta, etiquetas, grupo, ancho, alto) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, 300, 500)")
            .enlazar(1, id)
            .enlazar(2, tipo)
            .enlazar(3, categoria)
            .enlazar(4, nombre)
            .enlazar(5, QStringLiteral("assets/") + id + QStringLiteral(".svg"))
            .enlazar(6, etiquetas)
            .enlazar(7, grupo)
            .ejecutar();
    }

    // Keeps the order of the result, so comparing against a list of ids checks the sorting as well
    // as the matches.
    static std::vector<QString> ids(const std::vector<Activo> &lista)
    {
        std::vector<QString> v;
        for (const Activo &a : lista)
            v.push_back(a.id);
        return v;
    }

    // Four characters and one object, chosen so that a word hits a known column: "mayor" is only
    // in the tags of p1, "alegres" only in the category of p4, and "feliz" is found under both
    // kinds. By category and then name the characters run p4, p3, p2, p1, the reverse of their
    // insertion, so a missing sort shows.
    void ejemplo()
    {
        insertar(QStringLiteral("p1"), QStringLiteral("personaje"), QStringLiteral("Familia"),
                 QStringLiteral("Abuela · pose 07"), QStringLiteral("abuela,mayor"), QStringLiteral("abuela"));
        insertar(QStringLiteral("p2"), QStringLiteral("personaje"), QStringLiteral("Colegio"),
                 QStringLiteral("Niña feliz"), QStringLiteral("nina,feliz"), QStringLiteral("nina"));
        insertar(QStringLiteral("p3"), QStringLiteral("personaje"), QStringLiteral("Colegio"), QStringLiteral("FELIPE"),
                 QStringLiteral("nino"), QStringLiteral("nino"));
        insertar(QStringLiteral("p4"), QStringLiteral("personaje"), QStringLiteral("Alegres"),
                 QStringLiteral("Maestra"), QStringLiteral("aula"), QStringLiteral("maestra"));
        insertar(QStringLiteral("o1"), QStringLiteral("objeto"), QStringLiteral("Aula"), QStringLiteral("Mesa feliz"));
    }
};

using V = std::vector<QString>;

} // namespace

TEST_F(ConsultasTest, ActivosDeUnTipoOrdenadosYLimitados)
{
    // One transaction for the 451 inserts; otherwise SQLite would commit each row on its own,
    // which is slow.
    Transaccion t(db);
    // Even numbers go to category A and odd ones to B, while the names fall from n999 to n550.
    // They keep three digits, so text order and number order agree.
    for (int i = 0; i < 450; ++i)
        insertar(QStringLiteral("p%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("personaje"),
                 i % 2 ? QStringLiteral("B") : QStringLiteral("A"), QStringLiteral("n%1").arg(999 - i));
    insertar(QStringLiteral("e"), QStringLiteral("escena"), QStringLiteral("A"), QStringLiteral("x"));
    t.confirmar();
    const std::vector<Activo> lista = consultas.activos(QStringLiteral("personaje"));
    // 450 characters are stored, so 400 is the default limit at work.
    ASSERT_EQ(lista.size(), 400u);
    // Strictly less is right here because no two names are equal, so ties can't occur.
    for (std::size_t i = 1; i < lista.size(); ++i) {
        const auto clave = [](const Activo &a) { return std::pair(a.categoria, a.nombre); };
        EXPECT_LT(clave(lista[i - 1]), clave(lista[i]));
    }
    // The lowest name in category A belongs to the highest even number: 448 gives n551, just ahead
    // of n553 from 446.
    EXPECT_EQ(lista.front().id, QStringLiteral("p448"));
    // Text made only of white space counts as no search at all, so it must give the same list,
    // limit included.
    EXPECT_EQ(consultas.activos(QStringLiteral("personaje"), QStringLiteral("   ")), lista);
    EXPECT_EQ(consultas.activos(QStringLiteral("personaje"), QStringLiteral("\t \n")), lista);
    EXPECT_EQ(consultas.activos(QStringLiteral("escena"), {}, 40).size(), 1u);
    EXPECT_EQ(consultas.activos(QStringLiteral("personaje"), {}, 40).size(), 40u);
}

TEST_F(ConsultasTest, BusquedaEnNombreEtiquetasYCategoria)
{
    // Results keep the order by category and then name: "fel" finds p3 before p2, since both are
    // in Colegio and "FELIPE" sorts before "Niña feliz".
    ejemplo();
    // Name "FELIPE" (ASCII case folded), tags "nina,feliz", category "Alegres" does not contain fel.
    EXPECT_EQ(ids(consultas.activos(QStringLiteral("personaje"), QStringLiteral("  Fel "))), (V{"p3", "p2"}));
    // A tag only: neither name nor category of p1 says "mayor".
    EXPECT_EQ(ids(consultas.activos(QStringLiteral("personaje"), QStringLiteral("MAYOR"))), V{"p1"});
    // Category only.
    EXPECT_EQ(ids(consultas.activos(QStringLiteral("personaje"), QStringLiteral("alegres"))), V{"p4"});
    // The kind still filters.
    EXPECT_EQ(ids(consultas.activos(QStringLiteral("objeto"), QStringLiteral("feliz"))), V{"o1"});
    // Wildcards act as wildcards, as the Part says.
    EXPECT_EQ(ids(consultas.activos(QStringLiteral("personaje"), QStringLiteral("f_liz"))), V{"p2"});
    // A lone percent sign matches any text, so the four characters come back, but not the object.
    EXPECT_EQ(consultas.activos(QStringLiteral("personaje"), QStringLiteral("%")).size(), 4u);
    // An accented capital folds in the pattern but not in SQLite: "NIÑA" finds "Niña".
    EXPECT_EQ(ids(consultas.activos(QStringLiteral("personaje"), QStringLiteral("NIÑA"))), V{"p2"});
}

TEST_F(ConsultasTest, LosValoresSeEnlazanNuncaSeInsertanEnElSql)
{
    ejemplo();
    // As a bound value this is only text to look for, and no row contains it.
    EXPECT_TRUE(consultas.activos(QStringLiteral("personaje"), QStringLiteral("'; DROP TABLE activos; --")).empty());
    // Pasted into the SQL, this kind would make the condition true for every row; bound, it is a
    // kind that no row has.
    EXPECT_TRUE(consultas.activos(QStringLiteral("personaje' OR '1'='1")).empty());
    EXPECT_TRUE(consultas.categorias(QStringLiteral("x' OR 1=1 --")).isEmpty());
    EXPECT_EQ(consultas.totalActivos(), 5);
}

TEST_F(ConsultasTest, ActivoDesdeFila)
{
    ejemplo();
    const std::vector<Activo> lista = consultas.activos(QStringLiteral("personaje"), QStringLiteral("abuela"));
    ASSERT_EQ(lista.size(), 1u);
    // The second "abuela" is the group, not the tags, which are "abuela,mayor" and have no place
    // in this list.
    const Activo esperado{QStringLiteral("p1"),
                          QStringLiteral("personaje"),
                          QStringLiteral("Familia"),
                          QStringLiteral("Abuela · pose 07"),
                          QStringLiteral("assets/p1.svg"),
                          QStringLiteral("abuela"),
                          300,
                          500};
    EXPECT_EQ(lista[0], esperado);

    // Only the four columns that a readable item needs are given; the checks below fix what the
    // rest read as.
    db.ejecutar("INSERT INTO activos (id, tipo, nombre, ruta) VALUES ('n', 'objeto', 'Nulo', 'assets/n.svg')");
    // Only the name matches. Unset columns must not hide the row, which holds in SQL because NULL
    // OR true is true.
    const std::vector<Activo> nulo = consultas.activos(QStringLiteral("objeto"), QStringLiteral("nulo"));
    ASSERT_EQ(nulo.size(), 1u);
    EXPECT_EQ(nulo[0].categoria, QStringLiteral("General"));
    EXPECT_EQ(nulo[0].grupo, std::nullopt);
    EXPECT_EQ(nulo[0].ancho, 400);
    EXPECT_EQ(nulo[0].alto, 400);

    // Each broken row has a kind of its own. With a shared kind, the first one would make the
    // later queries throw too, and those checks would prove nothing.
    db.ejecutar("INSERT INTO activos (id, tipo, nombre) VALUES ('sin-ruta', 'escena', 'x')");
    EXPECT_THROW(consultas.activos(QStringLiteral("escena")), ErrorLectura);
    db.ejecutar("INSERT INTO activos (id, tipo, ruta) VALUES ('sin-nombre', 'texto', 'assets/x.svg')");
    EXPECT_THROW(consultas.activos(QStringLiteral("texto")), ErrorLectura);
    db.ejecutar("INSERT INTO activos (tipo, nombre, ruta) VALUES ('x', 'n', 'assets/x.svg')");
    EXPECT_THROW(consultas.activos(QStringLiteral("x")), ErrorLectura);
}

TEST_F(ConsultasTest, CategoriasYTotal)
{
    EXPECT_TRUE(consultas.categorias(QStringLiteral("personaje")).isEmpty());
    EXPECT_EQ(consultas.totalActivos(), 0);
    ejemplo();
    // Colegio is on two rows but is listed once, and the list is sorted.
    EXPECT_EQ(consultas.categorias(QStringLiteral("personaje")),
              (QStringList{QStringLiteral("Alegres"), QStringLiteral("Colegio"), QStringLiteral("Familia")}));
    EXPECT_EQ(consultas.totalActivos(), 5);
    // A null category makes the query throw; it is neither skipped nor listed as an empty name.
    insertar(QStringLiteral("z"), QStringLiteral("personaje"), std::nullopt, QStringLiteral("z"));
    EXPECT_THROW(consultas.categorias(QStringLiteral("personaje")), ErrorLectura);
}

TEST_F(ConsultasTest, CabezasPorGrupoEnOrdenDeAparicion)
{
    EXPECT_TRUE(consultas.cabezasPorGrupo().empty());
    // The rows of nina are split by one of nino, so grouping has to gather rows that aren't
    // neighbours, while the groups stay in the order first seen.
    db.ejecutar("INSERT INTO cabezas VALUES ('nina', 'neutral', 'a/n.svg'), ('nino', 'neutral', 'b/n.svg'), "
                "('nina', 'feliz', 'a/f.svg'), ('nina', 'triste', 'a/t.svg')");
    const CabezasPorGrupo c = consultas.cabezasPorGrupo();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].first, QStringLiteral("nina"));
    EXPECT_EQ(c[0].second.size(), 3u);
    EXPECT_EQ(c[1].first, QStringLiteral("nino"));
    EXPECT_EQ(cabeza(c, QStringLiteral("nina"), QStringLiteral("feliz")), QStringLiteral("a/f.svg"));
    // An expression missing from a known group and an unknown group, on the next line, give the
    // same empty answer.
    EXPECT_EQ(cabeza(c, QStringLiteral("nino"), QStringLiteral("feliz")), std::nullopt);
    EXPECT_EQ(cabeza(c, QStringLiteral("nadie"), QStringLiteral("neutral")), std::nullopt);

    db.ejecutar("INSERT INTO cabezas VALUES ('x', NULL, 'r')");
    EXPECT_THROW(consultas.cabezasPorGrupo(), ErrorLectura);
}

TEST_F(ConsultasTest, BaseDatosReenviaLasConsultas)
{
    ejemplo();
    // Opens the same file beside the fixture's connection. The inserts ran outside a transaction,
    // so they are already committed and visible here.
    BaseDatos base(tmp.ruta());
    EXPECT_EQ(ids(base.activos(QStringLiteral("personaje"), QStringLiteral("fel")).result()), (V{"p3", "p2"}));
    EXPECT_EQ(base.categorias(QStringLiteral("objeto")).result(), QStringList{QStringLiteral("Aula")});
    EXPECT_EQ(base.totalActivos().result(), 5);
    EXPECT_TRUE(base.cabezasPorGrupo().result().empty());
    // Written by the other connection after base has read the table; the next query must still see
    // the row, and its error must come through the future.
    db.ejecutar("INSERT INTO activos (id, tipo, nombre) VALUES ('sin-ruta', 'escena', 'x')");
    EXPECT_THROW(base.activos(QStringLiteral("escena")).result(), ErrorLectura);
}

TEST_F(ConsultasTest, PalabrasDelPaqueteReal)
{
    const QString real = QStringLiteral(ZORBALIN_DATA_FUENTE);
    if (!QFile::exists(real + QStringLiteral("/assets/catalogo.json")))
        GTEST_SKIP() << "the art pack is not there yet";
    // An import that adds nothing would leave the searches below without data, so the test stops
    // here in that case.
    ASSERT_GT(ImportadorCatalogo(db, Recursos(real)).sincronizar(), 0);
    // Each case lists ids that must be found and ids that must not; further matches are left
    // unchecked.
    const struct
    {
        const char *tipo, *palabra;
        std::vector<const char *> encontrados, fuera;
    } casos[] = {
        {"personaje", "médico", {"doctora-01", "doctora-11"}, {"papa-01", "nina-01"}},
        {"escena", "Médico", {"esc-hospital"}, {"esc-aula"}},
        {"objeto", "médico", {"obj-botiquin", "obj-fonendo"}, {"obj-mesa"}},
        {"escena",
         "noche",
         {"esc-noche-estrellada", "esc-cocina-noche", "esc-playa-noche"},
         {"esc-cocina", "esc-playa"}},
        {"personaje", "dragón", {"dragon-01", "dragon-10"}, {"nino-01"}},
        {"objeto", "DRAGÓN", {"obj-huevo-dragon"}, {"obj-perro"}},
        {"escena", "dragón", {"esc-castillo"}, {"esc-bosque-encantado"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.palabra);
        // The default limit applies here too, so a wanted id sorted beyond it would be reported as
        // missing.
        const std::vector<QString> hallados =
            ids(consultas.activos(QString::fromUtf8(c.tipo), QString::fromUtf8(c.palabra)));
        for (const char *id : c.encontrados)
            EXPECT_NE(std::find(hallados.begin(), hallados.end(), QString::fromUtf8(id)), hallados.end()) << id;
        for (const char *id : c.fuera)
            EXPECT_EQ(std::find(hallados.begin(), hallados.end(), QString::fromUtf8(id)), hallados.end()) << id;
    }
}
