#pragma once

#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

// One kept save of a storyboard, as the history list draws it, read from the
// stored document without building it.
struct ResumenVersion
{
    std::int64_t id = 0;
    // When the save was made (ISO 8601 local time, as stored).
    QString creada{};
    // The name the user kept it under; empty for an ordinary version, which
    // the history may thin out.
    QString nombre{};
    QString titulo{};
    int filas = 0;
    int columnas = 0;
    // Backgrounds of the first panels in order, at most six; empty text for none.
    std::vector<QString> fondos{};
    // Layers of every panel together.
    int capas = 0;
    // Equal for equal documents; compare with huellaDocumento of what is on screen.
    std::uint64_t huella = 0;
    // False when the document cannot be read: the fields above are fallbacks.
    bool legible = true;

    int casillas() const { return filas * columnas; }
    bool operator==(const ResumenVersion &) const = default;
};

struct Guion;

// The longest name a kept version takes, in characters.
constexpr qsizetype kLargoNombreVersion = 60;
// The name as it is kept: spaces at the ends dropped and runs of spaces and
// line breaks made one space. Throws std::invalid_argument, with the reason in
// Spanish, for an empty name or one longer than kLargoNombreVersion.
QString nombreVersion(const QString &texto);

// A fingerprint of the document text. Fingerprints are kept in the store, so
// this is a fixed function (MurmurHash64A with a fixed seed), the same for
// every build and platform, never the standard library's hash.
std::uint64_t huellaDocumento(std::string_view documento);

// Title, layout, first backgrounds and layer count of a stored document. A
// text that is not a readable storyboard gives the fallbacks with legible false.
ResumenVersion resumirDocumento(std::string_view documento);
// The same summary taken from the storyboard whose stored text is documento,
// without reading the text but for its fingerprint.
ResumenVersion resumirGuion(const Guion &guion, std::string_view documento);
