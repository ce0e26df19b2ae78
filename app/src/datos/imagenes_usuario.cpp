/*
 * Keeps the user's own pictures in the SQLite table imagen_usuario, one row per hash. Lookups and
 * listings read the light columns, thumbnail included, while the picture's bytes have a query of
 * their own. Saving and renaming clean the name the same way and look the row up inside the
 * transaction that writes it. The table must exist before saving, but listing and reading bytes
 * also accept a store without it.
 */
#include "datos/imagenes_usuario.h"

#include "recursos/ruta_usuario.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The order is a contract with deFila, which reads these columns by position, 0 to 6. The datos
// column is left out so that a listing does not load full pictures.
constexpr const char *kColumnas = "hash, nombre, formato, ancho, alto, miniatura, creada";

ImagenUsuario deFila(const Sentencia &s)
{
    ImagenUsuario i;
    i.hash = s.texto(0);
    i.nombre = s.texto(1);
    i.formato = s.texto(2);
    i.ancho = int(s.entero(3));
    i.alto = int(s.entero(4));
    i.miniatura = s.bytes(5);
    i.creada = s.texto(6);
    return i;
}

} // namespace

QString ImagenUsuario::ruta() const
{
    return ruta_usuario::de(hash, formato);
}

Activo ImagenUsuario::comoActivo() const
{
    Activo a;
    a.id = ruta();
    a.tipo = kTipo.toString();
    a.categoria = QStringLiteral("Mis imágenes");
    a.nombre = nombre;
    a.ruta = ruta();
    // A zero or negative side becomes 1, so the ratio of the sides stays defined: 0 x 300 becomes
    // 1 x 300.
    a.ancho = std::max(ancho, 1);
    a.alto = std::max(alto, 1);
    return a;
}

// Outer blanks go and inner runs become one space: "  mi   foto " gives "mi foto". A name of
// blanks alone comes out empty.
QString ImagenUsuario::nombreLimpio(const QString &nombre)
{
    QString limpio = nombre.simplified();
    if (limpio.size() > kMaximoNombre) {
        limpio.truncate(kMaximoNombre);
        // The limit counts UTF-16 units, so the cut can split a pair such as an emoji's. The
        // leftover first half is not valid text and goes too, leaving one unit less than the
        // limit.
        if (limpio.back().isHighSurrogate())
            limpio.chop(1);
    }
    return limpio;
}

void ImagenesUsuario::crearTabla(Conexion &db)
{
    db.ejecutar("CREATE TABLE IF NOT EXISTS imagen_usuario (hash TEXT PRIMARY KEY, nombre TEXT NOT NULL, "
                "formato TEXT NOT NULL, ancho INTEGER NOT NULL, alto INTEGER NOT NULL, datos BLOB NOT NULL, "
                "miniatura BLOB NOT NULL, creada TEXT NOT NULL)");
}

std::optional<ImagenUsuario> ImagenesUsuario::buscar(const QString &hash)
{
    Sentencia s = db_.preparar(std::string("SELECT ") + kColumnas + " FROM imagen_usuario WHERE hash = ?");
    s.enlazar(1, hash);
    if (!s.paso())
        return std::nullopt;
    return deFila(s);
}

// The flag in the result is true for a new row. When the hash is already stored, the earlier row
// comes back with its own name and date, and the name given now is ignored.
ImagenesUsuario::Guardada ImagenesUsuario::guardar(const ImagenUsuario &imagen)
{
    if (imagen.hash.isEmpty() || imagen.datos.isEmpty())
        throw std::invalid_argument("Imagen sin contenido");
    Transaccion t(db_);
    if (std::optional<ImagenUsuario> previa = buscar(imagen.hash))
        return {std::move(*previa), false};
    ImagenUsuario guardada = imagen;
    // Only the copy loses its bytes, so the result is as light as a row from buscar; the insert
    // takes them from imagen.
    guardada.datos.clear();
    guardada.nombre = ImagenUsuario::nombreLimpio(imagen.nombre);
    guardada.creada = marcaTiempo(reloj_());
    db_.preparar("INSERT INTO imagen_usuario (hash, nombre, formato, ancho, alto, datos, miniatura, creada) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .enlazar(1, guardada.hash)
        .enlazar(2, guardada.nombre)
        .enlazar(3, guardada.formato)
        .enlazar(4, guardada.ancho)
        .enlazar(5, guardada.alto)
        .enlazarBytes(6, imagen.datos)
        .enlazarBytes(7, guardada.miniatura)
        .enlazar(8, guardada.creada)
        .ejecutar();
    t.confirmar();
    return {std::move(guardada), true};
}

// A store opened read-only before it could be upgraded has no such table: it has no pictures.
std::vector<ImagenUsuario> ImagenesUsuario::lista(const QString &q)
{
    if (!db_.tieneTabla("imagen_usuario"))
        return {};
    std::string sql = std::string("SELECT ") + kColumnas + " FROM imagen_usuario";
    const QString palabras = q.trimmed();
    if (!palabras.isEmpty())
        sql += " WHERE lower(nombre) LIKE ?";
    // Pictures with the same creada are ordered by rowid, highest first, which keeps the listing
    // stable.
    sql += " ORDER BY creada DESC, rowid DESC";
    Sentencia s = db_.preparar(sql);
    // The placeholder exists only when the filter was added, so this condition must match the one
    // above.
    if (!palabras.isEmpty())
        s.enlazar(1, u'%' + palabras.toLower() + u'%');
    std::vector<ImagenUsuario> lista;
    while (s.paso())
        lista.push_back(deFila(s));
    return lista;
}

std::optional<QByteArray> ImagenesUsuario::datos(const QString &hash)
{
    if (!db_.tieneTabla("imagen_usuario"))
        return std::nullopt;
    Sentencia s = db_.preparar("SELECT datos FROM imagen_usuario WHERE hash = ?");
    s.enlazar(1, hash);
    if (!s.paso())
        return std::nullopt;
    return s.bytes(0);
}

void ImagenesUsuario::renombrar(const QString &hash, const QString &nombre)
{
    const QString limpio = ImagenUsuario::nombreLimpio(nombre);
    if (limpio.isEmpty())
        throw std::runtime_error("La imagen necesita un nombre");
    Transaccion t(db_);
    // An UPDATE that matches no row succeeds silently; the lookup turns a picture already removed
    // into an error.
    if (!buscar(hash))
        throw std::runtime_error("Esta imagen ya no está en la biblioteca");
    db_.preparar("UPDATE imagen_usuario SET nombre = ? WHERE hash = ?").enlazar(1, limpio).enlazar(2, hash).ejecutar();
    t.confirmar();
}

// A hash that is not stored deletes nothing and raises no error.
void ImagenesUsuario::quitar(const QString &hash)
{
    db_.preparar("DELETE FROM imagen_usuario WHERE hash = ?").enlazar(1, hash).ejecutar();
}
