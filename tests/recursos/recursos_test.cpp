/*
 * Checks how paths relative to a data root become real files, and which paths are refused. The
 * first tests need no prepared files: one has no root at all, the other picks the root from the
 * folders around a program. The rest share a fixture with two temporary trees, one serving as the
 * root and one outside it, and ask the same Recursos for plain files, malformed paths and symbolic
 * links. A refusal shows as an empty result from resolver and leer.
 */
#include "recursos/recursos.h"

#include "carpeta_temporal.h"
#include "enlaces.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class RecursosEnCarpetaTest : public ::testing::Test
{
protected:
    RecursosEnCarpetaTest()
    {
        raiz.escribir(QStringLiteral("assets/catalogo.json"), "[]");
        raiz.escribir(QStringLiteral("assets/escenas/patio.svg"), "<svg/>");
        fuera.escribir(QStringLiteral("secreto.svg"), "<svg/>");
    }

    // Resolves links in the temporary folder's own path too, so expected and actual paths compare
    // equal even when that folder is reached through a link. A missing file would give an empty
    // string.
    QString canonica(const QString &relativa) const { return QFileInfo(raiz.archivo(relativa)).canonicalFilePath(); }

    CarpetaTemporal raiz;
    CarpetaTemporal fuera;
    // Must stay declared after raiz: members are initialised in declaration order and this one
    // takes its path. The constructor body writes the files later, so they are found at lookup
    // time.
    Recursos recursos{raiz.ruta()};
};

} // namespace

TEST(RecursosTest, SinRaizNoSeResuelveNada)
{
    EXPECT_FALSE(Recursos().resolver(QStringLiteral("assets/catalogo.json")));
    EXPECT_FALSE(Recursos().leer(QStringLiteral("assets/catalogo.json")));
}

// A data folder beside the program wins over the installed one, which is used when it is the one
// that exists. With neither, the answer is still bin/data.
TEST(RecursosTest, RaizInstaladaSoloSinCarpetaJuntoAlPrograma)
{
    const struct
    {
        const char *caso;
        bool junto;
        bool instalada;
        const char *esperada;
    } casos[] = {
        {"solo junto", true, false, "bin/data"},
        {"las dos", true, true, "bin/data"},
        {"solo instalada", false, true, "share/zorbalin/data"},
        {"ninguna", false, false, "bin/data"},
    };
    for (const auto &c : casos) {
        CarpetaTemporal prefijo;
        // Made in each case, so that bin itself exists even where it holds no data folder.
        QDir(prefijo.ruta()).mkpath(QStringLiteral("bin"));
        if (c.junto)
            QDir(prefijo.ruta()).mkpath(QStringLiteral("bin/data"));
        if (c.instalada)
            QDir(prefijo.ruta()).mkpath(QStringLiteral("share/zorbalin/data"));
        EXPECT_EQ(Recursos::paraPrograma(prefijo.archivo(QStringLiteral("bin"))).raiz(),
                  prefijo.archivo(QString::fromUtf8(c.esperada)))
            << c.caso;
    }
}

TEST_F(RecursosEnCarpetaTest, ResuelveUnArchivoDeLaRaiz)
{
    EXPECT_EQ(recursos.resolver(QStringLiteral("assets/catalogo.json")),
              canonica(QStringLiteral("assets/catalogo.json")));
    EXPECT_EQ(recursos.resolver(QStringLiteral("assets/escenas/patio.svg")),
              canonica(QStringLiteral("assets/escenas/patio.svg")));
    EXPECT_EQ(recursos.leer(QStringLiteral("assets/catalogo.json")), QByteArray("[]"));
}

TEST_F(RecursosEnCarpetaTest, RechazaRutasInseguras)
{
    // After the malformed paths come two folders and a missing file, which are well formed but
    // name no readable file. "assets/../assets/catalogo.json" would end at an existing file inside
    // the root, yet its ".." is enough to refuse it.
    for (const char *ruta : {"", "/etc/passwd", "../secreto.svg", "assets/../assets/catalogo.json", "assets/..",
                             "assets\\catalogo.json", "C:/assets/catalogo.json", "c:assets/catalogo.json",
                             "file:assets/catalogo.json", "assets", "assets/escenas", "assets/no-existe.svg"}) {
        EXPECT_FALSE(recursos.resolver(QString::fromUtf8(ruta))) << ruta;
        EXPECT_FALSE(recursos.leer(QString::fromUtf8(ruta))) << ruta;
    }
    // Built from a QChar because a null inside one of the C strings above would end that string
    // early.
    EXPECT_FALSE(rutaRecursoValida(QStringLiteral("assets/a") + QChar(0) + QStringLiteral("b.svg")));
    // This check looks at the text alone: resolver refused the same path above because the file is
    // missing.
    EXPECT_TRUE(rutaRecursoValida(QStringLiteral("assets/no-existe.svg")));
}

TEST_F(RecursosEnCarpetaTest, EnlacesQueSalenDeLaRaizNoSeAbren)
{
    OMITIR_SIN_ENLACES_SIMBOLICOS();
    const QString secreto = fuera.archivo(QStringLiteral("secreto.svg"));
    ASSERT_TRUE(QFile::link(secreto, raiz.archivo(QStringLiteral("assets/enlace.svg"))));
    // Here the way out lies in the middle of the path: the last part, secreto.svg, is an ordinary
    // file behind a linked folder.
    ASSERT_TRUE(QFile::link(fuera.ruta(), raiz.archivo(QStringLiteral("assets/carpeta"))));
    ASSERT_TRUE(QFile::link(raiz.archivo(QStringLiteral("assets/escenas/patio.svg")),
                            raiz.archivo(QStringLiteral("assets/dentro.svg"))));
    EXPECT_FALSE(recursos.resolver(QStringLiteral("assets/enlace.svg")));
    EXPECT_FALSE(recursos.resolver(QStringLiteral("assets/carpeta/secreto.svg")));
    EXPECT_FALSE(recursos.leer(QStringLiteral("assets/carpeta/secreto.svg")));
    // A link whose target stays under the root is accepted, and the result names the target,
    // patio.svg, not the link.
    EXPECT_EQ(recursos.resolver(QStringLiteral("assets/dentro.svg")),
              canonica(QStringLiteral("assets/escenas/patio.svg")));
}

TEST_F(RecursosEnCarpetaTest, UnaRaizEnlazadaSigueSiendoLaRaiz)
{
    OMITIR_SIN_ENLACES_SIMBOLICOS();
    CarpetaTemporal otra;
    const QString enlace = otra.archivo(QStringLiteral("data"));
    ASSERT_TRUE(QFile::link(raiz.ruta(), enlace));
    // Canonical file paths start with the real folder, not with enlace, so a containment check
    // against the unresolved root would refuse them.
    EXPECT_EQ(Recursos(enlace).resolver(QStringLiteral("assets/catalogo.json")),
              canonica(QStringLiteral("assets/catalogo.json")));
    EXPECT_FALSE(Recursos(raiz.archivo(QStringLiteral("no-existe"))).resolver(QStringLiteral("assets/catalogo.json")));
}
