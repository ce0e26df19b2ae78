/*
 * Checks what a save reports when the stored storyboard was changed or deleted by another store
 * since this one last read or wrote it. Each BaseDatos remembers for itself what it has seen of a
 * row, so two objects on one folder can disagree. The table test runs every outside change in a
 * new folder, and the other test shows that a store's own work raises no conflict.
 */
#include "datos/base_datos.h"

#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList titulosDeVersiones(BaseDatos &db, const QString &id)
{
    QStringList titulos;
    for (const ResumenVersion &v : db.versiones(id).result())
        titulos << v.titulo;
    return titulos;
}

} // namespace

// Two stores on one file stand for two programs. A save over a row that the
// other one wrote or deleted since this one read it keeps both and says so.
TEST(DosProgramasTest, UnGuardadoNoPierdeEnSilencioLoQueHizoElOtro)
{
    struct Caso
    {
        const char *nombre;
        // Has to wait for its own call to finish; otherwise uno could save before the change is in
        // the file.
        std::function<void(BaseDatos &otro, const GuionPtr &g)> otroHace;
        Conflicto conflicto;
        const char *conservado; // the other's title kept among the versions, if any
    };
    const std::vector<Caso> casos{
        {"guarda",
         [](BaseDatos &otro, const GuionPtr &g) {
             otro.guardar(g->copia({.titulo = QStringLiteral("Del otro")})).waitForFinished();
         },
         Conflicto::cambiadoFuera, "Del otro"},
        {"renombra (sin versión propia)",
         [](BaseDatos &otro, const GuionPtr &g) {
             otro.renombrar(g->id, QStringLiteral("Renombrado")).waitForFinished();
         },
         Conflicto::cambiadoFuera, "Renombrado"},
        {"borra", [](BaseDatos &otro, const GuionPtr &g) { otro.borrar(g->id).waitForFinished(); },
         Conflicto::borradoFuera, nullptr},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CarpetaTemporal tmp;
        BaseDatos uno(tmp.ruta());
        BaseDatos otro(tmp.ruta());
        const GuionPtr g = Guion::nuevo(QStringLiteral("Inicio"));
        ASSERT_EQ(uno.guardar(g).result(), Conflicto::ninguno);
        // The other store reads the row first, so its change starts from the current state.
        ASSERT_TRUE(otro.cargar(g->id).result());
        caso.otroHace(otro, g);

        // The copy keeps the id of g, so this save meets the row that the other store has touched.
        EXPECT_EQ(uno.guardar(g->copia({.titulo = QStringLiteral("Mío")})).result(), caso.conflicto);
        EXPECT_EQ(otro.cargar(g->id).result()->titulo, QStringLiteral("Mío"));
        const QStringList titulos = titulosDeVersiones(uno, g->id);
        EXPECT_EQ(titulos.front(), QStringLiteral("Mío"));
        if (caso.conservado) {
            // Exactly one: the other's title is kept even after a bare rename, and isn't stored
            // twice.
            EXPECT_EQ(titulos.count(QString::fromUtf8(caso.conservado)), 1) << titulos.join(u',').toStdString();
        }
        // Once both are kept, what this one wrote is what it knows: no conflict again.
        EXPECT_EQ(uno.guardar(g->copia({.titulo = QStringLiteral("Otra vez")})).result(), Conflicto::ninguno);
    }
}

TEST(DosProgramasTest, LoQueUnoMismoGuardaRenombraOLeeNoEsConflicto)
{
    CarpetaTemporal tmp;
    BaseDatos db(tmp.ruta());
    const GuionPtr g = Guion::nuevo(QStringLiteral("Inicio"));
    EXPECT_EQ(db.guardar(g).result(), Conflicto::ninguno);
    // g still holds the old title, so the save below puts "Inicio" back over the new name.
    db.renombrar(g->id, QStringLiteral("Nuevo nombre")).waitForFinished();
    EXPECT_EQ(db.guardar(g).result(), Conflicto::ninguno);
    EXPECT_EQ(db.cargar(g->id).result()->titulo, QStringLiteral("Inicio"));
    EXPECT_EQ(db.guardar(g).result(), Conflicto::ninguno);
    db.borrar(g->id).waitForFinished();
    EXPECT_EQ(db.guardar(g).result(), Conflicto::ninguno) << "a storyboard this program deleted comes back unasked";
    // Deleting took the earlier versions along; only the one from the last save is left.
    EXPECT_EQ(titulosDeVersiones(db, g->id).size(), 1);
}
