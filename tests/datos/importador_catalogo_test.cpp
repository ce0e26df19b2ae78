/*
 * Runs the catalog importer over small packs written by each test and reads the resulting tables
 * back with plain SQL. A test writes the generic catalog, the characters' catalog or both,
 * synchronizes, and compares the returned count with the rows of activos and cabezas. Generic
 * entries and character poses become rows of activos and make up the count; character heads go to
 * cabezas and are not counted. A bad entry is skipped while the rest goes in, whereas a database
 * error throws and undoes the batch it happened in. A later import updates or adds rows but
 * removes none.
 */
#include "datos/base_datos.h"
#include "datos/importador_catalogo.h"

#include "anidado.h"
#include "enlaces.h"
#include "paquete_prueba.h"

#include <QFile>

namespace {

// One row of activos as the tests compare it. The fields follow the order of the columns in the
// query of filas(), since rows are filled by position.
struct Fila
{
    std::string id, tipo, categoria, nombre, ruta, etiquetas;
    // Empty for generic entries; for poses it holds the name of the character's folder, the same
    // value that cabezas uses as its group.
    std::optional<std::string> grupo;
    double ancho, alto;
    // Compares every field, sizes included, with exact equality; the sizes used here, such as
    // 600.5, have an exact binary form.
    bool operator==(const Fila &) const = default;
};

class ImportadorTest : public PaquetePrueba
{
protected:
    // The importer is made anew for each call, so what a second import finds from the first can
    // only come from the database.
    int sincronizar(const Recursos &r) { return ImportadorCatalogo(db, r).sincronizar(); }
    int sincronizar() { return sincronizar(recursos()); }

    std::vector<Fila> filas()
    {
        std::vector<Fila> lista;
        // Ordering by id makes the expected lists independent of the order of entries in the
        // catalogs.
        Sentencia s = db.preparar(
            "SELECT id, tipo, categoria, nombre, ruta, etiquetas, grupo, ancho, alto FROM activos ORDER BY id");
        while (s.paso()) {
            Fila f{std::string(s.utf8(0)),
                   std::string(s.utf8(1)),
                   std::string(s.utf8(2)),
                   std::string(s.utf8(3)),
                   std::string(s.utf8(4)),
                   std::string(s.utf8(5)),
                   std::nullopt,
                   s.real(7),
                   s.real(8)};
            // Read apart from the other columns so that a NULL group stays different from an empty
            // one.
            if (!s.esNulo(6))
                f.grupo = std::string(s.utf8(6));
            lista.push_back(std::move(f));
        }
        return lista;
    }

    std::vector<std::string> ids()
    {
        std::vector<std::string> lista;
        for (const Fila &f : filas())
            lista.push_back(f.id);
        return lista;
    }

    std::vector<std::string> cabezas()
    {
        std::vector<std::string> lista;
        // The three columns are joined into one text, so a head is compared as
        // "group|expression|path".
        Sentencia s =
            db.preparar("SELECT grupo || '|' || expresion || '|' || ruta FROM cabezas ORDER BY grupo, expresion");
        while (s.paso())
            lista.emplace_back(s.utf8(0));
        return lista;
    }
};

using V = std::vector<std::string>;

} // namespace

TEST_F(ImportadorTest, EntradaGenericaConValoresPorDefecto)
{
    // The first entry gives only what is required: its name falls back to the id, the category to
    // General and the size to 400 by 400. Tags that are numbers or booleans are kept as their
    // text, which gives "mesa,aula,3,true".
    generico(R"([{"id": "obj-mesa", "tipo": "objeto", "ruta": "assets/objetos/mesa.svg",
                  "etiquetas": ["mesa", "aula", 3, true]},
                 {"id": "esc-patio", "tipo": "escena", "ruta": "assets/escenas/patio.svg", "nombre": "Patio del colegio",
                  "categoria": "Exteriores", "ancho": 800, "alto": 600.5, "etiquetas": []}])");
    EXPECT_EQ(sincronizar(), 2);
    const std::vector<Fila> esperado{
        {"esc-patio", "escena", "Exteriores", "Patio del colegio", "assets/escenas/patio.svg", "", std::nullopt, 800,
         600.5},
        {"obj-mesa", "objeto", "General", "obj-mesa", "assets/objetos/mesa.svg", "mesa,aula,3,true", std::nullopt, 400,
         400},
    };
    EXPECT_EQ(filas(), esperado);
}

