/*
 * Checks what a start makes of the data file and what it tells the user. The fixture leaves a
 * store with one storyboard, and the tests on the store's state open it again and hand it to
 * prepararArranque. A complete or read-only store goes on to ZorbalinApp, whose home page shows a
 * notice or none. An unreadable one goes to VentanaErrorArranque, and once the user chooses to set
 * the file aside, empezarDeNuevo continues with an empty store. The remaining tests build the
 * error window directly from a failure, for which closing is the only choice.
 */
#include "arranque.h"
#include "ventana_error_arranque.h"
#include "zorbalin_app.h"

#include "datos/base_datos.h"
#include "inicio/lista_guiones.h"
#include "inicio/pagina_inicio.h"
#include "inicio/tarjeta_guion.h"
#include "recursos/recursos.h"
#include "tema/renderizador_svg.h"

#include "carpeta_temporal.h"
#include "esperar.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <sqlite3.h>

namespace {

// A one-piece art pack and a store folder as a previous run left it: catalog
// imported and one storyboard kept.
class ArranqueTest : public ::testing::Test
{
protected:
    ArranqueTest()
    {
        paquete.escribir(QStringLiteral("assets/catalogo.json"),
                         R"([{"id": "obj-mesa", "tipo": "objeto", "ruta": "assets/objetos/mesa.svg"}])");
        // This first store object is gone when the constructor ends, so each test opens the folder
        // as a new start would. Waiting on both calls makes sure that the catalog and the
        // storyboard are written by then.
        BaseDatos anterior(tmp.ruta(), recursos);
        anterior.importarAlArrancar().waitForFinished();
        anterior.guardar(Guion::nuevo(QStringLiteral("Intacto"))).waitForFinished();
    }

    QString archivo() const { return tmp.archivo(QStringLiteral("zorbalin.db")); }

    // The search goes through all descendants, so it also finds buttons that the toolkit adds by
    // itself.
    static QStringList textosDeBotones(const QWidget &ventana)
    {
        QStringList textos;
        for (const QAbstractButton *boton : ventana.findChildren<QAbstractButton *>())
            textos << boton->text();
        return textos;
    }

    CarpetaTemporal paquete;
    CarpetaTemporal tmp;
    // Built from paquete, and svg in turn from this, so the order of these members matters.
    Recursos recursos{paquete.ruta()};
    RenderizadorSvg svg{recursos};
};

} // namespace

TEST_F(ArranqueTest, UnAlmacenSoloDeLecturaArrancaConLosGuionesYLoDiceEnLaPortada)
{
    BaseDatos db(tmp.ruta(), recursos);
    // Root ignores file permissions; SQLite's own read-only mode stands in for them.
    db.ejecutar([](Almacen &a) { a.abrir().ejecutar("PRAGMA query_only = 1"); });
    // The connection has to be read-only before this call, as the state it reports is what the
    // test is about.
    const EstadoAlmacen estado = prepararArranque(*qApp, db, recursos);
    ASSERT_EQ(estado.uso, EstadoAlmacen::Uso::soloLectura);

    ZorbalinApp app(db, svg);
    app.setEstadoAlmacen(estado);
    app.resize(1200, 800);
    app.show();
    auto *inicio = qobject_cast<PaginaInicio *>(app.pagina());
    ASSERT_NE(inicio, nullptr);
    // The list is filled asynchronously. Both the list and its first card are looked up on each
    // try, because either may still be absent.
    esperarHasta([&] {
        auto *lista = inicio->findChild<ListaGuiones *>();
        return lista && lista->tarjeta(0);
    });
    ListaGuiones *lista = inicio->findChild<ListaGuiones *>();
    ASSERT_TRUE(lista && lista->tarjeta(0));
    EXPECT_EQ(lista->tarjeta(0)->resumen().titulo, QStringLiteral("Intacto"));
    EXPECT_TRUE(inicio->aviso()->isVisible());
    EXPECT_EQ(inicio->aviso()->text(),
              QStringLiteral("No se pueden guardar cambios ahora: el archivo de datos es de solo lectura. "
                             "Puedes ver y abrir tus guiones, pero lo que cambies no se guardará."));
    EXPECT_EQ(inicio->aviso()->accessibleName(), inicio->aviso()->text());

    // Back from a storyboard, the new home page says it again; it is the program's state, not a passing event.
    app.abrir(lista->tarjeta(0)->resumen().id);
    app.cerrar();
    auto *otra = qobject_cast<PaginaInicio *>(app.pagina());
    ASSERT_NE(otra, nullptr);
    EXPECT_EQ(otra->aviso()->text(), inicio->aviso()->text());

    // waitForFinished() rethrows the exception kept in the future, so the refused write shows up
    // here as ErrorSqlite.
    EXPECT_THROW(db.guardar(Guion::nuevo(QStringLiteral("Nuevo"))).waitForFinished(), ErrorSqlite);
    EXPECT_EQ(db.proyectos().result().size(), 1u) << "nothing lost, nothing half-written";
}

TEST_F(ArranqueTest, UnAlmacenSanoNoMuestraAviso)
{
    BaseDatos db(tmp.ruta(), recursos);
    const EstadoAlmacen estado = prepararArranque(*qApp, db, recursos);
    EXPECT_EQ(estado.uso, EstadoAlmacen::Uso::completo);
    ZorbalinApp app(db, svg);
    app.setEstadoAlmacen(estado);
    auto *inicio = qobject_cast<PaginaInicio *>(app.pagina());
    ASSERT_NE(inicio, nullptr);
    // The app is not shown in this test, so isVisible() would be false for any widget and prove
    // nothing; isHidden() tells that the notice itself is hidden.
    EXPECT_TRUE(inicio->aviso()->isHidden());
}

