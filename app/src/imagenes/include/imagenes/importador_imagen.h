#pragma once

#include "datos/imagenes_usuario.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Makes of a file the user chose what the store keeps of it: the picture
// checked, decoded once, turned upright (a JPEG's EXIF orientation), brought
// down to kMaximoLadoGuardado and given its thumbnail. Anything it cannot take
// is refused with a notice in Spanish, before anything is stored. Runs on any
// thread, one file per call.
class ImportadorImagen
{
public:
    // Beyond these a file is refused before it is decoded: a few kilobytes of
    // PNG can claim billions of pixels.
    static constexpr qint64 kMaximoBytes = 40 * 1024 * 1024;
    static constexpr qint64 kMaximoPixeles = 30'000'000;
    static constexpr int kMaximoLadoGuardado = 4096;

    struct Resultado
    {
        std::optional<ImagenUsuario> imagen; // set when the file was taken
        QString aviso; // why it was not, for the user
    };

    static Resultado desdeArchivo(const QString &archivo);
    // nombreArchivo names the picture and the notices; its extension tells an
    // SVG from the rest only when the bytes do not.
    static Resultado desdeBytes(const QByteArray &bytes, const QString &nombreArchivo);
};
