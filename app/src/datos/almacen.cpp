#include "datos/almacen.h"

#include "resumenes_guardados.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>

namespace {

constexpr std::array kCreacion{
    "CREATE TABLE activos (id TEXT PRIMARY KEY, tipo TEXT, categoria TEXT, nombre TEXT, ruta TEXT, "
    "etiquetas TEXT, grupo TEXT, ancho REAL, alto REAL)",
    "CREATE INDEX idx_activos_tipo ON activos (tipo, categoria)",
    "CREATE TABLE cabezas (grupo TEXT, expresion TEXT, ruta TEXT, PRIMARY KEY (grupo, expresion))",
    "CREATE TABLE proyecto (id TEXT PRIMARY KEY, titulo TEXT, sinopsis TEXT, filas INTEGER, columnas INTEGER, "
    "datos TEXT, creado TEXT, actualizado TEXT)",
    "CREATE TABLE version (id INTEGER PRIMARY KEY AUTOINCREMENT, proyecto_id TEXT, datos TEXT, creada TEXT)",
    "CREATE INDEX idx_version_proyecto ON version (proyecto_id)",
};
constexpr const char *kTablaAjustes = "CREATE TABLE IF NOT EXISTS ajuste (clave TEXT PRIMARY KEY, valor TEXT)";
constexpr int kVersionEsquema = 1;

void prepararEsquema(Conexion &db)
{
    const auto version = db.userVersion();
    if (version == kVersionEsquema)
        return;
    Transaccion t(db, true);
    if (version == 0) {
        for (const char *sql : kCreacion)
            db.ejecutar(sql);
    }
    db.fijarUserVersion(kVersionEsquema);
    t.confirmar();
}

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
    db_.reset();
    marcas_.clear();
    const QString actual = rutaArchivo();
    const QString base =
        actual.chopped(3) + QStringLiteral("-apartado-") + cuando.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString nueva = base + QStringLiteral(".db");
    for (int n = 2; QFile::exists(nueva); ++n)
        nueva = base + QStringLiteral("-%1.db").arg(n);
    // A journal left beside an empty file would be played into it: it goes with its file.
    for (const QString &sufijo :
         {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if ((sufijo.isEmpty() || QFile::exists(actual + sufijo)) && !QFile::rename(actual + sufijo, nueva + sufijo))
            throw std::runtime_error("No se pudo cambiar el nombre de " + (actual + sufijo).toStdString());
    }
    return nueva;
}

Conexion &Almacen::abrir()
{
    if (db_)
        return *db_;
    auto db = std::make_unique<Conexion>(rutaArchivo());
    prepararEsquema(*db);
    db->ejecutar(kTablaAjustes);
    ResumenesGuardados::preparar(*db);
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
    if (marca)
        marcas_[id] = *marca;
    else
        marcas_.erase(id);
}
