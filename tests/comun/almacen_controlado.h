#pragma once

#include "datos/base_datos.h"

#include <QPromise>

// Keeps the store's worker busy until soltar(), so that the calls made
// meanwhile stay queued and a write in progress stays in progress.
class Bloqueo
{
public:
    explicit Bloqueo(BaseDatos &db)
    {
        promesa_.start();
        db.ejecutar([liberado = promesa_.future()](Almacen &) mutable { liberado.waitForFinished(); });
    }
    ~Bloqueo() { soltar(); }
    void soltar()
    {
        if (!promesa_.future().isFinished())
            promesa_.finish();
    }

private:
    QPromise<void> promesa_;
};

// Makes every later write of the store fail, as a read-only file or a full
// disk would (file permissions do not stop root, SQLite's own switch does).
inline void soloLectura(BaseDatos &db, bool activo)
{
    db.ejecutar([activo](Almacen &a) {
          a.abrir().ejecutar(activo ? "PRAGMA query_only = 1" : "PRAGMA query_only = 0");
      }).waitForFinished();
}