TEST_F(ImportadorTest, RutaNulaOAusenteSeSaltaYElRestoEntra)
{
    // Here the entries sit under "activos" instead of being the whole document. A null counts as
    // absent: without a path the entry is skipped, while a null name or category takes the
    // default.
    generico(R"({"activos": [{"id": "a", "tipo": "objeto", "ruta": null},
                             {"id": "b", "tipo": "objeto"},
                             {"id": "c", "tipo": "objeto", "ruta": "assets/c.svg", "nombre": null, "categoria": null}]})");
    EXPECT_EQ(sincronizar(), 1);
    ASSERT_EQ(ids(), V{"c"});
    EXPECT_EQ(filas()[0].nombre, "c");
    EXPECT_EQ(filas()[0].categoria, "General");
}

TEST_F(ImportadorTest, EntradasConTiposErroneosSeSaltan)
{
    // Unlike a null, a value of the wrong type drops its entire entry, even in an optional field
    // such as the name or the height. A numeric id is refused here too, although characters may
    // have one.
    generico(R"([7, "texto", null, [],
                 {"id": 5, "tipo": "objeto", "ruta": "assets/x.svg"},
                 {"tipo": "objeto", "ruta": "assets/x.svg"},
                 {"id": "sin-tipo", "ruta": "assets/x.svg"},
                 {"id": "ruta-numero", "tipo": "objeto", "ruta": 3},
                 {"id": "nombre-numero", "tipo": "objeto", "ruta": "assets/x.svg", "nombre": 1},
                 {"id": "categoria-lista", "tipo": "objeto", "ruta": "assets/x.svg", "categoria": []},
                 {"id": "etiquetas-texto", "tipo": "objeto", "ruta": "assets/x.svg", "etiquetas": "a,b"},
                 {"id": "ancho-texto", "tipo": "objeto", "ruta": "assets/x.svg", "ancho": "400"},
                 {"id": "alto-bool", "tipo": "objeto", "ruta": "assets/x.svg", "alto": true},
                 {"id": "bueno", "tipo": "objeto", "ruta": "assets/bueno.svg"}])");
    EXPECT_EQ(sincronizar(), 1);
    EXPECT_EQ(ids(), V{"bueno"});
}

TEST_F(ImportadorTest, EntradasAnidadasMasAllaDelLimiteSeSaltanYElRestoEntra)
{
    // The list of entries, the entry and its tag list are three levels.
    const auto entrada = [](const char *id, const std::string &clave, int niveles) {
        // Three levels are already open at the innermost array, so anidado() adds only the rest:
        // with niveles equal to kProfundidadJson the entry ends exactly at the limit.
        return std::string(R"({"id":")") + id + R"(","tipo":"objeto","ruta":"assets/x.svg",")" + clave + "\":["
            + anidado(niveles - 3, "1") + "]}";
    };
    // One entry at the limit, one a single level past it and one far beyond. The last has its
    // excess under a key the importer has no use for, and must be skipped as well.
    const std::string generico = "[" + entrada("limite", "etiquetas", kProfundidadJson) + ","
        + entrada("pasado", "etiquetas", kProfundidadJson + 1) + "," + entrada("sin-fin", "etiquetas", 50000) + ","
        + entrada("otra-clave", "extra", kProfundidadJson + 1) + "]";
    this->generico(generico.c_str());
    const auto personaje = [](const char *id, const char *clave, int niveles) {
        return std::string(R"({"id":")") + id + R"(","baseRuta":"assets/personajes/)" + id
            + R"(","posiciones":["01"],")" + clave + "\":[" + anidado(niveles - 3, "1") + "]}";
    };
    // The same for characters, with the excess in the poses, in the expressions and in an
    // unrelated key. The plain character at the end proves that reading goes on after them.
    const std::string personajes = "[" + personaje("poses", "posiciones", 50000) + ","
        + personaje("caras", "expresiones", 50000) + "," + personaje("extra", "otra", kProfundidadJson + 1) + ","
        + R"({"id":"nino","baseRuta":"assets/personajes/nino","posiciones":["01"]}])";
    this->personajes(personajes.c_str());
    EXPECT_EQ(sincronizar(), 2);
    ASSERT_EQ(ids(), (V{"limite", "nino-01"}));
    // A tag that is itself an array is kept as its JSON text, brackets included, so the nesting of
    // the accepted entry arrives whole.
    EXPECT_EQ(filas()[0].etiquetas, anidado(kProfundidadJson - 3, "1"));
    EXPECT_TRUE(cabezas().empty());
}

