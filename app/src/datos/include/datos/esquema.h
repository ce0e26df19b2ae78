#pragma once

#include "datos/sqlite.h"

#include <optional>
#include <span>

// One step of the store's schema, from version - 1 to version. Steps run
// inside the transaction of the whole upgrade, so a step that throws leaves
// the file as it was.
struct Migracion
{
    int version;
    void (*aplicar)(Conexion &db);
};

// The file is not a database, or is damaged: nothing in it can be trusted.
bool esIlegible(const ErrorSqlite &e);

// Every step this build knows, in order; the last one's version is the newest schema.
std::span<const Migracion> migraciones();

// What opening found the schema to be.
struct EstadoEsquema
{
    enum class Uso {
        alDia, // at the newest version, upgraded if it had to be
        masNuevo, // written by a newer build: read-only, never rewritten
        sinMigrar, // older, and the upgrade failed: read-only until the next open
    };
    Uso uso = Uso::alDia;
    // Why the upgrade failed (sinMigrar).
    std::optional<ErrorSqlite> fallo{};
};

// Brings the file to the newest version of pasos in one exclusive transaction.
// A newer file, or an older one that cannot be upgraded (read-only, full,
// busy), has its connection set to refuse writes and is left as it was. An
// empty file that cannot be given a schema throws, and so does one that is not
// a database.
EstadoEsquema prepararEsquema(Conexion &db, std::span<const Migracion> pasos = migraciones());
