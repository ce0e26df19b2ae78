#include "datos/fondos_documento.h"

#include "dominio/json.h"

#include <cstring>
#include <optional>

namespace {

// Moves through the compact JSON of a document just far enough to find what
// is asked; every failure is reported as "not a storyboard".
class Cursor
{
public:
    explicit Cursor(std::string_view texto)
        : p_(texto.data())
        , fin_(texto.data() + texto.size())
    {
    }

    bool signo(char c)
    {
        espacios();
        if (p_ == fin_ || *p_ != c)
            return false;
        ++p_;
        if (c == '{' || c == '[')
            ++nivel_;
        else if (c == '}' || c == ']')
            --nivel_;
        return true;
    }

    bool mira(char c)
    {
        espacios();
        return p_ != fin_ && *p_ == c;
    }

    // A string token, quotes included. Most of a document's bytes are inside
    // strings, so their end is searched for rather than walked to.
    std::optional<std::string_view> cadena()
    {
        if (!mira('"'))
            return std::nullopt;
        const char *inicio = p_++;
        while (p_ != fin_) {
            const auto *comilla = static_cast<const char *>(std::memchr(p_, '"', std::size_t(fin_ - p_)));
            if (!comilla)
                break;
            p_ = comilla + 1;
            std::size_t barras = 0;
            for (const char *b = comilla - 1; b > inicio && *b == '\\'; --b)
                ++barras;
            if (barras % 2 == 0)
                return std::string_view(inicio, std::size_t(p_ - inicio));
        }
        p_ = fin_;
        return std::nullopt;
    }

    bool saltarValor()
    {
        espacios();
        if (p_ == fin_)
            return false;
        if (*p_ == '"')
            return cadena().has_value();
        if (*p_ == '{' || *p_ == '[')
            return saltarCompuesto();
        const char *inicio = p_;
        while (p_ != fin_ && !fin(*p_))
            ++p_;
        return p_ != inicio;
    }

private:
    static bool espacio(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    static bool fin(char c) { return c == ',' || c == ']' || c == '}' || espacio(c); }

    void espacios()
    {
        while (p_ != fin_ && espacio(*p_))
            ++p_;
    }

    // Counts the levels it opens on top of those already open, so a value
    // nested past the shared limit fails here as it would in the document reader.
    bool saltarCompuesto()
    {
        int profundidad = 0;
        while (p_ != fin_) {
            const char c = *p_;
            if (c == '"') {
                if (!cadena())
                    return false;
                continue;
            }
            ++p_;
            if ((c == '{' || c == '[') && nivel_ + ++profundidad > kProfundidadJson)
                return false;
            if ((c == '}' || c == ']') && --profundidad == 0)
                return true;
        }
        return false;
    }

    const char *p_;
    const char *fin_;
    // Arrays and objects open around the cursor.
    int nivel_ = 0;
};

std::optional<QString> decodificar(std::string_view token)
{
    if (token.find('\\') == std::string_view::npos)
        return QString::fromUtf8(token.data() + 1, qsizetype(token.size() - 2));
    try {
        return QString::fromStdString(Json::parse(token).get<std::string>());
    } catch (const Json::exception &) {
        return std::nullopt;
    }
}

// Calls alClave(token) for each key of the object at the cursor; the callback
// consumes the value and returns false to stop with a failure.
template<typename F>
bool recorrerObjeto(Cursor &c, F &&alClave)
{
    if (!c.signo('{'))
        return false;
    if (c.signo('}'))
        return true;
    do {
        const auto clave = c.cadena();
        if (!clave || !c.signo(':') || !alClave(*clave))
            return false;
    } while (c.signo(','));
    return c.signo('}');
}

std::optional<QString> fondoDePanel(Cursor &c)
{
    QString fondo;
    const bool bien = recorrerObjeto(c, [&](std::string_view clave) {
        if (clave != "\"fondoRuta\"")
            return c.saltarValor();
        if (c.mira('"')) {
            const auto token = c.cadena();
            const auto valor = token ? decodificar(*token) : std::nullopt;
            fondo = valor.value_or(QString());
            return valor.has_value();
        }
        return c.mira('n') && c.saltarValor();
    });
    return bien ? std::optional(fondo) : std::nullopt;
}

} // namespace

std::vector<QString> primerosFondos(std::string_view documento, std::size_t maximo)
{
    std::vector<QString> fondos;
    bool completo = false;
    Cursor c(documento);
    const bool bien = recorrerObjeto(c, [&](std::string_view clave) {
        if (completo || clave != "\"paneles\"")
            return c.saltarValor();
        if (c.mira('n'))
            return c.saltarValor();
        if (!c.signo('['))
            return false;
        if (c.signo(']'))
            return true;
        do {
            const auto fondo = fondoDePanel(c);
            if (!fondo)
                return false;
            fondos.push_back(*fondo);
            if (fondos.size() == maximo) {
                completo = true;
                return false;
            }
        } while (c.signo(','));
        return c.signo(']');
    });
    if (!bien && !completo)
        fondos.clear();
    return fondos;
}
