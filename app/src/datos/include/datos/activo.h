#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

class Sentencia;

// One art piece of the library, as the catalog import indexed it.
struct Activo
{
    QString id{};
    // "escena", "personaje", "objeto" or "texto".
    QString tipo{};
    QString categoria{};
    QString nombre{};
    QString ruta{};
    // The character a pose belongs to; none for other art.
    std::optional<QString> grupo{};
    // Natural size: only the ratio matters when placing.
    double ancho = 400;
    double alto = 400;

    // From a row of "SELECT * FROM activos"; a NULL id, kind, name or path fails.
    static Activo deFila(const Sentencia &fila);

    bool operator==(const Activo &) const = default;
};

Q_DECLARE_METATYPE(Activo)
