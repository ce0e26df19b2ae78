#include "recursos/recursos.h"

#include "recursos/ruta_usuario.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool rutaRecursoValida(const QString &relativa)
{
    return !relativa.isEmpty() && !relativa.startsWith(u'/') && !ruta_usuario::es(relativa)
        && !relativa.contains(QStringLiteral("..")) && !relativa.contains(u'\\') && !relativa.contains(u':')
        && !relativa.contains(QChar(0));
}

// Beside the executable wins, so a program run from its build folder and a
// portable copy find their own resources before any installed ones.
Recursos Recursos::paraPrograma(const QString &carpetaPrograma)
{
    const QDir programa(carpetaPrograma);
    const QString junto = programa.filePath(QStringLiteral("data"));
    const QString instalada = QDir::cleanPath(programa.filePath(QStringLiteral("../share/zorbalin/data")));
    return Recursos(QFileInfo(junto).isDir() || !QFileInfo(instalada).isDir() ? junto : instalada);
}

std::optional<QString> Recursos::resolver(const QString &relativa) const
{
    if (!rutaRecursoValida(relativa) || raiz_.isEmpty())
        return std::nullopt;
    QString raiz = QFileInfo(raiz_).canonicalFilePath();
    if (raiz.isEmpty())
        return std::nullopt;
    if (raiz.endsWith(u'/'))
        raiz.chop(1);
    // canonicalFilePath follows every link and is empty for a missing file.
    const QFileInfo archivo(raiz + u'/' + relativa);
    const QString real = archivo.canonicalFilePath();
    if (real.isEmpty() || !real.startsWith(raiz + u'/') || !QFileInfo(real).isFile())
        return std::nullopt;
    return real;
}

std::optional<QByteArray> Recursos::leer(const QString &relativa) const
{
    const std::optional<QString> ruta = resolver(relativa);
    if (!ruta)
        return std::nullopt;
    QFile f(*ruta);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}
