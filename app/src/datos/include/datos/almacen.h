#pragma once

#include "datos/esquema.h"
#include "datos/sqlite.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <optional>

// The database file and its connection, opened on first use and kept open.
// Not thread-safe: BaseDatos gives it to one worker thread.
class Almacen
{
public:
    // An empty folder means the per-user application-support folder.
    explicit Almacen(QString carpeta = {});
    ~Almacen();

    // The open connection; a failed open leaves nothing open, so the next call retries.
    Conexion &abrir();
    // Closes the connection; the next call opens it again.
    void cerrar() { db_.reset(); }
    // What the last open found the schema to be; a store that is not alDia refuses writes.
    const EstadoEsquema &esquema() const { return esquema_; }
    // The database file; empty when the system names no data folder.
    QString ruta() const;
    // Closes the connection and moves the file, with SQLite's journals, to a
    // name beside it that carries the moment; nothing is deleted. The next
    // call starts an empty store. Returns the new name.
    QString apartar(const QDateTime &cuando);

    std::optional<QString> ajuste(const QString &clave);
    void guardarAjuste(const QString &clave, const QString &valor);

    // The `actualizado` of a storyboard row as this program last read or
    // wrote it: its next save of the row checks that nobody else wrote since.
    std::optional<QString> marcaVista(const QString &id) const;
    // None forgets the row.
    void recordarMarca(const QString &id, const std::optional<QString> &marca);

    static constexpr const char *kNombreArchivo = "/zorbalin.db";

private:
    QString rutaArchivo() const;

    QString carpeta_;
    std::unique_ptr<Conexion> db_;
    std::map<QString, QString> marcas_;
    EstadoEsquema esquema_;
};