TEST_F(ImportadorTest, RutasQueSalenDelPaqueteSeSaltan)
{
    OMITIR_SIN_ENLACES_SIMBOLICOS();
    CarpetaTemporal fuera;
    // The file behind the link really exists, so its entry is refused for where it leads and not
    // for being missing.
    fuera.escribir(QStringLiteral("secreto.svg"), "<svg/>");
    ASSERT_TRUE(QDir().mkpath(paquete.archivo(QStringLiteral("assets"))));
    ASSERT_TRUE(QFile::link(fuera.ruta(), paquete.archivo(QStringLiteral("assets/fuera"))));
    generico(R"([{"id": "absoluta", "tipo": "objeto", "ruta": "/etc/passwd"},
                 {"id": "subir", "tipo": "objeto", "ruta": "assets/../../x.svg"},
                 {"id": "puntos", "tipo": "objeto", "ruta": "assets/objetos/..svg"},
                 {"id": "barra-inversa", "tipo": "objeto", "ruta": "assets\\objetos\\x.svg"},
                 {"id": "unidad", "tipo": "objeto", "ruta": "C:/assets/x.svg"},
                 {"id": "unidad-relativa", "tipo": "objeto", "ruta": "c:assets/x.svg"},
                 {"id": "fuera-del-paquete", "tipo": "objeto", "ruta": "otra/x.svg"},
                 {"id": "vacia", "tipo": "objeto", "ruta": ""},
                 {"id": "carpeta", "tipo": "objeto", "ruta": "assets/"},
                 {"id": "enlace", "tipo": "objeto", "ruta": "assets/fuera/secreto.svg"},
                 {"id": "bueno", "tipo": "objeto", "ruta": "assets/objetos/x.svg"}])");
    // One bad path drops the whole character: "pose-mala" and "exp-mala" both have a valid pose
    // "01", yet neither leaves a row. Keeping the good part would give a character with missing
    // pieces.
    personajes(R"([{"id": "abs", "baseRuta": "/assets/personajes/abs", "posiciones": ["01"]},
                   {"id": "sube", "baseRuta": "assets/personajes/../../abs", "posiciones": ["01"]},
                   {"id": "inv", "baseRuta": "assets\\personajes\\inv", "posiciones": ["01"]},
                   {"id": "unidad", "baseRuta": "D:/assets/personajes/x", "posiciones": ["01"]},
                   {"id": "enlace", "baseRuta": "assets/fuera", "posiciones": ["01"]},
                   {"id": "pose-mala", "baseRuta": "assets/personajes/pm", "posiciones": ["01", "/../../x"]},
                   {"id": "exp-mala", "baseRuta": "assets/personajes/em", "posiciones": ["01"], "expresiones": ["a\\b"]},
                   {"id": "nino", "baseRuta": "assets/personajes/nino", "posiciones": ["01"], "expresiones": ["neutral"]}])");
    // One generic entry and one pose; the head of "nino" is stored but adds nothing to the count.
    EXPECT_EQ(sincronizar(), 2);
    EXPECT_EQ(ids(), (V{"bueno", "nino-01"}));
    EXPECT_EQ(cabezas(), V{"nino|neutral|assets/personajes/nino/exp_neutral.svg"});
}

