#include "datos/versiones_guardadas.h"

#include "dominio/json.h"

#include <stdexcept>

std::vector<ResumenVersion> VersionesGuardadas::versiones(const QString &proyectoId)
{
    // Row ids grow with every save, so they order the saves even when the
    // wall clock went back; pruning goes by them too.
    Sentencia s = db_.preparar("SELECT id, creada, datos FROM version WHERE proyecto_id = ? ORDER BY id DESC");
    s.enlazar(1, proyectoId);
    std::vector<ResumenVersion> lista;
    while (s.paso()) {
        ResumenVersion r = s.esNulo(2) ? ResumenVersion{.titulo = Guion::tituloPorDefecto(), .legible = false}
                                       : resumirDocumento(s.utf8(2));
        r.id = s.entero(0);
        r.creada = s.esNulo(1) ? QString() : s.texto(1);
        lista.push_back(std::move(r));
    }
    return lista;
}

GuionPtr VersionesGuardadas::cargar(std::int64_t versionId)
{
    Sentencia s = db_.preparar("SELECT datos FROM version WHERE id = ?");
    s.enlazar(1, versionId);
    if (!s.paso())
        throw std::runtime_error("Esta versión ya no se conserva");
    if (s.esNulo(0))
        throw ErrorLectura("Documento no válido: la versión no tiene datos");
    return Guion::fromTexto(std::string(s.utf8(0)));
}
