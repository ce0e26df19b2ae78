#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Whether a resource path may name a file below a root at all: relative,
// forward slashes only, no "..", no backslash, no colon (drive letters, URL
// schemes), no NUL, and no imported picture's path (ruta_usuario.h). A
// check of the text only; Recursos::resolver adds the file system's word.
bool rutaRecursoValida(const QString &relativa);

// The application's resources: a folder that holds the art pack in "assets/"
// and the fonts in "fonts/". Resources are named by paths relative to it with
// forward slashes, such as "assets/catalogo.json".
//
// Every file named by a catalog or a document is opened through resolver, so
// nothing outside the root is ever read. A value made once by the program's
// entry and handed to whoever reads resources; the empty root resolves nothing.
class Recursos
{
public:
    Recursos() = default;
    explicit Recursos(QString raiz)
        : raiz_(std::move(raiz))
    {
    }

    // The root of a program in carpetaPrograma: "data" beside the executable
    // when it exists or no installed folder does, otherwise the installed
    // folder "../share/zorbalin/data" beside the executable's "bin".
    static Recursos paraPrograma(const QString &carpetaPrograma);

    const QString &raiz() const { return raiz_; }

    // The absolute path of an existing file below the root, or none when the
    // path fails rutaRecursoValida or its canonical form (symbolic links
    // followed) lies outside the root's canonical form.
    std::optional<QString> resolver(const QString &relativa) const;
    // The bytes of a resource read through resolver; none on any failure.
    std::optional<QByteArray> leer(const QString &relativa) const;

private:
    QString raiz_;
};
