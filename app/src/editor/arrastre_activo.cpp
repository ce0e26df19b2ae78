/*
 * Carries an asset through a drag as compact JSON under one MIME type. Both functions share the
 * same keys, so a key changed in one must change in the other.
 */
#include "editor/arrastre_activo.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace ArrastreActivo {

std::unique_ptr<QMimeData> empaquetar(const Activo &activo)
{
    QJsonObject objeto{
        {"id", activo.id},     {"tipo", activo.tipo},   {"categoria", activo.categoria}, {"nombre", activo.nombre},
        {"ruta", activo.ruta}, {"ancho", activo.ancho}, {"alto", activo.alto},
    };
    // Left out when absent, so that unpacking gives back no group instead of an empty one.
    if (activo.grupo)
        objeto.insert("grupo", *activo.grupo);
    auto datos = std::make_unique<QMimeData>();
    datos->setData(kTipoMime, QJsonDocument(objeto).toJson(QJsonDocument::Compact));
    return datos;
}

std::optional<Activo> desempaquetar(const QMimeData *datos)
{
    if (!datos || !datos->hasFormat(kTipoMime))
        return std::nullopt;
    const QJsonDocument documento = QJsonDocument::fromJson(datos->data(kTipoMime));
    const QJsonObject o = documento.object();
    const auto texto = [&](const char *clave) { return o.value(clave).toString(); };
    // Id, type and path are required; a missing or non-string value reads as empty and rejects the
    // drop, while category and name may be empty.
    if (!documento.isObject() || texto("id").isEmpty() || texto("tipo").isEmpty() || texto("ruta").isEmpty())
        return std::nullopt;
    Activo activo;
    activo.id = texto("id");
    activo.tipo = texto("tipo");
    activo.categoria = texto("categoria");
    activo.nombre = texto("nombre");
    activo.ruta = texto("ruta");
    if (o.value("grupo").isString())
        activo.grupo = texto("grupo");
    // A size that is missing or not a number becomes 400.
    activo.ancho = o.value("ancho").toDouble(400);
    activo.alto = o.value("alto").toDouble(400);
    return activo;
}

} // namespace ArrastreActivo
