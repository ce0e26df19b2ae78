#pragma once

#include <QString>

#include <stdexcept>
#include <string>

// A document that cannot be read as a storyboard: wrong types or a missing id.
class ErrorLectura : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How deep arrays and objects may nest in a catalog or a document; no file the
// program writes comes near it. Readers refuse anything deeper before any
// recursive code (nlohmann's copy, dump or comparison) can meet it.
inline constexpr int kProfundidadJson = 64;

// One object of a parsed document, opaque outside the domain's readers so
// that no JSON library reaches the code that only uses the values.
struct ObjetoJson;

inline std::string aUtf8(const QString &texto)
{
    return texto.toStdString();
}
