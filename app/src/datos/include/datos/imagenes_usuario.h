#pragma once

#include "datos/activo.h"
#include "datos/marca_tiempo.h"
#include "datos/sqlite.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// A picture the user imported, as the store keeps it.
struct ImagenUsuario
{
    // Of the file as it was imported: the same file imported again is found by it.
    QString hash{};
    QString nombre{};
    // How datos are encoded, and the extension of the picture's path:
    // "png", "jpg", "webp", "gif" or "svg" (kept as its text).
    QString formato{};
    int ancho = 0;
    int alto = 0;
    // A PNG of at most kLadoMiniatura pixels on its longest side.
    QByteArray miniatura{};
    QString creada{};
    // Empty in lists: a photo is read only when it is drawn.
    QByteArray datos{};

    static constexpr int kLadoMiniatura = 160;
    // What a piece of art of the library has in `tipo` when it is an imported picture.
    static constexpr QStringView kTipo = u"imagen";
    // The longest name kept; a file name longer than that is cut.
    static constexpr qsizetype kMaximoNombre = 120;

    // The path a document names the picture by (ruta_usuario.h).
    QString ruta() const;
    // As a piece of the library, so the grid shows it and a drop places it like pack art.
    Activo comoActivo() const;
    // A name as the store keeps it: trimmed, on one line, cut to kMaximoNombre.
    static QString nombreLimpio(const QString &nombre);
};

// The pictures the user imported, one row each in `imagen_usuario`, beside the
// art pack's index. Documents refer to them by path; no storyboard owns one,
// so deleting or duplicating a storyboard leaves them as they are, and only
// the user removes one.
class ImagenesUsuario
{
public:
    explicit ImagenesUsuario(Conexion &db, Reloj reloj = std::chrono::system_clock::now)
        : db_(db)
        , reloj_(std::move(reloj))
    {
    }

    // The table; nothing when it is there already.
    static void crearTabla(Conexion &db);

    struct Guardada
    {
        ImagenUsuario imagen; // as stored, without datos
        bool nueva = false; // false: the same picture was there already, and is kept as it was
    };
    Guardada guardar(const ImagenUsuario &imagen);
    // Newest first, without datos; q filters by name.
    std::vector<ImagenUsuario> lista(const QString &q = {});
    // The stored bytes of a picture; none when it is not (or no longer) there.
    std::optional<QByteArray> datos(const QString &hash);
    // Throws when the picture is gone or the name is empty.
    void renombrar(const QString &hash, const QString &nombre);
    // Nothing when it is not there.
    void quitar(const QString &hash);

private:
    std::optional<ImagenUsuario> buscar(const QString &hash);

    Conexion &db_;
    Reloj reloj_;
};
