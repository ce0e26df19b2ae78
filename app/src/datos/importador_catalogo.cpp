#include "datos/importador_catalogo.h"

#include "datos/recursos.h"

#include <QDir>
#include <QFileInfo>

namespace {

using JsonCatalogo = ImportadorCatalogo::JsonCatalogo;

// Thrown inside one entry's reading: the entry is skipped.
struct EntradaRota
{
};

// The value under a key; nullptr when absent or null ("missing").
const JsonCatalogo *campo(const JsonCatalogo &entrada, const char *clave)
{
    const auto it = entrada.find(clave);
    return it == entrada.end() || it->is_null() ? nullptr : &*it;
}

std::optional<std::string> textoOpcional(const JsonCatalogo &entrada, const char *clave)
{
    const JsonCatalogo *v = campo(entrada, clave);
    if (!v)
        return std::nullopt;
    if (!v->is_string())
        throw EntradaRota{};
    return v->get_ref<const std::string &>();
}

double numero(const JsonCatalogo &entrada, const char *clave, double siFalta)
{
    const JsonCatalogo *v = campo(entrada, clave);
    if (!v)
        return siFalta;
    if (!v->is_number())
        throw EntradaRota{};
    return v->get<double>();
}

const JsonCatalogo &arreglo(const JsonCatalogo &entrada, const char *clave)
{
    static const JsonCatalogo vacio = JsonCatalogo::array();
    const JsonCatalogo *v = campo(entrada, clave);
    if (!v)
        return vacio;
    if (!v->is_array())
        throw EntradaRota{};
    return *v;
}

// A JSON value's text form: a string is itself, anything else its JSON text
// (1 -> "1", 1.5 -> "1.5", true -> "true").
std::string formaTexto(const JsonCatalogo &v)
{
    return v.is_string() ? v.get_ref<const std::string &>() : v.dump();
}

std::string unir(const JsonCatalogo &etiquetas)
{
    std::string texto;
    bool primera = true;
    for (const JsonCatalogo &e : etiquetas) {
        if (!primera)
            texto += ',';
        texto += formaTexto(e);
        primera = false;
    }
    return texto;
}

QString qtexto(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

std::optional<QByteArray> leerAsset(const char *ruta)
{
    return leerRecurso(QString::fromLatin1(ruta));
}

} // namespace

std::optional<JsonCatalogo> ImportadorCatalogo::decodificarLista(const QByteArray &texto)
{
    JsonCatalogo raiz = JsonCatalogo::parse(texto.constBegin(), texto.constEnd(), nullptr, false);
    if (raiz.is_discarded())
        return std::nullopt;
    if (raiz.is_array())
        return raiz;
    if (raiz.is_object()) {
        const auto it = raiz.find("activos");
        if (it != raiz.end() && it->is_array())
            return std::move(*it);
    }
    return std::nullopt;
}

bool ImportadorCatalogo::carpetaEnPaquete(const std::string &carpeta)
{
    const auto visto = carpetas_.find(carpeta);
    if (visto != carpetas_.end())
        return visto->second;
    if (!paqueteCanonico_) {
        const QString raiz = QFileInfo(raizRecursos() + QStringLiteral("/assets")).canonicalFilePath();
        paqueteCanonico_ = raiz.endsWith(u'/') ? raiz.chopped(1) : raiz;
    }
    bool dentro = true;
    const QFileInfo info(raizRecursos() + u'/' + qtexto(carpeta));
    if (info.exists()) {
        const QString real = info.canonicalFilePath();
        dentro = !paqueteCanonico_->isEmpty()
            && (real == *paqueteCanonico_ || real.startsWith(*paqueteCanonico_ + u'/'));
    }
    carpetas_.emplace(carpeta, dentro);
    return dentro;
}

bool ImportadorCatalogo::rutaEnPaquete(const std::string &ruta)
{
    constexpr std::string_view kPaquete = "assets/";
    if (ruta.size() <= kPaquete.size() || ruta.compare(0, kPaquete.size(), kPaquete) != 0)
        return false;
    // rutaRecursoValida on the UTF-8 bytes: these characters are ASCII.
    if (ruta.find("..") != std::string::npos || ruta.find_first_of(std::string_view("\\:\0", 3)) != std::string::npos)
        return false;
    return carpetaEnPaquete(ruta.substr(0, ruta.rfind('/')));
}

std::vector<FilaActivo> ImportadorCatalogo::filasGenericas(const JsonCatalogo &entradas)
{
    std::vector<FilaActivo> filas;
    filas.reserve(entradas.size());
    for (const JsonCatalogo &e : entradas) {
        try {
            if (!e.is_object())
                throw EntradaRota{};
            std::optional<std::string> ruta = textoOpcional(e, "ruta");
            if (!ruta)
                continue; // the Part's own rule: no file, no row
            std::optional<std::string> id = textoOpcional(e, "id");
            std::optional<std::string> tipo = textoOpcional(e, "tipo");
            if (!id || !tipo)
                throw EntradaRota{};
            FilaActivo f;
            f.categoria = textoOpcional(e, "categoria").value_or("General");
            f.nombre = textoOpcional(e, "nombre").value_or(*id);
            f.etiquetas = unir(arreglo(e, "etiquetas"));
            f.ancho = numero(e, "ancho", 400);
            f.alto = numero(e, "alto", 400);
            if (!rutaEnPaquete(*ruta))
                throw EntradaRota{};
            f.id = std::move(*id);
            f.tipo = std::move(*tipo);
            f.ruta = std::move(*ruta);
            filas.push_back(std::move(f));
        } catch (const EntradaRota &) {
            // skipped: the rest of the catalog still counts
        }
    }
    return filas;
}

ImportadorCatalogo::FilasPersonajes ImportadorCatalogo::filasPersonajes(const JsonCatalogo &entradas)
{
    FilasPersonajes filas;
    for (const JsonCatalogo &e : entradas) {
        try {
            if (!e.is_object())
                throw EntradaRota{};
            const JsonCatalogo *id = campo(e, "id");
            if (!id || id->is_object() || id->is_array())
                throw EntradaRota{};
            std::string base = textoOpcional(e, "baseRuta").value_or(std::string());
            if (!base.empty() && base.back() == '/')
                base.pop_back();
            const std::string grupo = base.substr(base.rfind('/') + 1); // npos + 1 == 0
            const std::string nombre = textoOpcional(e, "nombre").value_or(grupo);
            const std::string categoria = textoOpcional(e, "categoria").value_or("Personajes");
            const std::string etiquetas = unir(arreglo(e, "etiquetas"));
            const double ancho = numero(e, "ancho", 400);
            const double alto = numero(e, "alto", 600);
            const JsonCatalogo &posiciones = arreglo(e, "posiciones");
            const JsonCatalogo &expresiones = arreglo(e, "expresiones");
            if (base.empty())
                continue;
            if (!rutaEnPaquete(base + "/x"))
                throw EntradaRota{};

            const std::string prefijoId = formaTexto(*id) + '-';
            std::vector<FilaActivo> poses;
            std::vector<FilaCabeza> cabezas;
            for (const JsonCatalogo &p : posiciones) {
                const std::string pose = formaTexto(p);
                FilaActivo f;
                f.ruta = base + "/pose_" + pose + ".svg";
                if (!rutaEnPaquete(f.ruta))
                    throw EntradaRota{};
                f.id = prefijoId + pose;
                f.tipo = "personaje";
                f.categoria = categoria;
                f.nombre = nombre + " · pose " + pose;
                f.etiquetas = etiquetas;
                f.grupo = grupo;
                f.ancho = ancho;
                f.alto = alto;
                poses.push_back(std::move(f));
            }
            for (const JsonCatalogo &x : expresiones) {
                const std::string expresion = formaTexto(x);
                FilaCabeza c{grupo, expresion, base + "/exp_" + expresion + ".svg"};
                if (!rutaEnPaquete(c.ruta))
                    throw EntradaRota{};
                cabezas.push_back(std::move(c));
            }
            std::move(poses.begin(), poses.end(), std::back_inserter(filas.poses));
            std::move(cabezas.begin(), cabezas.end(), std::back_inserter(filas.cabezas));
        } catch (const EntradaRota &) {
            // skipped as a whole: no half characters
        }
    }
    return filas;
}

namespace {

void insertarActivos(Conexion &db, const std::vector<FilaActivo> &filas)
{
    Sentencia s = db.preparar("INSERT OR REPLACE INTO activos (id, tipo, categoria, nombre, ruta, etiquetas, grupo, "
                              "ancho, alto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const FilaActivo &f : filas) {
        s.enlazar(1, std::string_view(f.id))
            .enlazar(2, std::string_view(f.tipo))
            .enlazar(3, std::string_view(f.categoria))
            .enlazar(4, std::string_view(f.nombre))
            .enlazar(5, std::string_view(f.ruta))
            .enlazar(6, std::string_view(f.etiquetas));
        if (f.grupo)
            s.enlazar(7, std::string_view(*f.grupo));
        else
            s.enlazar(7, nullptr);
        s.enlazar(8, f.ancho).enlazar(9, f.alto);
        s.ejecutar();
        s.reiniciar();
    }
}

void insertarCabezas(Conexion &db, const std::vector<FilaCabeza> &filas)
{
    Sentencia s = db.preparar("INSERT OR REPLACE INTO cabezas (grupo, expresion, ruta) VALUES (?, ?, ?)");
    for (const FilaCabeza &f : filas) {
        s.enlazar(1, std::string_view(f.grupo)).enlazar(2, std::string_view(f.expresion)).enlazar(3, std::string_view(f.ruta));
        s.ejecutar();
        s.reiniciar();
    }
}

} // namespace

int ImportadorCatalogo::subir(const std::vector<FilaActivo> &filas, const std::vector<FilaCabeza> &cabezas)
{
    if (filas.empty() && cabezas.empty())
        return 0;
    Transaccion t(db_);
    if (!filas.empty())
        insertarActivos(db_, filas);
    if (!cabezas.empty())
        insertarCabezas(db_, cabezas);
    t.confirmar();
    return int(filas.size());
}

int ImportadorCatalogo::importarGenerico()
{
    const std::optional<QByteArray> texto = leerAsset(kCatalogoGenerico);
    if (!texto)
        return 0;
    const std::optional<JsonCatalogo> entradas = decodificarLista(*texto);
    if (!entradas)
        return 0;
    return subir(filasGenericas(*entradas));
}

int ImportadorCatalogo::importarPersonajes()
{
    const std::optional<QByteArray> texto = leerAsset(kCatalogoPersonajes);
    if (!texto)
        return 0;
    const std::optional<JsonCatalogo> entradas = decodificarLista(*texto);
    if (!entradas)
        return 0;
    const FilasPersonajes filas = filasPersonajes(*entradas);
    return subir(filas.poses, filas.cabezas);
}

int ImportadorCatalogo::sincronizar()
{
    const int genericos = importarGenerico();
    return genericos + importarPersonajes();
}
