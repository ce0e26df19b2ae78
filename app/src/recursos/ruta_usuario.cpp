/*
 * Builds and takes apart the document paths of imported pictures, both directions sharing one
 * prefix.
 */
#include "recursos/ruta_usuario.h"

bool ruta_usuario::es(const QString &ruta)
{
    return ruta.startsWith(kPrefijo);
}

QString ruta_usuario::de(const QString &hash, const QString &formato)
{
    return kPrefijo.toString() + hash + u'.' + formato;
}

std::optional<QString> ruta_usuario::hash(const QString &ruta)
{
    if (!es(ruta))
        return std::nullopt;
    const QStringView resto = QStringView(ruta).mid(kPrefijo.size());
    const qsizetype punto = resto.indexOf(u'.');
    // A dot in first place means an empty hash, so "usuario/.png" yields none.
    if (punto <= 0)
        return std::nullopt;
    return resto.left(punto).toString();
}
