#pragma once

#include <QString>

#include <optional>

// How a document names a picture the user imported: "usuario/<hash>.<formato>".
// The picture lives in the store, never in a folder, so such a path is no
// resource path (rutaRecursoValida refuses it) and a build that knows nothing
// of imported pictures finds no file for it and draws its placeholder.
namespace ruta_usuario {

inline constexpr QStringView kPrefijo = u"usuario/";

bool es(const QString &ruta);
QString de(const QString &hash, const QString &formato);
// The hash a path names; none for any other path.
std::optional<QString> hash(const QString &ruta);

} // namespace ruta_usuario