TEST_F(ArranqueTest, UnArchivoIlegibleSeOfreceApartarYSeEmpiezaVacio)
{
    // These bytes lack the header that SQLite expects at the start of a database, so it refuses
    // the file.
    const QByteArray basura(4096, 'x');
    {
        // The inner block closes the file, and so flushes it, before the store opens it.
        QFile f(archivo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(basura);
    }
    BaseDatos db(tmp.ruta(), recursos);
    const EstadoAlmacen estado = prepararArranque(*qApp, db, recursos);
    ASSERT_EQ(estado.uso, EstadoAlmacen::Uso::ilegible);

    VentanaErrorArranque ventana(estado);
    EXPECT_EQ(ventana.text(), QStringLiteral("No se puede leer el archivo de datos."));
    EXPECT_TRUE(ventana.informativeText().contains(QDir::toNativeSeparators(archivo())));
    // SQLite's own English message is kept for the details, while the main text stays in the
    // user's language.
    EXPECT_EQ(ventana.detailedText(), QStringLiteral("Error de la base de datos: file is not a database"));
    const QStringList botones = textosDeBotones(ventana);
    EXPECT_TRUE(botones.contains(QStringLiteral("Apartar y empezar de nuevo")));
    EXPECT_TRUE(botones.contains(QStringLiteral("Cerrar")));
    EXPECT_TRUE(botones.contains(QStringLiteral("Mostrar los detalles...")))
        << "the toolkit's own button in Spanish: " << botones.join(QStringLiteral(", ")).toStdString();
    // With closing as the default, pressing Enter by habit does not set the data aside.
    EXPECT_EQ(ventana.defaultButton()->text(), QStringLiteral("Cerrar"));

    ventana.show();
    ventana.botonApartar()->click();
    ASSERT_TRUE(ventana.apartarElegido());
    // Goes on with the same store object. The storyboard is gone, but the count of 1 below shows
    // that the catalog was imported again.
    EXPECT_EQ(empezarDeNuevo(db).uso, EstadoAlmacen::Uso::completo);
    EXPECT_TRUE(db.proyectos().result().empty());
    EXPECT_EQ(db.totalActivos().result(), 1);
    // The name of the file set aside has a variable part, so it is found by pattern; exactly one
    // match is expected.
    const QStringList apartados = QDir(tmp.ruta()).entryList({QStringLiteral("zorbalin-apartado-*.db")});
    ASSERT_EQ(apartados.size(), 1);
    QFile apartado(tmp.archivo(apartados[0]));
    ASSERT_TRUE(apartado.open(QIODevice::ReadOnly));
    EXPECT_EQ(apartado.readAll(), basura) << "set aside, never deleted";
}

TEST_F(ArranqueTest, OtroFalloSoloOfreceCerrarYLoDiceEnEspanol)
{
    // The error is made by hand, with no store opened. The window must turn the SQLite code into a
    // Spanish sentence and leave the raw message to the details.
    VentanaErrorArranque ventana(archivo(), ErrorSqlite(SQLITE_CANTOPEN, "unable to open database file", archivo()));
    EXPECT_EQ(ventana.text(), QStringLiteral("Zorbalín no pudo arrancar."));
    EXPECT_TRUE(ventana.informativeText().contains(QDir::toNativeSeparators(archivo())));
    EXPECT_TRUE(ventana.informativeText().endsWith(QStringLiteral("No se puede abrir el archivo de datos.")))
        << ventana.informativeText().toStdString();
    EXPECT_EQ(ventana.detailedText(), QStringLiteral("Error de la base de datos: unable to open database file"));
    // The button exists only where setting the file aside is offered, so callers must expect null
    // here.
    EXPECT_EQ(ventana.botonApartar(), nullptr);
    ventana.show();
    ventana.defaultButton()->click();
    EXPECT_FALSE(ventana.apartarElegido());
    // "Close" is the toolkit's untranslated label for its standard button.
    EXPECT_FALSE(textosDeBotones(ventana).contains(QStringLiteral("Close")));
}

TEST_F(ArranqueTest, UnAlmacenDeOtroArranqueQueNoRespondeSoloOfreceCerrar)
{
    VentanaErrorArranque ventana(AlmacenOcupado{archivo()});
    EXPECT_EQ(ventana.text(), QStringLiteral("Zorbalín ya está abierto, pero no responde."));
    EXPECT_TRUE(ventana.informativeText().contains(QDir::toNativeSeparators(archivo())));
    // Comparing the whole list also rules out a button for details.
    EXPECT_EQ(textosDeBotones(ventana), QStringList{QStringLiteral("Cerrar")});
}

TEST_F(ArranqueTest, SinCarpetaDeRecursosLaNombraYSoloOfreceCerrar)
{
    const QString raiz = QStringLiteral("/opt/zorbalin/share/zorbalin/data");
    VentanaErrorArranque ventana(FaltanRecursos{raiz});
    EXPECT_EQ(ventana.text(), QStringLiteral("Zorbalín no pudo arrancar."));
    EXPECT_TRUE(ventana.informativeText().contains(QDir::toNativeSeparators(raiz)));
    EXPECT_EQ(textosDeBotones(ventana), QStringList{QStringLiteral("Cerrar")});
}
