/*
 * Checks that a store creates its folder, file and schema on first opening, completes a file that
 * already exists, holds one row per setting and reports a bad file or folder by throwing. Each
 * test builds an Almacen on its own temporary folder and reaches SQLite through abrir; errors are
 * expected from the calls, not from the constructor.
 */
#include "datos/almacen.h"

#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Gives "type name" strings sorted by name alone, so "index idx_activos_tipo" can stand between
// two tables. Objects that SQLite names itself are left out.
std::vector<std::string> esquema(Conexion &db)
{
    std::vector<std::string> nombres;
    Sentencia s =
        db.preparar("SELECT type || ' ' || name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY name");
    while (s.paso())
        nombres.emplace_back(s.utf8(0));
    return nombres;
}

} // namespace

TEST(AlmacenTest, PrimerArranqueCreaCarpetaArchivoYEsquema)
{
    CarpetaTemporal tmp;
    // Two levels deep, because SQLite creates a missing file but not the folders above it.
    const QString carpeta = tmp.archivo(QStringLiteral("a/b"));
    Almacen almacen(carpeta);
    Conexion &db = almacen.abrir();
    EXPECT_TRUE(QFile::exists(carpeta + QStringLiteral("/zorbalin.db")));
    EXPECT_EQ(db.userVersion(), migraciones().back().version);
    const std::vector<std::string> esperado{
        "table activos",
        "table ajuste",
        "table cabezas",
        "index idx_activos_tipo",
        "index idx_version_proyecto",
        "table imagen_usuario",
        "table nombre_version",
        "trigger nombre_version_borrado",
        "table proyecto",
        "table resumen_version",
        "trigger resumen_version_borrado",
        "table version",
    };
    EXPECT_EQ(esquema(db), esperado);
    EXPECT_EQ(&almacen.abrir(), &db) << "one connection for the run";
}

TEST(AlmacenTest, ArchivoExistenteNoVuelveACrearNada)
{
    CarpetaTemporal tmp;
    {
        Almacen primero(tmp.ruta());
        primero.abrir().ejecutar("DROP TABLE ajuste");
        primero.abrir().ejecutar("CREATE TABLE extra (a)");
    }
    Almacen segundo(tmp.ruta());
    Conexion &db = segundo.abrir();
    const auto tablas = esquema(db);
    // The dropped table must return although the version number in the file was already current,
    // and the extra table must survive.
    EXPECT_NE(std::find(tablas.begin(), tablas.end(), "table ajuste"), tablas.end());
    EXPECT_NE(std::find(tablas.begin(), tablas.end(), "table extra"), tablas.end());
}

TEST(AlmacenTest, AjustesGuardanUnaFilaPorClave)
{
    CarpetaTemporal tmp;
    Almacen almacen(tmp.ruta());
    EXPECT_EQ(almacen.ajuste(QStringLiteral("tema")), std::nullopt);
    almacen.guardarAjuste(QStringLiteral("tema"), QStringLiteral("oscuro"));
    EXPECT_EQ(almacen.ajuste(QStringLiteral("tema")), QStringLiteral("oscuro"));
    almacen.guardarAjuste(QStringLiteral("tema"), QStringLiteral("claro"));
    EXPECT_EQ(almacen.ajuste(QStringLiteral("tema")), QStringLiteral("claro"));
    // Reading the setting back can't tell a replaced row from a second one, so the rows are
    // counted.
    Sentencia s = almacen.abrir().preparar("SELECT COUNT(*) FROM ajuste WHERE clave = 'tema'");
    ASSERT_TRUE(s.paso());
    EXPECT_EQ(s.entero(0), 1);
}

TEST(AlmacenTest, ArchivoQueNoEsSqliteDaErrorYReintenta)
{
    CarpetaTemporal tmp;
    const QByteArray basura(4096, 'x');
    tmp.escribir(QStringLiteral("zorbalin.db"), basura);
    Almacen almacen(tmp.ruta());
    EXPECT_THROW(almacen.abrir(), ErrorSqlite);
    // A failed opening must not count as open: the next call tries again and fails again.
    EXPECT_THROW(almacen.ajuste(QStringLiteral("tema")), ErrorSqlite);
    QFile f(tmp.archivo(QStringLiteral("zorbalin.db")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), basura) << "the damaged file is left as it was";
    f.close();

    // Once the file is replaced, the next call opens it.
    ASSERT_TRUE(QFile::remove(tmp.archivo(QStringLiteral("zorbalin.db"))));
    EXPECT_NO_THROW(almacen.abrir());
}

TEST(AlmacenTest, CarpetaImposibleDaError)
{
    CarpetaTemporal tmp;
    // A plain file stands where a parent folder is needed, so the folder can't be made.
    tmp.escribir(QStringLiteral("archivo"), "x");
    Almacen almacen(tmp.archivo(QStringLiteral("archivo/dentro")));
    EXPECT_THROW(almacen.abrir(), std::runtime_error);
}
