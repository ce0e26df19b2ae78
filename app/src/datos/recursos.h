#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The application's resources: the folder "data" beside the executable or,
// installed, "share/zorbalin/data" beside the executable's "bin"; it holds the
// art pack in "assets/". Resources are named by paths relative to
// that folder with forward slashes, such as "assets/catalogo.json".
//
// Every file named by a catalog or a document is opened through
// resolverRecurso, so nothing outside the root is ever read.

// The resources root: the folder fixed by fijarRaizRecursos, otherwise
// "data" beside the executable when it exists or no installed folder does,
// otherwise the installed folder "../share/zorbalin/data". Safe from any thread.
QString raizRecursos();
// The default root for a program in carpetaPrograma, by the rule above.
QString raizParaPrograma(const QString &carpetaPrograma);
// Tests and the host may point the root elsewhere; an empty text restores the default.
void fijarRaizRecursos(const QString &raiz);

// Whether a resource path may name a file below the root at all: relative,
// forward slashes only, no "..", no backslash, no colon (drive letters, URL
// schemes), no NUL. A check of the text only; resolverRecurso adds the
// file system's word.
bool rutaRecursoValida(const QString &relativa);

// The absolute path of an existing file below the root, or none when the path
// fails rutaRecursoValida or its canonical form (symbolic links followed)
// lies outside the root's canonical form.
std::optional<QString> resolverRecurso(const QString &relativa);

// The bytes of a resource read through resolverRecurso; none on any failure.
std::optional<QByteArray> leerRecurso(const QString &relativa);
