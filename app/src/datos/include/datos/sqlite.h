#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// An error reported by SQLite, with its result code. what() says it in
// words for the user (motivo_sqlite.h); SQLite's own English text is kept
// apart for the log and a message's details.
class ErrorSqlite : public std::runtime_error
{
public:
    // ruta: the database file, when known; it tells a folder that cannot be
    // written from any other file that cannot be opened.
    ErrorSqlite(int codigo, const std::string &mensaje, const QString &ruta = {});
    int codigo() const { return codigo_; }
    // The reason as a phrase to go inside a sentence: "el disco está lleno".
    const QString &motivo() const { return motivo_; }
    // "Error de la base de datos: " and SQLite's text.
    const std::string &detalle() const { return detalle_; }

private:
    ErrorSqlite(int codigo, QString motivo, const std::string &mensaje);

    int codigo_;
    QString motivo_;
    std::string detalle_;
};

// The English detail of a store's error for the log; what() for any other error.
QString detalleTecnico(const std::exception &e);

// One prepared statement. Parameters are numbered from 1, columns from 0.
class Sentencia
{
public:
    Sentencia(sqlite3 *db, std::string_view sql);
    ~Sentencia();
    Sentencia(const Sentencia &) = delete;
    Sentencia &operator=(const Sentencia &) = delete;

    Sentencia &enlazar(int i, std::nullptr_t);
    Sentencia &enlazar(int i, std::int64_t valor);
    Sentencia &enlazar(int i, int valor) { return enlazar(i, std::int64_t(valor)); }
    Sentencia &enlazar(int i, double valor);
    Sentencia &enlazar(int i, std::string_view utf8);
    Sentencia &enlazar(int i, const QString &texto);
    Sentencia &enlazar(int i, const std::optional<QString> &texto);
    // A BLOB; named apart so that a literal text never binds as one.
    Sentencia &enlazarBytes(int i, const QByteArray &bytes);

    // Steps once: true while a row is available.
    bool paso();
    // Runs a statement that returns no rows.
    void ejecutar();
    void reiniciar();

    bool esNulo(int columna) const;
    std::int64_t entero(int columna) const;
    double real(int columna) const;
    // Valid until the next step; empty when NULL.
    std::string_view utf8(int columna) const;
    QString texto(int columna) const;
    std::optional<QString> textoOpcional(int columna) const;
    // A BLOB column, copied.
    QByteArray bytes(int columna) const;
    int columnas() const;
    std::string_view nombreColumna(int columna) const;

private:
    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
};

// An open database file; closed when destroyed. A file another connection
// holds locked is waited for up to kEsperaOcupadoMs before a call fails, so
// a moment's write elsewhere does not stop a start or a save.
class Conexion
{
public:
    static constexpr int kEsperaOcupadoMs = 6000;

    explicit Conexion(const QString &ruta);
    ~Conexion();
    Conexion(const Conexion &) = delete;
    Conexion &operator=(const Conexion &) = delete;

    void ejecutar(std::string_view sql);
    Sentencia preparar(std::string_view sql) { return Sentencia(db_, sql); }
    std::int64_t userVersion();
    void setUserVersion(std::int64_t version);
    // The row id of the last row this connection inserted.
    std::int64_t ultimoId() const;
    bool tieneTabla(std::string_view nombre);
    bool enTransaccion() const;

private:
    sqlite3 *db_ = nullptr;
};

// Rolls back unless confirmed. One that is not exclusive may run inside
// another: it is then part of it, committed when the outer one is. The
// outermost one takes the write lock as it begins: a transaction that read
// first could not wait for the lock later, SQLite would refuse it at once.
class Transaccion
{
public:
    explicit Transaccion(Conexion &conexion, bool exclusiva = false);
    ~Transaccion();
    Transaccion(const Transaccion &) = delete;
    Transaccion &operator=(const Transaccion &) = delete;
    void confirmar();

private:
    Conexion &conexion_;
    bool anidada_;
    bool abierta_ = true;
};
