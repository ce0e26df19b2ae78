#include "datos/versiones_guardadas.h"

#include "nombres_versiones.h"
#include "resumenes_guardados.h"

#include "dominio/json.h"

#include <stdexcept>

namespace {

// The summary read from the version's own document, for a version saved
// before its summary was kept.
ResumenVersion resumirFila(Sentencia &s, const ResumenVersion &listada)
{
    s.enlazar(1, listada.id);
    ResumenVersion r{.titulo = Guion::tituloPorDefecto(), .legible = false};
    if (s.paso()) {
        if (!s.esNulo(1))
            r = resumirDocumento(s.utf8(1));
        r.creada = s.texto(0);
    }
    r.id = listada.id;
    r.nombre = listada.nombre;
    s.reiniciar();
    return r;
}

} // namespace

std::vector<ResumenVersion> VersionesGuardadas::versiones(const QString &proyectoId)
{
    // Row ids grow with every save, so they order the saves even when the
    // wall clock went back; pruning goes by them too.
    ResumenesGuardados resumenes(db_);
    ResumenesGuardados::Lectura l = resumenes.leer(proyectoId);
    if (l.sinResumen.empty())
        return std::move(l.versiones);
    Sentencia s = db_.preparar("SELECT creada, datos FROM version WHERE id = ?");
    for (std::size_t i : l.sinResumen)
        l.versiones[i] = resumirFila(s, l.versiones[i]);
    // Kept, so that the document is read once; the list is whole without them.
    try {
        Transaccion t(db_);
        for (std::size_t i : l.sinResumen)
            resumenes.guardar(l.versiones[i]);
        t.confirmar();
    } catch (const ErrorSqlite &) {
        // A store that cannot be written lists from the documents every time.
    }
    return std::move(l.versiones);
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

void VersionesGuardadas::nombrar(std::int64_t versionId, const QString &nombre)
{
    NombresVersiones(db_).nombrar(versionId, nombre);
}

void VersionesGuardadas::quitarNombre(std::int64_t versionId)
{
    NombresVersiones(db_).quitar(versionId);
}
