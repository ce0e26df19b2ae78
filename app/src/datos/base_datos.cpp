/*
 * Turns each database operation into a job for the worker thread and returns a future for its
 * outcome. Jobs run one at a time in call order, so a load asked for after a save sees what was
 * saved. They capture their arguments by value, because the caller may have returned before they
 * run, and the ones that query tables build a short-lived query object over the connection from
 * a.abrir(). Almacen also remembers a time stamp per storyboard: loading and saving record it, and
 * a save hands it back to detect that the row was changed elsewhere.
 */
#include "datos/base_datos.h"

#include "datos/consultas_activos.h"
#include "datos/guiones_guardados.h"
#include "datos/importador_catalogo.h"
#include "datos/versiones_guardadas.h"

BaseDatos::BaseDatos(QString carpeta, Recursos recursos)
    : almacen_(std::make_unique<Almacen>(std::move(carpeta)))
    , recursos_(std::move(recursos))
{
}

BaseDatos::~BaseDatos() = default;

QFuture<void> BaseDatos::esperarPendientes()
{
    // The job does nothing; its future finishes only after the jobs queued before it.
    return ejecutar([](Almacen &) {});
}

void BaseDatos::detener()
{
    // Closing is queued like any other job, so a save that is still pending runs before it, on a
    // store not yet closed.
    ejecutar([](Almacen &a) { a.cerrar(); });
    trabajador_.esperarTodo();
}

QFuture<std::optional<QString>> BaseDatos::ajuste(QString clave)
{
    return ejecutar([clave](Almacen &a) { return a.ajuste(clave); });
}

QFuture<void> BaseDatos::guardarAjuste(QString clave, QString valor)
{
    return ejecutar([clave, valor](Almacen &a) { a.guardarAjuste(clave, valor); });
}

QFuture<std::vector<ResumenProyecto>> BaseDatos::proyectos()
{
    return ejecutar([](Almacen &a) { return GuionesGuardados(a.abrir()).proyectos(); });
}

QFuture<GuionPtr> BaseDatos::cargar(QString id)
{
    return ejecutar([id](Almacen &a) {
        GuionesGuardados::Cargado cargado = GuionesGuardados(a.abrir()).cargarConMarca(id);
        a.recordarMarca(id, cargado.actualizado);
        return cargado.guion;
    });
}

QFuture<Conflicto> BaseDatos::guardar(GuionPtr guion)
{
    return ejecutar([guion](Almacen &a) {
        // The remembered stamp is compared with the row's: a different one gives cambiadoFuera, a
        // missing row borradoFuera, and no stamp at all skips the check.
        const auto guardado = GuionesGuardados(a.abrir()).guardar(*guion, a.marcaVista(guion->id));
        a.recordarMarca(guion->id, guardado.actualizado);
        return guardado.conflicto;
    });
}

QFuture<void> BaseDatos::renombrar(QString id, QString titulo)
{
    return ejecutar([id, titulo](Almacen &a) {
        const QString actualizado = GuionesGuardados(a.abrir()).renombrar(id, titulo);
        // Renaming changes the row's stamp, so without this the next save of a loaded storyboard
        // would report our own rename as an outside change. One that was never loaded or saved
        // here stays without a mark.
        if (a.marcaVista(id))
            a.recordarMarca(id, actualizado);
    });
}

QFuture<QString> BaseDatos::duplicar(QString id)
{
    return ejecutar([id](Almacen &a) { return GuionesGuardados(a.abrir()).duplicar(id); });
}

QFuture<void> BaseDatos::borrar(QString id)
{
    return ejecutar([id](Almacen &a) {
        GuionesGuardados(a.abrir()).borrar(id);
        // A mark left behind would make a later save under this id report borradoFuera for our own
        // deletion.
        a.recordarMarca(id, std::nullopt);
    });
}

QFuture<std::vector<ResumenVersion>> BaseDatos::versiones(QString id)
{
    return ejecutar([id](Almacen &a) { return VersionesGuardadas(a.abrir()).versiones(id); });
}

QFuture<GuionPtr> BaseDatos::cargarVersion(std::int64_t versionId)
{
    // No mark is recorded: the project row was not read, so a later save is still checked against
    // the stamp known before.
    return ejecutar([versionId](Almacen &a) { return VersionesGuardadas(a.abrir()).cargar(versionId); });
}

QFuture<std::int64_t> BaseDatos::guardarConNombre(GuionPtr guion, QString nombre)
{
    return ejecutar([guion, nombre](Almacen &a) {
        const auto guardado = GuionesGuardados(a.abrir()).guardarConNombre(*guion, nombre, a.marcaVista(guion->id));
        // Naming the newest version writes no row: the mark already known stays.
        if (!guardado.actualizado.isEmpty())
            a.recordarMarca(guion->id, guardado.actualizado);
        return guardado.version;
    });
}

QFuture<void> BaseDatos::quitarNombre(std::int64_t versionId)
{
    return ejecutar([versionId](Almacen &a) { VersionesGuardadas(a.abrir()).quitarNombre(versionId); });
}

QFuture<int> BaseDatos::sincronizarCatalogo()
{
    return ejecutar([this](Almacen &a) { return ImportadorCatalogo(a.abrir(), recursos_).sincronizar(); });
}

QFuture<EstadoAlmacen> BaseDatos::importarAlArrancar()
{
    // The leading :: selects the free function; the bare name would find this member instead.
    return ejecutar([this](Almacen &a) { return ::importarAlArrancar(a, recursos_); });
}

QFuture<QString> BaseDatos::apartar()
{
    // The time is taken when the job runs, not when it was requested.
    return ejecutar([](Almacen &a) { return a.apartar(QDateTime::currentDateTime()); });
}

QFuture<std::vector<Activo>> BaseDatos::activos(QString tipo, QString q, int limite)
{
    return ejecutar([tipo, q, limite](Almacen &a) { return ConsultasActivos(a.abrir()).activos(tipo, q, limite); });
}

QFuture<QStringList> BaseDatos::categorias(QString tipo)
{
    return ejecutar([tipo](Almacen &a) { return ConsultasActivos(a.abrir()).categorias(tipo); });
}

QFuture<int> BaseDatos::totalActivos()
{
    return ejecutar([](Almacen &a) { return ConsultasActivos(a.abrir()).totalActivos(); });
}

QFuture<CabezasPorGrupo> BaseDatos::cabezasPorGrupo()
{
    return ejecutar([](Almacen &a) { return ConsultasActivos(a.abrir()).cabezasPorGrupo(); });
}

QFuture<ImagenesUsuario::Guardada> BaseDatos::guardarImagen(ImagenUsuario imagen)
{
    return ejecutar([imagen = std::move(imagen)](Almacen &a) { return ImagenesUsuario(a.abrir()).guardar(imagen); });
}

QFuture<std::vector<ImagenUsuario>> BaseDatos::imagenes(QString q)
{
    return ejecutar([q](Almacen &a) { return ImagenesUsuario(a.abrir()).lista(q); });
}

QFuture<std::optional<QByteArray>> BaseDatos::datosImagen(QString hash)
{
    return ejecutar([hash](Almacen &a) { return ImagenesUsuario(a.abrir()).datos(hash); });
}

QFuture<void> BaseDatos::renombrarImagen(QString hash, QString nombre)
{
    return ejecutar([hash, nombre](Almacen &a) { ImagenesUsuario(a.abrir()).renombrar(hash, nombre); });
}

QFuture<void> BaseDatos::quitarImagen(QString hash)
{
    return ejecutar([hash](Almacen &a) { ImagenesUsuario(a.abrir()).quitar(hash); });
}
