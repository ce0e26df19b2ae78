/*
 * Builds store files as earlier or later schema versions would leave them, then checks how they
 * open: older files are upgraded, while newer ones and those whose upgrade fails stay readable and
 * refuse writes. Each test has the fixture write a file by running the migrations up to a chosen
 * number, with that connection closed before the file is opened again. Tests of refused writes
 * compare the bytes of the file before and after, and a shared check reads the old storyboard and
 * its two saves back.
 */
#include "datos/almacen.h"
#include "datos/esquema.h"
#include "datos/estado_almacen.h"
#include "datos/guiones_guardados.h"
#include "datos/versiones_guardadas.h"
#include "recursos/recursos.h"

#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sqlite3.h>

namespace {

using Uso = EstadoEsquema::Uso;

// A store as a build that knew schema version `version` left it: one
// storyboard and two of its saves, written without what later builds add.
class EsquemaTest : public ::testing::Test
{
protected:
    QString archivo() const { return tmp.archivo(QStringLiteral("zorbalin.db")); }

    // Applies just the steps numbered up to version, so 1 gives the oldest layout. The optional
    // retoque runs on the filled tables, for tests that need something odd in the file. The
    // connection is local, so it is closed on return and callers can read or reopen the file at
    // once.
    void dejarComoVersion(int version, void (*retoque)(Conexion &) = nullptr)
    {
        Conexion db(archivo());
        for (const Migracion &paso : migraciones())
            if (paso.version <= version)
                paso.aplicar(db);
        db.ejecutar("INSERT INTO proyecto (id, titulo, filas, columnas, datos, creado, actualizado) VALUES "
                    "('g1', 'Antiguo', 2, 3, '{\"id\":\"g1\",\"titulo\":\"Antiguo\"}', '2025-01-01T10:00:00.000', "
                    "'2025-01-01T10:00:00.000')");
        // In a new table these two rows get ids 1 and 2, and a test below names the first by its
        // id.
        for (int i = 0; i < 2; ++i)
            db.ejecutar("INSERT INTO version (proyecto_id, datos, creada) VALUES "
                        "('g1', '{\"id\":\"g1\",\"titulo\":\"Antiguo\"}', '2025-01-01T10:00:00.000')");
        if (retoque)
            retoque(db);
        // Set last, after the steps and the retouch, so the file carries the number asked for
        // whatever ran before.
        db.setUserVersion(version);
    }

