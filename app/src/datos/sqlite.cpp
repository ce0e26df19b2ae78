/*
 * Wraps a SQLite connection, its prepared statements and its transactions in objects that let go
 * of what they hold when destroyed, and turns a failure to open, prepare, bind or step into
 * ErrorSqlite. A statement comes from a connection, has its parameters bound counting from 1, is
 * advanced with paso() and is then read by column, counting from 0. A transaction begun inside
 * another becomes a savepoint, and one that is never confirmed is undone by its destructor.
 * Statements must be gone before their connection closes.
 */
#include "datos/sqlite.h"

#include "datos/motivo_sqlite.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace {

[[noreturn]] void fallar(sqlite3 *db, int codigo)
{
    // sqlite3_errmsg speaks of the latest call on the connection, so no unrelated call may come
    // between the failure and this line.
    const char *mensaje = db ? sqlite3_errmsg(db) : sqlite3_errstr(codigo);
    const char *archivo = db ? sqlite3_db_filename(db, "main") : nullptr;
    throw ErrorSqlite(codigo, mensaje, archivo ? QString::fromUtf8(archivo) : QString());
}

// Only a file that cannot be opened asks: the folder is looked at then alone.
bool carpetaEscribible(int codigo, const QString &ruta)
{
    // Extended codes keep the primary code in their low byte: SQLITE_CANTOPEN_ISDIR is 526, and
    // 526 & 0xff gives 14, SQLITE_CANTOPEN.
    if ((codigo & 0xff) != SQLITE_CANTOPEN || ruta.isEmpty())
        return true;
    const QFileInfo carpeta(QFileInfo(ruta).absolutePath());
    // A folder that does not exist counts as writable, so the folder is blamed only when it is
    // there and refuses writing.
    return !carpeta.isDir() || carpeta.isWritable();
}

} // namespace

ErrorSqlite::ErrorSqlite(int codigo, const std::string &mensaje, const QString &ruta)
    : ErrorSqlite(codigo, motivoSqlite(codigo, carpetaEscribible(codigo, ruta)), mensaje)
{
}

// The base is built before the members, so the sentence is made from motivo while it is still
// whole and only then is it moved.
ErrorSqlite::ErrorSqlite(int codigo, QString motivo, const std::string &mensaje)
    : std::runtime_error(fraseCompleta(motivo).toStdString())
    , codigo_(codigo)
    , motivo_(std::move(motivo))
    , detalle_("Error de la base de datos: " + mensaje)
{
}

QString detalleTecnico(const std::exception &e)
{
    if (const auto *sqlite = dynamic_cast<const ErrorSqlite *>(&e))
        return QString::fromStdString(sqlite->detalle());
    return QString::fromUtf8(e.what());
}

Sentencia::Sentencia(sqlite3 *db, std::string_view sql)
    : db_(db)
{
    // The length goes along, so the view needs no closing zero. One Sentencia holds one statement:
    // with no tail pointer, text after the first is not compiled.
    const int rc = sqlite3_prepare_v2(db_, sql.data(), int(sql.size()), &stmt_, nullptr);
    if (rc != SQLITE_OK)
        fallar(db_, rc);
}

Sentencia::~Sentencia()
{
    sqlite3_finalize(stmt_);
}

// Returns from the method it is written in, with *this so that binds can be chained; it needs db_
// in scope.
#define ZORBALIN_ENLAZAR(llamada)                                                                                      \
    do {                                                                                                               \
        const int rc = (llamada);                                                                                      \
        if (rc != SQLITE_OK)                                                                                           \
            fallar(db_, rc);                                                                                           \
        return *this;                                                                                                  \
    } while (false)

Sentencia &Sentencia::enlazar(int i, std::nullptr_t)
{
    ZORBALIN_ENLAZAR(sqlite3_bind_null(stmt_, i));
}

Sentencia &Sentencia::enlazar(int i, std::int64_t valor)
{
    ZORBALIN_ENLAZAR(sqlite3_bind_int64(stmt_, i, valor));
}

Sentencia &Sentencia::enlazar(int i, double valor)
{
    ZORBALIN_ENLAZAR(sqlite3_bind_double(stmt_, i, valor));
}

