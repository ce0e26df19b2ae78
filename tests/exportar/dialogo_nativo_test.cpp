#include "exportar/dialogo_nativo.h"

#include "carpeta_temporal.h"
#include "datos/base_datos.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QSettings>
#include <QTimer>

namespace {

// A user whose home has no documents folder and whose settings live in a
// folder of the test's own, so that whatever the dialog writes shows.
class DialogoNativoTest : public ::testing::Test
{
protected:
    DialogoNativoTest()
        : casaAntes_(qgetenv("HOME"))
        , configAntes_(qgetenv("XDG_CONFIG_HOME"))
    {
        for (const char *carpeta : {"casa", "config", "destino"})
            QDir(tmp.ruta()).mkpath(QString::fromLatin1(carpeta));
        qputenv("HOME", tmp.archivo(QStringLiteral("casa")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", tmp.archivo(QStringLiteral("config")).toLocal8Bit());
    }

    void SetUp() override
    {
#ifdef Q_OS_WIN
        GTEST_SKIP() << "Windows's own dialog answers no test, and its home folder is not HOME";
#endif
    }

    ~DialogoNativoTest() override
    {
        qputenv("HOME", casaAntes_);
        qputenv("XDG_CONFIG_HOME", configAntes_);
    }

    // Opens the dialog and saves as `ruta`, noting the folder it opened in.
    std::optional<QString> guardarComo(DialogoNativo &dialogo, const QString &ruta)
    {
        QTimer::singleShot(0, [&] {
            auto *abierto = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(abierto, nullptr);
            abiertoEn = abierto->directory().absolutePath();
            abierto->selectFile(ruta);
            QMetaObject::invokeMethod(abierto, &QDialog::accept);
        });
        return dialogo.pedirRuta(nullptr, {QStringLiteral("Imagen PNG"), QStringLiteral("png")},
                                 QStringLiteral("a.png"));
    }

    // Every file below the folder, however deep.
    QStringList archivosEn(const QString &carpeta) const
    {
        QStringList archivos;
        QDirIterator it(tmp.archivo(carpeta), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            archivos << it.next();
        return archivos;
    }

    CarpetaTemporal tmp;
    BaseDatos db{tmp.archivo(QStringLiteral("almacen"))};
    QString abiertoEn;

private:
    QByteArray casaAntes_;
    QByteArray configAntes_;
};

// The folder chosen last is where the next dialog opens, also in a later run
// (the store keeps it), and nothing is written among the user's settings.
TEST_F(DialogoNativoTest, RecuerdaLaCarpetaEnElAlmacenYNadaMas)
{
    const QString casa = QDir(tmp.archivo(QStringLiteral("casa"))).absolutePath();
    const QString destino = QDir(tmp.archivo(QStringLiteral("destino"))).absolutePath();
    {
        DialogoNativo dialogo(&db);
        db.ajuste(DialogoNativo::kClaveCarpeta).waitForFinished();
        const QString ruta = destino + QStringLiteral("/tablero.png");
        EXPECT_EQ(guardarComo(dialogo, ruta), ruta);
        EXPECT_EQ(abiertoEn, casa) << "no documents folder: the home folder, not the working one";
        EXPECT_EQ(dialogo.carpetaInicial(), destino);
    }
    EXPECT_EQ(db.ajuste(DialogoNativo::kClaveCarpeta).result(), destino);

    DialogoNativo otraVez(&db);
    db.ajuste(DialogoNativo::kClaveCarpeta).waitForFinished();
    EXPECT_EQ(guardarComo(otraVez, destino + QStringLiteral("/otro.png")), destino + QStringLiteral("/otro.png"));
    EXPECT_EQ(abiertoEn, destino);
    EXPECT_EQ(archivosEn(QStringLiteral("config")), QStringList());
    EXPECT_EQ(archivosEn(QStringLiteral("casa")), QStringList());
}

// A remembered folder that has gone since gives way to the home folder.
TEST_F(DialogoNativoTest, CarpetaRecordadaQueYaNoExiste)
{
    db.guardarAjuste(DialogoNativo::kClaveCarpeta, tmp.archivo(QStringLiteral("borrada"))).waitForFinished();
    DialogoNativo dialogo(&db);
    db.ajuste(DialogoNativo::kClaveCarpeta).waitForFinished();
    EXPECT_EQ(dialogo.carpetaInicial(), QDir::homePath());
}

#ifdef Q_OS_WIN
// Qt's widget dialog answers a test, and writes its memory where Windows's
// own would: the registry, which every Qt program shares.
class DialogoNativoRegistroTest : public DialogoNativoTest
{
protected:
    void SetUp() override { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true); }
    void TearDown() override { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); }

    static QVariantMap memoriaDeQt()
    {
        QSettings memoria(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject"));
        memoria.beginGroup(QStringLiteral("FileDialog"));
        QVariantMap valores;
        for (const QString &clave : memoria.allKeys())
            valores.insert(clave, memoria.value(clave));
        return valores;
    }
};

// Another Qt program's memory of its dialog stays as it was, and none is added.
TEST_F(DialogoNativoRegistroTest, LaMemoriaDeQtEnElRegistroQuedaComoEstaba)
{
    const QString destino = QDir(tmp.archivo(QStringLiteral("destino"))).absolutePath();
    for (const QVariantMap &antes :
         {QVariantMap{}, QVariantMap{{QStringLiteral("lastVisited"), QStringLiteral("file:///C:/otro")}}}) {
        {
            QSettings memoria(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject"));
            memoria.remove(QStringLiteral("FileDialog"));
            for (auto it = antes.cbegin(); it != antes.cend(); ++it)
                memoria.setValue(QStringLiteral("FileDialog/") + it.key(), it.value());
        }
        DialogoNativo dialogo(&db);
        const QString ruta = destino + QStringLiteral("/tablero.png");
        EXPECT_EQ(guardarComo(dialogo, ruta), ruta);
        EXPECT_EQ(memoriaDeQt(), antes);
    }
}
#endif

} // namespace
