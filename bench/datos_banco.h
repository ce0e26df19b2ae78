#pragma once

// What the store's benchmarks share: a storyboard of a known size, a store in
// a folder of its own, and the bare SQLite connection the baselines use.

#include "datos/almacen.h"
#include "dominio/guion.h"

#include <sqlite3.h>

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <stdexcept>
#include <string_view>

// Twelve panels with a background and `capasPorPanel` layers each.
GuionPtr guionDePrueba(int capasPorPanel, int indice = 0);

// A raw connection for the baselines, opened as Conexion opens its file.
class Crudo
{
public:
    explicit Crudo(const QString &ruta)
    {
        if (sqlite3_open_v2(ruta.toUtf8().constData(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr)
            != SQLITE_OK)
            throw std::runtime_error("open");
    }
    ~Crudo() { sqlite3_close(db_); }
    sqlite3_stmt *preparar(const char *sql)
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return s;
    }
    void ejecutar(const char *sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    static void paso(sqlite3_stmt *s)
    {
        if (sqlite3_step(s) != SQLITE_DONE)
            throw std::runtime_error("step");
        sqlite3_reset(s);
    }

private:
    sqlite3 *db_ = nullptr;
};

inline void texto(sqlite3_stmt *s, int i, std::string_view v)
{
    sqlite3_bind_text64(s, i, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// A store with the schema, in its own folder.
struct Tienda
{
    QTemporaryDir dir;
    std::unique_ptr<Almacen> almacen = std::make_unique<Almacen>(dir.path());
    Conexion &db = almacen->abrir();
    QString archivo() const { return dir.path() + QLatin1String(Almacen::kNombreArchivo); }
};
