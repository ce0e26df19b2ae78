/*
 * Exercises the store of the user's own pictures on a real SQLite database in a temporary folder.
 * Pictures are built in memory, saved under their hash, and then looked up through the list, the
 * search and the separate read of their bytes. The tests share the fixture's connection, which the
 * last fixture test switches to refusing writes. A plain test at the end checks the name cleaning
 * alone, with no database.
 */
#include "datos/almacen.h"
#include "datos/guiones_guardados.h"
#include "datos/imagenes_usuario.h"
#include "recursos/recursos.h"

#include "carpeta_temporal.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class ImagenesUsuarioTest : public ::testing::Test
{
protected:
    ImagenUsuario imagen(const QString &hash, const QString &nombre) const
    {
        ImagenUsuario i;
        i.hash = hash;
        i.nombre = nombre;
        i.formato = QStringLiteral("png");
        i.ancho = 640;
        i.alto = 480;
        i.miniatura = QByteArray("mini-") + hash.toUtf8();
        i.datos = QByteArray("datos-") + hash.toUtf8();
        return i;
    }

    static std::vector<QString> nombres(const std::vector<ImagenUsuario> &lista)
    {
        std::vector<QString> v;
        for (const ImagenUsuario &i : lista)
            v.push_back(i.nombre);
        return v;
    }

    CarpetaTemporal tmp;
    // Members are built in this order and destroyed in reverse: the folder must exist before the
    // store opens in it, and the connection must be there before the picture store takes it.
    Almacen almacen{tmp.ruta()};
    Conexion &db = almacen.abrir();
    std::chrono::system_clock::time_point ahora = std::chrono::system_clock::now();
    // Each reading of the clock moves it one second on, so pictures saved back to back never share
    // a time and newest-first order is predictable.
    ImagenesUsuario imagenes{db, [this] { return ahora += 1s; }};
};

} // namespace

TEST_F(ImagenesUsuarioTest, SeGuardaUnaVezYSeListaLaMasNuevaPrimero)
{
    EXPECT_TRUE(imagenes.guardar(imagen(QStringLiteral("a1"), QStringLiteral("Patio"))).nueva);
    EXPECT_TRUE(imagenes.guardar(imagen(QStringLiteral("b2"), QStringLiteral("Dibujo de Ana"))).nueva);
    // The same picture again, under another file name: the one kept is found, as it was.
    const ImagenesUsuario::Guardada otra = imagenes.guardar(imagen(QStringLiteral("a1"), QStringLiteral("Copia")));
    EXPECT_FALSE(otra.nueva);
    EXPECT_EQ(otra.imagen.nombre, QStringLiteral("Patio"));

    EXPECT_EQ(nombres(imagenes.lista()),
              (std::vector<QString>{QStringLiteral("Dibujo de Ana"), QStringLiteral("Patio")}));
    const ImagenUsuario patio = imagenes.lista().back();
    EXPECT_EQ(patio.ancho, 640);
    EXPECT_EQ(patio.miniatura, QByteArray("mini-a1"));
    // The list brings the thumbnail but leaves the full bytes empty; those are asked for by hash,
    // and an unknown hash gives nullopt.
    EXPECT_TRUE(patio.datos.isEmpty());
    EXPECT_EQ(imagenes.datos(QStringLiteral("a1")), QByteArray("datos-a1"));
    EXPECT_EQ(imagenes.datos(QStringLiteral("zz")), std::nullopt);
}

TEST_F(ImagenesUsuarioTest, ComoArteDeLaBibliotecaSuRutaNoEsDelPaquete)
{
    const Activo a = imagen(QStringLiteral("a1"), QStringLiteral("Patio")).comoActivo();
    EXPECT_EQ(a.ruta, QStringLiteral("usuario/a1.png"));
    EXPECT_EQ(a.tipo, ImagenUsuario::kTipo);
    EXPECT_DOUBLE_EQ(a.alto / a.ancho, 0.75);
    // The check for pack paths must refuse this one, so a user picture is not taken for a file of
    // the art pack.
    EXPECT_FALSE(rutaRecursoValida(a.ruta));
}

TEST_F(ImagenesUsuarioTest, LaBusquedaRenombrarYQuitar)
{
    imagenes.guardar(imagen(QStringLiteral("a1"), QStringLiteral("Patio del colegio")));
    imagenes.guardar(imagen(QStringLiteral("b2"), QStringLiteral("Logo")));
    EXPECT_EQ(nombres(imagenes.lista(QStringLiteral("  COLEGIO "))),
              std::vector<QString>{QStringLiteral("Patio del colegio")});

    // Line breaks and runs of spaces become one space and the ends are trimmed; a name of blanks
    // alone is an error.
    imagenes.renombrar(QStringLiteral("b2"), QStringLiteral("  Logo\n del  club "));
    EXPECT_EQ(nombres(imagenes.lista(QStringLiteral("club"))), std::vector<QString>{QStringLiteral("Logo del club")});
    EXPECT_THROW(imagenes.renombrar(QStringLiteral("b2"), QStringLiteral("   ")), std::runtime_error);

    imagenes.quitar(QStringLiteral("b2"));
    EXPECT_EQ(imagenes.datos(QStringLiteral("b2")), std::nullopt);
    // Renaming a removed picture throws instead of bringing its row back.
    EXPECT_THROW(imagenes.renombrar(QStringLiteral("b2"), QStringLiteral("Otro")), std::runtime_error);
    EXPECT_EQ(imagenes.lista().size(), 1u);
}

// Documents name pictures by path and own none of them: what happens to a
// storyboard leaves the pictures alone.
TEST_F(ImagenesUsuarioTest, BorrarUnGuionNoQuitaSusImagenes)
{
    imagenes.guardar(imagen(QStringLiteral("a1"), QStringLiteral("Patio")));
    const GuionPtr g = Guion::nuevo(QStringLiteral("Excursión"));
    GuionesGuardados guiones(db);
    guiones.guardar(*g);
    const QString copia = guiones.duplicar(g->id);
    guiones.borrar(g->id);
    guiones.borrar(copia);
    EXPECT_EQ(imagenes.datos(QStringLiteral("a1")), QByteArray("datos-a1"));
}

TEST_F(ImagenesUsuarioTest, UnAlmacenQueNoSePuedeEscribirNoGuardaNada)
{
    db.ejecutar("PRAGMA query_only = 1");
    EXPECT_THROW(imagenes.guardar(imagen(QStringLiteral("a1"), QStringLiteral("Patio"))), ErrorSqlite);
    db.ejecutar("PRAGMA query_only = 0");
    EXPECT_TRUE(imagenes.lista().empty());
}

TEST(ImagenUsuario, ElNombreQuedaEnUnaLineaYAcotado)
{
    EXPECT_EQ(ImagenUsuario::nombreLimpio(QStringLiteral(" a\tb\n")), QStringLiteral("a b"));
    // The emoji takes two UTF-16 units, so the text is one unit over the maximum. A plain cut
    // there would keep half of the pair; the whole emoji has to go, which leaves the maximum minus
    // one.
    const QString largo = QString(ImagenUsuario::kMaximoNombre - 1, u'x') + QStringLiteral("😀");
    const QString limpio = ImagenUsuario::nombreLimpio(largo);
    EXPECT_EQ(limpio.size(), ImagenUsuario::kMaximoNombre - 1);
}
