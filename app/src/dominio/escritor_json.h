#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// Writes a JSON text straight into one string, byte for byte as nlohmann's
// compact dump of the same values: a save serialises a whole storyboard on
// every edit, and building the value tree first cost ten times the writing.
class EscritorJson
{
public:
    explicit EscritorJson(std::size_t bytesPrevistos = 256);

    EscritorJson &abrirObjeto();
    EscritorJson &cerrarObjeto();
    EscritorJson &abrirArreglo();
    EscritorJson &cerrarArreglo();
    // Key names are the program's own plain ASCII words, written as they stand.
    EscritorJson &clave(std::string_view nombre);

    EscritorJson &texto(const QString &valor);
    // null when absent.
    EscritorJson &texto(const std::optional<QString> &valor);
    // Only finite numbers: JSON has no others.
    EscritorJson &real(double valor);
    EscritorJson &entero(long long valor);
    EscritorJson &booleano(bool valor);

    // The text written so far; the writer is spent.
    std::string resultado() &&;

private:
    void antesDeValor();
    // Room for n more bytes at the writing position.
    char *espacio(std::size_t n);
    void poner(char c)
    {
        *espacio(1) = c;
        ++usados_;
    }
    void poner(std::string_view bytes);
    bool enUtf8(const QString &valor);
    void escapado(std::string_view utf8);
    char *escape(char *p, unsigned char c);

    // Grown ahead of the writing, cut to the bytes written at the end.
    std::string bufer_;
    std::size_t usados_ = 0;
    // No comma before the first member of a container nor after a key.
    bool primero_ = true;
};