    // Gives the raw bytes of the file, or an empty array if it cannot be opened.
    QByteArray contenido() const
    {
        QFile f(archivo());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // What a user sees of the old storyboard through this build.
    void seVeLoGuardado(Conexion &db)
    {
        const auto lista = GuionesGuardados(db).proyectos();
        // ASSERT leaves only this helper, not the calling test, but it does guard the lista[0]
        // below.
        ASSERT_EQ(lista.size(), 1u);
        EXPECT_EQ(lista[0].titulo, QStringLiteral("Antiguo"));
        EXPECT_EQ(VersionesGuardadas(db).versiones(QStringLiteral("g1")).size(), 2u);
    }

    CarpetaTemporal tmp;
};

} // namespace

TEST_F(EsquemaTest, UnArchivoDeCadaVersionAnteriorSeActualizaSinPerderNada)
{
    // The last step holds the current number, so the steps have to be in rising order. The loop
    // stops one short of it: with four steps it would try 1, 2 and 3.
    const int actual = migraciones().back().version;
    for (int version = 1; version < actual; ++version) {
        SCOPED_TRACE(version);
        // The folder lasts for the whole test, so the file upgraded in the pass before has to go,
        // or the first steps would meet their own tables. The store of that pass is local to the
        // loop body and already destroyed by now.
        QFile::remove(archivo());
        dejarComoVersion(version);
        Almacen almacen(tmp.ruta());
        Conexion &db = almacen.abrir();
        EXPECT_EQ(almacen.esquema().uso, Uso::alDia);
        EXPECT_EQ(db.userVersion(), actual);
        EXPECT_TRUE(db.tieneTabla("resumen_version"));
        EXPECT_TRUE(db.tieneTabla("nombre_version"));
        EXPECT_TRUE(db.tieneTabla("imagen_usuario"));
        seVeLoGuardado(db);
        // What the new steps added works on the old rows.
        VersionesGuardadas(db).nombrar(1, QStringLiteral("Primer borrador"));
        // Version 1 is the older of the two saves and the list is expected newest first, so it is
        // the last element.
        EXPECT_EQ(VersionesGuardadas(db).versiones(QStringLiteral("g1")).back().nombre,
                  QStringLiteral("Primer borrador"));
    }
}

TEST_F(EsquemaTest, UnArchivoRebajadoAUnoPorUnaCompilacionAntiguaVuelveAActualizarse)
{
    // Builds before ordered steps wrote 1 over any other number, keeping the tables.
    dejarComoVersion(migraciones().back().version);
    {
        // The temporary connection is gone at the end of this statement, before the store opens
        // the file.
        Conexion(archivo()).setUserVersion(1);
    }
    // The number says 1 but the later tables exist, so the upgrade has to run its steps over
    // tables that are already there and still reach the current number.
    Almacen almacen(tmp.ruta());
    EXPECT_EQ(almacen.abrir().userVersion(), migraciones().back().version);
    EXPECT_EQ(almacen.esquema().uso, Uso::alDia);
    seVeLoGuardado(almacen.abrir());
}

TEST_F(EsquemaTest, UnArchivoDeUnaCompilacionMasNuevaSeAbreSoloParaLeerYNoSeReescribe)
{
    dejarComoVersion(migraciones().back().version);
    {
        // One above the last known step is the smallest number that counts as newer.
        Conexion(archivo()).setUserVersion(migraciones().back().version + 1);
    }
    const QByteArray antes = contenido();
    {
        // The inner block closes the store before the bytes are compared, so a write made as late
        // as closing would show too.
        Almacen almacen(tmp.ruta());
        const EstadoAlmacen estado = importarAlArrancar(almacen, Recursos());
        EXPECT_EQ(estado.uso, EstadoAlmacen::Uso::soloLectura);
        EXPECT_EQ(estado.motivo,
                  QStringLiteral("el archivo de datos fue creado con una versión más nueva de Zorbalín"));
        seVeLoGuardado(almacen.abrir());
        EXPECT_THROW(GuionesGuardados(almacen.abrir()).guardar(*Guion::nuevo()), ErrorSqlite);
        EXPECT_THROW(almacen.guardarAjuste(QStringLiteral("tema"), QStringLiteral("oscuro")), ErrorSqlite);
    }
    EXPECT_EQ(contenido(), antes);
}

TEST_F(EsquemaTest, UnPasoQueFallaDejaElArchivoComoEstabaYSoloParaLeer)
{
    dejarComoVersion(1);
    const QByteArray antes = contenido();
    // The file is at 1, so the run takes the real second step and then the failing third. That way
    // an earlier step has already succeeded when the failure comes.
    const Migracion pasos[] = {
        migraciones()[0],
        migraciones()[1],
        {3,
         [](Conexion &db) {
             // The table is made before the throw so that the failing step itself leaves something
             // to undo.
             db.ejecutar("CREATE TABLE a_medias (x)");
             throw ErrorSqlite(SQLITE_FULL, "database or disk is full");
         }},
    };
    {
        Conexion db(archivo());
        const EstadoEsquema estado = prepararEsquema(db, pasos);
        EXPECT_EQ(estado.uso, Uso::sinMigrar);
        // Has to stop the test here, because the next line dereferences fallo.
        ASSERT_TRUE(estado.fallo);
        EXPECT_EQ(estado.fallo->codigo(), SQLITE_FULL);
        EXPECT_EQ(db.userVersion(), 1);
        EXPECT_FALSE(db.tieneTabla("resumen_version")) << "the earlier step is undone with the failed one";
        EXPECT_FALSE(db.tieneTabla("a_medias"));
        seVeLoGuardado(db);
        EXPECT_THROW(GuionesGuardados(db).guardar(*Guion::nuevo()), ErrorSqlite) << "never written half-upgraded";
    }
    EXPECT_EQ(contenido(), antes);
}

// SQLite keeps tables and indexes in one namespace, so an index called imagen_usuario blocks a
// table of that name. The index is added by the retouch, after the rows and before the number is
// set.
TEST_F(EsquemaTest, UnaActualizacionRechazadaAbreElAlmacenSoloParaLeerYDicePorQue)
{
    // An index holding the name the last step needs makes that step fail as a real store would.
    dejarComoVersion(migraciones().back().version - 1,
                     [](Conexion &db) { db.ejecutar("CREATE INDEX imagen_usuario ON version (creada)"); });
    Almacen almacen(tmp.ruta());
    const EstadoAlmacen estado = importarAlArrancar(almacen, Recursos());
    EXPECT_EQ(estado.uso, EstadoAlmacen::Uso::soloLectura);
    EXPECT_EQ(estado.motivo, QStringLiteral("el archivo de datos dio un error inesperado"));
    EXPECT_TRUE(estado.detalle.startsWith(QStringLiteral("Error de la base de datos: ")))
        << estado.detalle.toStdString();
    // Still one below the current number, which shows that the failed step did not count as done.
    EXPECT_EQ(almacen.abrir().userVersion(), migraciones().back().version - 1);
    seVeLoGuardado(almacen.abrir());
}
