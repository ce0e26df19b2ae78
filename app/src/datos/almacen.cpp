/*
 * Keeps one SQLite connection, opened on first use, and reads and writes settings through it.
 * abrir() prepares the schema and caches the connection, and both setting methods start there.
 * apartar() drops the connection and the remembered marks, then renames the database with its side
 * files, so the next abrir() finds no file at the old path. The marks are held in memory, one per
 * id.
 */
#include "datos/almacen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr const char *kTablaAjustes = "CREATE TABLE IF NOT EXISTS ajuste (clave TEXT PRIMARY KEY, valor TEXT)";

} // namespace

Almacen::Almacen(QString carpeta)
    : carpeta_(std::move(carpeta))
{
}

Almacen::~Almacen() = default;

QString Almacen::ruta() const
{
    const QString carpeta =
        carpeta_.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : carpeta_;
    return carpeta.isEmpty() ? QString() : carpeta + QLatin1String(kNombreArchivo);
}

QString Almacen::rutaArchivo() const
{
    const QString archivo = ruta();
    if (archivo.isEmpty())
        throw std::runtime_error("No hay carpeta de datos de la aplicación");
    const QString carpeta = QFileInfo(archivo).path();
    if (!QDir().mkpath(carpeta))
        throw std::runtime_error("No se pudo crear la carpeta " + carpeta.toStdString());
    return archivo;
}

QString Almacen::apartar(const QDateTime &cuando)
{
    // The connection goes first, since Windows will not rename a file that SQLite holds open.
    db_.reset();
    marcas_.clear();
    const QString actual = rutaArchivo();
    // Cuts the three characters of ".db" so the time lands before the extension: guiones.db
    // becomes guiones-apartado-, the time and .db.
    const QString base =
        actual.chopped(3) + QStringLiteral("-apartado-") + cuando.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString nueva = base + QStringLiteral(".db");
    // A name already taken within the same second gets -2, then -3, until a free one is found.
    for (int n = 2; QFile::exists(nueva); ++n)
        nueva = base + QStringLiteral("-%1.db").arg(n);
    // A journal left beside an empty file would be played into it: it goes with its file.
    for (const QString &sufijo :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // The empty suffix is the database itself, which must be there and be renamed or this
        // throws; an absent side file is skipped.
        if ((sufijo.isEmpty() || QFile::exists(actual + sufijo)) && !QFile::rename(actual + sufijo, nueva + sufijo))
            throw std::runtime_error("No se pudo cambiar el nombre de " + (actual + sufijo).toStdString());
    }
    return nueva;
}

Conexion &Almacen::abrir()
{
    if (db_)
        return *db_;
    // Held locally until the schema is ready, so an exception leaves db_ empty and the next call
    // starts over.
    auto db = std::make_unique<Conexion>(rutaArchivo());
    esquema_ = prepararEsquema(*db);
    if (esquema_.uso == EstadoEsquema::Uso::alDia)
        db->ejecutar(kTablaAjustes);
    db_ = std::move(db);
    return *db_;
}

std::optional<QString> Almacen::ajuste(const QString &clave)
{
    Sentencia s = abrir().preparar("SELECT valor FROM ajuste WHERE clave = ? LIMIT 1");
    s.enlazar(1, clave);
    if (!s.paso())
        return std::nullopt;
    return s.textoOpcional(0);
}

void Almacen::guardarAjuste(const QString &clave, const QString &valor)
{
    abrir()
        .preparar("INSERT OR REPLACE INTO ajuste (clave, valor) VALUES (?, ?)")
        .enlazar(1, clave)
        .enlazar(2, valor)
        .ejecutar();
}

std::optional<QString> Almacen::marcaVista(const QString &id) const
{
    const auto marca = marcas_.find(id);
    if (marca == marcas_.end())
        return std::nullopt;
    return marca->second;
}

void Almacen::recordarMarca(const QString &id, const std::optional<QString> &marca)
{
    // An empty mark forgets the id, and marcaVista() then answers as for an id it never saw.
    if (marca)
        marcas_[id] = *marca;
    else
        marcas_.erase(id);
}