TEST_F(ImportadorTest, UnaRaizEnlazadaImportaComoLaReal)
{
    OMITIR_SIN_ENLACES_SIMBOLICOS();
    // The layout of an installed package: the program's data folder is a
    // relative link to the shared one, whose own folder is a link too.
    paquete.escribir(QStringLiteral("assets/objetos/mesa.svg"), "<svg/>");
    paquete.escribir(QStringLiteral("assets/personajes/nino/pose_01.svg"), "<svg/>");
    generico(R"([{"id": "mesa", "tipo": "objeto", "ruta": "assets/objetos/mesa.svg"}])");
    personajes(
        R"([{"id": "nino", "baseRuta": "assets/personajes/nino", "posiciones": ["01"], "expresiones": ["neutral"]}])");
    CarpetaTemporal usr;
    ASSERT_TRUE(QDir(usr.ruta()).mkpath(QStringLiteral("lib/zorbalin")));
    ASSERT_TRUE(QDir(usr.ruta()).mkpath(QStringLiteral("share/zorbalin")));
    ASSERT_TRUE(QFile::link(paquete.ruta(), usr.archivo(QStringLiteral("share/zorbalin/data"))));
    // The relative target is resolved from the folder of the link: from lib/zorbalin, two steps up
    // reach the temporary root, and share/zorbalin/data then leads on to the pack.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("../../share/zorbalin/data"), usr.archivo(QStringLiteral("lib/zorbalin/data"))));
    const QString raiz = usr.archivo(QStringLiteral("lib/zorbalin/data"));
    // The root is tried with and without a final slash. Paths under it resolve to the pack's real
    // folder, so they have to be compared with the resolved root, or every entry would seem to lie
    // outside. The second round imports over the rows of the first and must give the same result.
    for (const QString &forma : {raiz, raiz + u'/'}) {
        EXPECT_EQ(sincronizar(Recursos(forma)), 2) << forma.toStdString();
        EXPECT_EQ(ids(), (V{"mesa", "nino-01"}));
        EXPECT_EQ(cabezas(), V{"nino|neutral|assets/personajes/nino/exp_neutral.svg"});
    }
}

TEST_F(ImportadorTest, PersonajeComoEnLaDescripcion)
{
    // The final slash of baseRuta must neither be doubled in the paths nor leave the group empty.
    // Each pose gives a row with id "nina-01", file pose_01.svg and, with no size stated, 400 by
    // 600.
    personajes(R"([{"id": "nina", "baseRuta": "assets/personajes/nina/", "posiciones": ["01", "05"],
                    "expresiones": ["neutral", "feliz"]}])");
    EXPECT_EQ(sincronizar(), 2);
    const std::vector<Fila> esperado{
        {"nina-01", "personaje", "Personajes", "nina · pose 01", "assets/personajes/nina/pose_01.svg", "", "nina", 400,
         600},
        {"nina-05", "personaje", "Personajes", "nina · pose 05", "assets/personajes/nina/pose_05.svg", "", "nina", 400,
         600},
    };
    EXPECT_EQ(filas(), esperado);
    EXPECT_EQ(
        cabezas(),
        (V{"nina|feliz|assets/personajes/nina/exp_feliz.svg", "nina|neutral|assets/personajes/nina/exp_neutral.svg"}));
}

