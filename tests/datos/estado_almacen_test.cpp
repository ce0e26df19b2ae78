/*
 * Checks what a start reports about a store that works, refuses writes or is damaged, and how a
 * damaged one is moved away so that an empty one can begin. The fixture's constructor runs a
 * complete start and saves forty storyboards, so each test begins with a real file and then
 * restricts its connection or overwrites its bytes. Stores are local objects, and the bytes are
 * replaced only while none is open.
 */
#include "datos/estado_almacen.h"

#include "datos/almacen.h"
#include "datos/consultas_activos.h"
#include "datos/guiones_guardados.h"
#include "recursos/recursos.h"

#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using Uso = EstadoAlmacen::Uso;

// A small art pack, and a store that a previous run left with its catalog and
// enough storyboards to span many pages of the file.
class EstadoAlmacenTest : public ::testing::Test
{
protected:
    // The catalog has to be on disk before the start that imports it. It lists a single object,
    // which is why the tests below expect a total of 1. The check is an EXPECT because the ASSERT
    // macros return from the function and cannot be used in a constructor.
    EstadoAlmacenTest()
    {
        paquete.escribir(QStringLiteral("assets/catalogo.json"),
                         R"([{"id": "obj-mesa", "tipo": "objeto", "ruta": "assets/objetos/mesa.svg"}])");
        Almacen almacen(datos.ruta());
        EXPECT_EQ(importarAlArrancar(almacen, recursos).uso, Uso::completo);
        // Forty synopses of 2000 characters come to 80,000, so half of the file is still much more
        // than one page. The letter starts again at a after 26 storyboards.
        for (int i = 0; i < 40; ++i)
            GuionesGuardados(almacen.abrir())
                .guardar(*Guion::nuevo(QStringLiteral("Guion %1").arg(i))
                              ->copia({.sinopsis = QString(2000, QLatin1Char('a' + i % 26))}));
    }

    QString archivo() const { return datos.archivo(QStringLiteral("zorbalin.db")); }
    QByteArray contenido(const QString &ruta) const
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Truncating first matters for the short cases, since otherwise the tail of the old file would
    // remain. The file is flushed and closed when f goes out of scope.
    void reemplazar(const QByteArray &bytes) const
    {
        QFile f(archivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    CarpetaTemporal paquete;
    CarpetaTemporal datos;
    // Declared after paquete because its initializer reads that folder's path, and members are
    // initialized in the order of declaration.
    Recursos recursos{paquete.ruta()};
};

} // namespace

TEST_F(EstadoAlmacenTest, UnAlmacenQueNoSePuedeEscribirAbreSoloParaLeer)
{
    CarpetaTemporal sinPaquete;
    // With a pack the import itself writes; without one only the start's own test of a write finds out.
    for (const QString &raiz : {paquete.ruta(), sinPaquete.ruta()}) {
        SCOPED_TRACE(raiz == paquete.ruta() ? "con paquete" : "sin paquete");
        // query_only belongs to a connection, not to the file, so the test relies on abrir giving
        // back the same connection on later calls. A new store for each pass starts without the
        // setting.
        Almacen almacen(datos.ruta());
        // Root ignores file permissions; SQLite's own read-only mode stands in for them.
        almacen.abrir().ejecutar("PRAGMA query_only = 1");
        const EstadoAlmacen estado = importarAlArrancar(almacen, Recursos(raiz));
        EXPECT_EQ(estado.uso, Uso::soloLectura);
        EXPECT_EQ(estado.motivo, QStringLiteral("el archivo de datos es de solo lectura"));
        EXPECT_FALSE(estado.detalle.isEmpty());
        EXPECT_EQ(estado.ruta, archivo());
        EXPECT_EQ(ConsultasActivos(almacen.abrir()).totalActivos(), 1) << "the catalog already stored";
        EXPECT_EQ(GuionesGuardados(almacen.abrir()).proyectos().size(), 40u);
    }
}

TEST_F(EstadoAlmacenTest, UnArchivoQueNoEsUnaBaseDeDatosOEstaCortadoEsIlegible)
{
    // Read once before the loop, because each case overwrites the file and the cuts have to come
    // from the healthy one.
    const QByteArray entero = contenido(archivo());
    // The first case has no SQLite header at all. The second keeps the header and the first pages
    // but loses the rest. The third is exactly the 100 bytes of a SQLite header, without the page
    // content that should follow it.
    const std::pair<const char *, QByteArray> casos[] = {
        {"texto", QByteArray(4096, 'x')},
        {"cortado a la mitad", entero.left(entero.size() / 2)},
        {"solo la cabecera", entero.left(100)},
    };
    for (const auto &[nombre, bytes] : casos) {
        SCOPED_TRACE(nombre);
        reemplazar(bytes);
        Almacen almacen(datos.ruta());
        const EstadoAlmacen estado = importarAlArrancar(almacen, recursos);
        EXPECT_EQ(estado.uso, Uso::ilegible);
        EXPECT_EQ(estado.ruta, archivo());
        EXPECT_TRUE(estado.detalle.startsWith(QStringLiteral("Error de la base de datos: ")))
            << estado.detalle.toStdString();
        EXPECT_EQ(contenido(archivo()), bytes) << "nothing is written to a damaged file";
    }
}

// Uses one store object throughout: it fails to start on a damaged file, sets it aside, starts
// again on the free name and is set aside a second time.
TEST_F(EstadoAlmacenTest, ApartarRenombraConLaFechaSinBorrarYEmpiezaVacio)
{
    const QByteArray basura(4096, 'x');
    reemplazar(basura);
    Almacen almacen(datos.ruta());
    ASSERT_EQ(importarAlArrancar(almacen, recursos).uso, Uso::ilegible);
    // Written after the failed start, since SQLite looks at a file of this name when it opens the
    // database beside it.
    datos.escribir(QStringLiteral("zorbalin.db-journal"), "diario");

    // A fixed time makes the new name predictable: 4 March 2026 at 05:06:07 becomes
    // 2026-03-04-050607.
    const QDateTime cuando(QDate(2026, 3, 4), QTime(5, 6, 7));
    const QString apartado = almacen.apartar(cuando);
    EXPECT_EQ(apartado, datos.archivo(QStringLiteral("zorbalin-apartado-2026-03-04-050607.db")));
    EXPECT_EQ(contenido(apartado), basura);
    EXPECT_EQ(contenido(apartado + QStringLiteral("-journal")), "diario") << "the journal goes with its file";
    EXPECT_FALSE(QFile::exists(archivo() + QStringLiteral("-journal")));

    // The file name is free now, so the same object creates a new store and imports the catalog
    // again, while the forty storyboards stay in the file set aside.
    EXPECT_EQ(importarAlArrancar(almacen, recursos).uso, Uso::completo);
    EXPECT_EQ(ConsultasActivos(almacen.abrir()).totalActivos(), 1);
    EXPECT_TRUE(GuionesGuardados(almacen.abrir()).proyectos().empty());

    // Set aside twice in the same second, the first one stays.
    EXPECT_EQ(almacen.apartar(cuando), datos.archivo(QStringLiteral("zorbalin-apartado-2026-03-04-050607-2.db")));
    EXPECT_EQ(contenido(apartado), basura);
    // The three are the damaged file, its journal and the second store. Nothing is left under the
    // original name.
    EXPECT_EQ(QDir(datos.ruta()).entryList(QDir::Files).size(), 3) << "nothing deleted";
}
