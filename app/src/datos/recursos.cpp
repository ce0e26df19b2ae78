/*
 * Finds the resources folder and turns relative names into absolute paths proven to lie below it.
 * leerRecurso goes through resolverRecurso, which checks the text of the name, then compares
 * canonical paths. The fixed root is shared between threads behind one mutex; the default is
 * worked out again on each call.
 */
#include "datos/recursos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace {

std::mutex &cerrojoRaiz()
{
    static std::mutex m;
    return m;
}

QString &raizFijada()
{
    static QString raiz;
    return raiz;
}

} // namespace

// Beside the executable wins, so a program run from its build folder and a
// portable copy find their own resources before any installed ones.
QString raizParaPrograma(const QString &carpetaPrograma)
{
    const QDir programa(carpetaPrograma);
    const QString junto = programa.filePath(QStringLiteral("data"));
    const QString instalada = QDir::cleanPath(programa.filePath(QStringLiteral("../share/zorbalin/data")));
    return QFileInfo(junto).isDir() || !QFileInfo(instalada).isDir() ? junto : instalada;
}

QString raizRecursos()
{
    {
        std::lock_guard bloqueo(cerrojoRaiz());
        // The return copies the text while the lock is still held; handing out a reference would
        // let fijarRaizRecursos change it under the reader.
        if (!raizFijada().isEmpty())
            return raizFijada();
    }
    return raizParaPrograma(QCoreApplication::applicationDirPath());
}

void fijarRaizRecursos(const QString &raiz)
{
    std::lock_guard bloqueo(cerrojoRaiz());
    raizFijada() = raiz;
}

bool rutaRecursoValida(const QString &relativa)
{
    // Any ".." is refused, even inside a name such as "a..b.png".
    return !relativa.isEmpty() && !relativa.startsWith(u'/') && !relativa.contains(QStringLiteral(".."))
        && !relativa.contains(u'\\') && !relativa.contains(u':') && !relativa.contains(QChar(0));
}

std::optional<QString> resolverRecurso(const QString &relativa)
{
    if (!rutaRecursoValida(relativa))
        return std::nullopt;
    QString raiz = QFileInfo(raizRecursos()).canonicalFilePath();
    if (raiz.isEmpty())
        return std::nullopt;
    // Only a root that is the top of the file system ends in a slash; without this the prefix
    // below would hold two.
    if (raiz.endsWith(u'/'))
        raiz.chop(1);
    // canonicalFilePath follows every link and is empty for a missing file.
    const QFileInfo archivo(raiz + u'/' + relativa);
    const QString real = archivo.canonicalFilePath();
    // The slash matters in the comparison: without it, a link from "/x/data" into "/x/data2" would
    // pass as inside.
    if (real.isEmpty() || !real.startsWith(raiz + u'/') || !QFileInfo(real).isFile())
        return std::nullopt;
    return real;
}

std::optional<QByteArray> leerRecurso(const QString &relativa)
{
    const std::optional<QString> ruta = resolverRecurso(relativa);
    if (!ruta)
        return std::nullopt;
    QFile f(*ruta);
    // A file that cannot be opened gives none, while an empty one gives an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}