Sentencia &Sentencia::enlazar(int i, std::string_view utf8)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once. The QString overload depends on it,
    // since its UTF-8 buffer dies when it returns.
    ZORBALIN_ENLAZAR(sqlite3_bind_text64(stmt_, i, utf8.data(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Sentencia &Sentencia::enlazarBytes(int i, const QByteArray &bytes)
{
    ZORBALIN_ENLAZAR(sqlite3_bind_blob64(stmt_, i, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT));
}

#undef ZORBALIN_ENLAZAR

Sentencia &Sentencia::enlazar(int i, const QString &texto)
{
    const QByteArray utf8 = texto.toUtf8();
    return enlazar(i, std::string_view(utf8.constData(), std::size_t(utf8.size())));
}

Sentencia &Sentencia::enlazar(int i, const std::optional<QString> &texto)
{
    return texto ? enlazar(i, *texto) : enlazar(i, nullptr);
}

bool Sentencia::paso()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Resetting makes the statement usable again and reports the step's own error once more, so
    // the message fallar() reads is still the right one.
    sqlite3_reset(stmt_);
    fallar(db_, rc);
}

void Sentencia::ejecutar()
{
    while (paso()) { }
}

// Bindings outlive a reset; clearing them makes a parameter that is not bound again NULL instead
// of the last run's value.
void Sentencia::reiniciar()
{
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

bool Sentencia::esNulo(int c) const
{
    return sqlite3_column_type(stmt_, c) == SQLITE_NULL;
}

std::int64_t Sentencia::entero(int c) const
{
    return sqlite3_column_int64(stmt_, c);
}

double Sentencia::real(int c) const
{
    return sqlite3_column_double(stmt_, c);
}

// The text is asked for before its size, because that call may convert the value to UTF-8 and
// change its length. NULL gives an empty view, and the view dies with the next step or reset.
std::string_view Sentencia::utf8(int c) const
{
    const auto *datos = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, c));
    if (!datos)
        return {};
    return {datos, std::size_t(sqlite3_column_bytes(stmt_, c))};
}

QString Sentencia::texto(int c) const
{
    const std::string_view v = utf8(c);
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

QByteArray Sentencia::bytes(int c) const
{
    const auto *datos = static_cast<const char *>(sqlite3_column_blob(stmt_, c));
    return datos ? QByteArray(datos, sqlite3_column_bytes(stmt_, c)) : QByteArray();
}

std::optional<QString> Sentencia::textoOpcional(int c) const
{
    if (esNulo(c))
        return std::nullopt;
    return texto(c);
}

int Sentencia::columnas() const
{
    return sqlite3_column_count(stmt_);
}

std::string_view Sentencia::nombreColumna(int c) const
{
    return sqlite3_column_name(stmt_, c);
}

Conexion::Conexion(const QString &ruta)
{
    const int rc = sqlite3_open_v2(ruta.toUtf8().constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still leave a handle that owns the message, so the text is copied
        // before closing. The destructor will not run after this throw, hence the close here.
        const std::string mensaje = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        throw ErrorSqlite(rc, mensaje, ruta);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kEsperaOcupadoMs);
}

Conexion::~Conexion()
{
    // With a statement still unfinalized, sqlite3_close refuses and the connection stays open.
    sqlite3_close(db_);
}

void Conexion::ejecutar(std::string_view sql)
{
    preparar(sql).ejecutar();
}

std::int64_t Conexion::userVersion()
{
    Sentencia s = preparar("PRAGMA user_version");
    return s.paso() ? s.entero(0) : 0;
}

void Conexion::setUserVersion(std::int64_t version)
{
    ejecutar("PRAGMA user_version = " + std::to_string(version));
}

std::int64_t Conexion::ultimoId() const
{
    return sqlite3_last_insert_rowid(db_);
}

bool Conexion::enTransaccion() const
{
    return sqlite3_get_autocommit(db_) == 0;
}

bool Conexion::tieneTabla(std::string_view nombre)
{
    Sentencia s = preparar("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    s.enlazar(1, nombre);
    return s.paso();
}

// An exclusive transaction never nests: inside an open one its BEGIN fails and throws. BEGIN
// IMMEDIATE takes the write lock at the start, not at the first write.
Transaccion::Transaccion(Conexion &conexion, bool exclusiva)
    : conexion_(conexion)
    , anidada_(!exclusiva && conexion.enTransaccion())
{
    if (anidada_)
        conexion_.ejecutar("SAVEPOINT transaccion");
    else
        conexion_.ejecutar(exclusiva ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
}

Transaccion::~Transaccion()
{
    if (abierta_) {
        try {
            // ROLLBACK TO undoes the work but leaves the savepoint in place, so it is released
            // too. Nested savepoints share one name and SQLite picks the newest, so inner
            // transactions must end first.
            conexion_.ejecutar(anidada_ ? "ROLLBACK TO transaccion" : "ROLLBACK");
            if (anidada_)
                conexion_.ejecutar("RELEASE transaccion");
        } catch (const ErrorSqlite &) {
            // SQLite may already have rolled back on its own after the failure.
        }
    }
}

void Transaccion::confirmar()
{
    conexion_.ejecutar(anidada_ ? "RELEASE transaccion" : "COMMIT");
    // Reached only if the commit succeeded; after a throw the destructor still rolls back.
    abierta_ = false;
}