TEST_F(ImportadorTest, PersonajeConTodosLosCamposYFormasDeTexto)
{
    // Ids and poses may be numbers here and are turned into text: id 7 with poses 1, "02" and 3.5
    // gives "7-1", "7-02" and "7-3.5". A number gets no leading zero, so 1 and "01" would name
    // different files.
    personajes(
        R"({"activos": [{"id": 7, "baseRuta": "assets/p/abuelo", "nombre": "Abuelo Tomás", "categoria": "Familia",
                                "etiquetas": ["abuelo", "mayor"], "ancho": 300, "alto": 500,
                                "posiciones": [1, "02", 3.5], "expresiones": ["neutral"]},
                               {"id": "solo", "baseRuta": "solo", "posiciones": ["01"]}]})");
    // "solo" has no folder inside assets/: it leaves the pack.
    EXPECT_EQ(sincronizar(), 3);
    const std::vector<Fila> f = filas();
    ASSERT_EQ(f.size(), 3u);
    // The group comes from the last folder of baseRuta, "abuelo", and not from the id. This row is
    // first because ids sort as text, where "7-02" goes before "7-1".
    EXPECT_EQ(f[0],
              (Fila{"7-02", "personaje", "Familia", "Abuelo Tomás · pose 02", "assets/p/abuelo/pose_02.svg",
                    "abuelo,mayor", "abuelo", 300, 500}));
    EXPECT_EQ(f[1].id, "7-1");
    EXPECT_EQ(f[2].id, "7-3.5");
    EXPECT_EQ(f[2].ruta, "assets/p/abuelo/pose_3.5.svg");
}

TEST_F(ImportadorTest, PersonajesSinCarpetaOConTiposErroneosNoAportanNada)
{
    // Faults of folder, id or type leave neither poses nor heads. "sin-poses" is different:
    // lacking poses is no fault, so it adds no row to activos but its head is still stored.
    personajes(R"([{"id": "vacia", "baseRuta": "", "posiciones": ["01"], "expresiones": ["neutral"]},
                   {"id": "barra", "baseRuta": "/", "posiciones": ["01"]},
                   {"id": "falta", "posiciones": ["01"], "expresiones": ["neutral"]},
                   {"baseRuta": "assets/p/sinid", "posiciones": ["01"]},
                   {"id": {"a": 1}, "baseRuta": "assets/p/idobjeto", "posiciones": ["01"]},
                   {"id": "base-numero", "baseRuta": 3, "posiciones": ["01"]},
                   {"id": "nombre-lista", "baseRuta": "assets/p/a", "nombre": [], "posiciones": ["01"]},
                   {"id": "pos-texto", "baseRuta": "assets/p/b", "posiciones": "01"},
                   {"id": "exp-obj", "baseRuta": "assets/p/c", "posiciones": ["01"], "expresiones": {}},
                   {"id": "alto-texto", "baseRuta": "assets/p/d", "alto": "600", "posiciones": ["01"]},
                   "nadie",
                   {"id": "sin-poses", "baseRuta": "assets/p/e", "expresiones": ["neutral"]},
                   {"id": "bien", "baseRuta": "assets/p/bien", "posiciones": ["01"]}])");
    EXPECT_EQ(sincronizar(), 1);
    EXPECT_EQ(ids(), V{"bien-01"});
    // The group is "e", the folder, although the character's id is "sin-poses".
    EXPECT_EQ(cabezas(), V{"e|neutral|assets/p/e/exp_neutral.svg"});
}

TEST_F(ImportadorTest, CatalogosAusentesOIlegiblesNoAportanNada)
{
    // The first call runs before this test has written any catalog. The later ones go through
    // broken JSON, a document without the expected list, an "activos" that is not a list, and
    // bytes that are not valid UTF-8; none may throw.
    EXPECT_EQ(sincronizar(), 0);
    generico("esto no es JSON");
    personajes(R"({"otra": []})");
    EXPECT_EQ(sincronizar(), 0);
    generico(R"({"activos": {"id": "x"}})");
    personajes("\"texto\"");
    EXPECT_EQ(sincronizar(), 0);
    generico("[1, 2");
    personajes("\xff\xfe[]");
    EXPECT_EQ(sincronizar(), 0);
    EXPECT_TRUE(filas().empty());
    EXPECT_TRUE(cabezas().empty());
}

