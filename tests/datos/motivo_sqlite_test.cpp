/*
 * Checks how SQLite failures are put into words. The first test provokes real errors on a
 * temporary store and on a path that cannot be opened, then compares the exception's Spanish
 * sentence with the technical detail it carries. The second passes result codes straight to the
 * function that chooses the reason, and checks the step that turns a reason into a full sentence.
 */
#include "datos/almacen.h"
#include "datos/motivo_sqlite.h"

#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>

// The user reads what went wrong in Spanish; SQLite's English stays in the
// detail, for the log and a message's details.
TEST(MotivoSqliteTest, LosFallosDelAlmacenSeDicenEnEspanolYGuardanElDetalle)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(Conexion &)> fallar;
        const char *frase;
        const char *detalle;
    };
    const std::vector<Caso> casos{
        {"solo lectura",
         [](Conexion &db) {
             db.ejecutar("PRAGMA query_only = 1");
             db.ejecutar("INSERT INTO ajuste (clave, valor) VALUES ('a', 'b')");
         },
         "El archivo de datos es de solo lectura.", "attempt to write a readonly database"},
        {"disco lleno",
         [](Conexion &db) {
             // SQLite does not lower this limit below the pages already in use, so the file stays
             // readable and the next table, which needs a new page, finds no room.
             db.ejecutar("PRAGMA max_page_count = 1");
             db.ejecutar("CREATE TABLE grande (x)");
         },
         "El disco está lleno.", "database or disk is full"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CarpetaTemporal tmp;
        Almacen almacen(tmp.ruta());
        try {
            caso.fallar(almacen.abrir());
            // Reached only if nothing was thrown; without it a case that stopped failing would
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ErrorSqlite &e) {
            EXPECT_STREQ(e.what(), caso.frase);
            EXPECT_EQ(e.detalle(), std::string("Error de la base de datos: ") + caso.detalle);
            EXPECT_EQ(detalleTecnico(e), QString::fromStdString(e.detalle()));
        }
    }
    try {
        Conexion(QStringLiteral("/no/existe/esta/carpeta/zorbalin.db"));
        ADD_FAILURE() << "opened a file in a missing folder";
    } catch (const ErrorSqlite &e) {
        EXPECT_STREQ(e.what(), "No se puede abrir el archivo de datos.");
        EXPECT_EQ(e.detalle(), "Error de la base de datos: unable to open database file");
    }
}

// Codes that a test cannot bring about as root (who writes in any folder) or
// without a second program.
TEST(MotivoSqliteTest, CadaCodigoTieneSuMotivo)
{
    struct Caso
    {
        int codigo;
        bool carpetaEscribible;
        const char *motivo;
    };
    // For SQLITE_CANTOPEN the flag decides the reason. SQLITE_READONLY_DIRECTORY is an extended
    // code (1544) whose low byte is 8, plain SQLITE_READONLY, so it must be told apart before
    // reducing it, or the folder would be reported as the file.
    const std::vector<Caso> casos{
        {SQLITE_CANTOPEN, false, "la carpeta del archivo de datos es de solo lectura"},
        {SQLITE_CANTOPEN, true, "no se puede abrir el archivo de datos"},
        {SQLITE_READONLY_DIRECTORY, true, "la carpeta del archivo de datos es de solo lectura"},
        {SQLITE_READONLY, true, "el archivo de datos es de solo lectura"},
        {SQLITE_BUSY, true, "otro programa está usando el archivo de datos"},
        {SQLITE_LOCKED, true, "otro programa está usando el archivo de datos"},
        {SQLITE_FULL, true, "el disco está lleno"},
        {SQLITE_IOERR_WRITE, true, "el disco no permitió leer o escribir el archivo de datos"},
        {SQLITE_CORRUPT, true, "el archivo de datos está dañado"},
        {SQLITE_ERROR, true, "el archivo de datos dio un error inesperado"},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(motivoSqlite(caso.codigo, caso.carpetaEscribible), QString::fromUtf8(caso.motivo)) << caso.codigo;
    EXPECT_EQ(fraseCompleta(QStringLiteral("el disco está lleno")), QStringLiteral("El disco está lleno."));
}
