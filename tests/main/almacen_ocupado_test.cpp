/*
 * Checks that a start and a save wait for another connection's exclusive lock on the store's file
 * instead of failing. The fixture leaves a store with a catalog of one piece. Each test then has a
 * helper thread hold the lock for three seconds while the test's own thread goes on to use the
 * store.
 */
#include "arranque.h"

#include "datos/base_datos.h"
#include "estado/estado_editor.h"
#include "recursos/recursos.h"

#include "carpeta_temporal.h"
#include "esperar.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <chrono>
#include <semaphore>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Another program writing: it holds the store's file exclusively for a while
// from its own connection, taken before the constructor returns.
class OtroEscribe
{
public:
    OtroEscribe(const QString &archivo, std::chrono::milliseconds durante)
        : hilo_([this, archivo, durante] {
            Conexion otra(archivo);
            // EXCLUSIVE takes the lock at once; a plain BEGIN would put it off until the first
            // access.
            otra.ejecutar("BEGIN EXCLUSIVE");
            tomado_.release();
            std::this_thread::sleep_for(durante);
            otra.ejecutar("COMMIT");
        })
    {
        tomado_.acquire();
    }
    // The thread uses this object's semaphore, so the object must not go away before the thread
    // ends.
    ~OtroEscribe() { hilo_.join(); }

private:
    // Declared before hilo_, because the thread may release it as soon as it starts.
    std::binary_semaphore tomado_{0};
    std::thread hilo_;
};

class AlmacenOcupadoTest : public ::testing::Test
{
protected:
    AlmacenOcupadoTest()
    {
        paquete.escribir(QStringLiteral("assets/catalogo.json"),
                         R"([{"id": "obj-mesa", "tipo": "objeto", "ruta": "assets/objetos/mesa.svg"}])");
        BaseDatos anterior(tmp.ruta(), recursos);
        anterior.importarAlArrancar().waitForFinished();
    }

    QString archivo() const { return tmp.archivo(QStringLiteral("zorbalin.db")); }

    CarpetaTemporal paquete;
    CarpetaTemporal tmp;
    Recursos recursos{paquete.ruta()};
};

} // namespace

TEST_F(AlmacenOcupadoTest, UnArranqueEsperaAQueOtroProgramaSuelteElArchivo)
{
    OtroEscribe otro(archivo(), 3s);
    BaseDatos db(tmp.ruta(), recursos);
    const EstadoAlmacen estado = prepararArranque(*qApp, db, recursos);
    EXPECT_EQ(estado.uso, EstadoAlmacen::Uso::completo) << estado.motivo.toStdString();
    EXPECT_EQ(db.totalActivos().result(), 1);
}

TEST_F(AlmacenOcupadoTest, UnGuardadoEsperaAQueOtroProgramaSuelteElArchivo)
{
    BaseDatos db(tmp.ruta(), recursos);
    EstadoEditor editor(db);
    esperar(editor.abrir(Guion::nuevo(QStringLiteral("Antes"))));
    editor.cambiarTitulo(QStringLiteral("Durante"));
    // Taken once the storyboard is open, so that the save is what meets the lock.
    OtroEscribe otro(archivo(), 3s);
    EXPECT_FALSE(esperarError(editor.guardarAhora()));
    EXPECT_FALSE(editor.errorGuardado()) << editor.errorGuardado()->toStdString();
    EXPECT_FALSE(editor.sucio());
    // Read back from the store, since the editor's own copy would show the new title even if
    // nothing had been written.
    EXPECT_EQ(db.cargar(editor.guion()->id).result()->titulo, QStringLiteral("Durante"));
}