TEST_F(ImportadorTest, ReimportarNoCambiaNadaYNadaSeBorra)
{
    generico(R"([{"id": "a", "tipo": "objeto", "ruta": "assets/a.svg"},
                 {"id": "b", "tipo": "objeto", "ruta": "assets/b.svg", "nombre": "Be"}])");
    personajes(R"([{"id": "nina", "baseRuta": "assets/personajes/nina", "posiciones": ["01", "02"],
                    "expresiones": ["neutral", "feliz", "triste"]}])");
    EXPECT_EQ(sincronizar(), 4);
    const auto antes = filas();
    const auto cabezasAntes = cabezas();
    // The count is of entries imported, not of new rows: two generic entries and two poses give 4
    // again, though nothing changes.
    EXPECT_EQ(sincronizar(), 4);
    EXPECT_EQ(filas(), antes);
    EXPECT_EQ(cabezas(), cabezasAntes);

    // The pack changes: one entry is gone, one renamed, one pose less.
    generico(R"([{"id": "b", "tipo": "objeto", "ruta": "assets/b.svg", "nombre": "Be nueva"}])");
    personajes(
        R"([{"id": "nina", "baseRuta": "assets/personajes/nina", "posiciones": ["01"], "expresiones": ["neutral"]}])");
    // Two entries are read this time, but "a", "nina-02" and the two heads no longer named stay in
    // the tables, so documents that use them can still find them.
    EXPECT_EQ(sincronizar(), 2);
    EXPECT_EQ(ids(), (V{"a", "b", "nina-01", "nina-02"}));
    EXPECT_EQ(filas()[1].nombre, "Be nueva");
    EXPECT_EQ(cabezas().size(), 3u);
}

TEST_F(ImportadorTest, CadaCatalogoEsUnLoteQueFallaEntero)
{
    generico(R"([{"id": "a", "tipo": "objeto", "ruta": "assets/a.svg"}])");
    personajes(
        R"([{"id": "nina", "baseRuta": "assets/personajes/nina", "posiciones": ["01"], "expresiones": ["neutral"]}])");
    // Without this table the characters' batch fails after its poses have gone in, which is what
    // puts the rollback to the test.
    db.ejecutar("DROP TABLE cabezas");
    EXPECT_THROW(sincronizar(), ErrorSqlite);
    // The generic catalog was committed on its own; the characters' batch,
    // poses then heads, was rolled back as a whole when the heads failed.
    EXPECT_EQ(ids(), V{"a"});

    // With the table back, the trigger is the only cause of failure in the second half. It stops
    // entry "c", and "b", from the same batch, must not remain either.
    db.ejecutar("CREATE TABLE cabezas (grupo TEXT, expresion TEXT, ruta TEXT, PRIMARY KEY (grupo, expresion))");
    db.ejecutar("CREATE TRIGGER falla BEFORE INSERT ON activos WHEN NEW.id = 'c' BEGIN SELECT RAISE(ABORT, 'no'); END");
    generico(R"([{"id": "b", "tipo": "objeto", "ruta": "assets/b.svg"},
                 {"id": "c", "tipo": "objeto", "ruta": "assets/c.svg"}])");
    EXPECT_THROW(sincronizar(), ErrorSqlite);
    EXPECT_EQ(ids(), V{"a"});
    // The characters' catalog is sound by now, yet nothing of it is stored: the error in the
    // generic batch ends the run before its turn.
    EXPECT_TRUE(cabezas().empty());
}

TEST_F(ImportadorTest, BaseDatosCuentaGenericosMasPoses)
{
    generico(R"([{"id": "a", "tipo": "objeto", "ruta": "assets/a.svg"}])");
    personajes(R"([{"id": "nina", "baseRuta": "assets/personajes/nina", "posiciones": ["01", "05"],
                    "expresiones": ["neutral", "feliz", "triste"]}])");
    // Goes through the program's own database class instead of the bare importer. Taking the
    // result of the import first makes sure the total is read afterwards: one generic entry and
    // two poses are 3, with the three heads left out.
    BaseDatos base(datos.ruta(), recursos());
    EXPECT_EQ(base.sincronizarCatalogo().result(), 3);
    EXPECT_EQ(base.totalActivos().result(), 3);
}
