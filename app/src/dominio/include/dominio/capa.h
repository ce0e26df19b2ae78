#pragma once

#include "dominio/cola_bocadillo.h"
#include "dominio/json.h"
#include "dominio/tipo_capa.h"

#include <QString>

#include <memory>
#include <optional>

class EscritorJson;
struct Capa;
using CapaPtr = std::shared_ptr<const Capa>;

// Opaque dark blue-grey, the text colour of every new layer.
inline constexpr quint32 kColorTextoPorDefecto = 0xFF10151C;

// One layer on a panel. Geometry is in fractions of the panel: (x, y) is the
// centre of the box, rotation in degrees about that centre, larger z on top.
// Values are immutable once shared; every change builds a new one.
struct Capa
{
    QString id{};
    TipoCapa tipo = TipoCapa::objeto;
    QString ruta{};
    std::optional<QString> activoId{};
    std::optional<QString> rutaCabeza{};
    double x = 0.5;
    double y = 0.6;
    double ancho = 0.25;
    double alto = 0.4;
    double rotacion = 0;
    bool voltear = false;
    double z = 1;
    QString texto{};
    quint32 colorTexto = kColorTextoPorDefecto;
    double tamTexto = 20;
    QString nombre{};
    ColaBocadillo cola{};

    // Absent fields keep their value, so a copy can never clear one.
    struct Cambios
    {
        std::optional<QString> id{};
        std::optional<QString> rutaCabeza{};
        std::optional<double> x{};
        std::optional<double> y{};
        std::optional<double> ancho{};
        std::optional<double> alto{};
        std::optional<double> rotacion{};
        std::optional<bool> voltear{};
        std::optional<double> z{};
        std::optional<QString> texto{};
        std::optional<quint32> colorTexto{};
        std::optional<double> tamTexto{};
        std::optional<ColaBocadillo> cola{};
    };

    CapaPtr copia(const Cambios &cambios) const;

    // The height that keeps the box's proportions at a new width. A box whose
    // proportions are unusable (no width or height, or a ratio that overflows)
    // becomes square rather than infinite or NaN, which no document can hold.
    double altoConAncho(double nuevoAncho) const;
    // Height over width of a box or an art piece; 1 (square) when unusable.
    static double proporcion(double alto, double ancho);

    // prefix-microseconds-counter: distinct within a run by the counter,
    // across runs by the clock.
    static QString nuevoId(const QString &prefijo);

    // Whether every number is finite, as every stored one must be.
    bool finita() const;

    // What a layer's text may hold. Nobody writes more into a balloon, and a
    // stored text of 200,000 words kept the editor busy for minutes.
    static constexpr qsizetype kMaximoTexto = 2000;
    // The text sizes the editor offers, in points.
    static constexpr double kTamTextoMinimo = 10;
    static constexpr double kTamTextoMaximo = 60;
    // The text cut to kMaximoTexto, never between the halves of a character.
    static QString textoAcotado(const QString &texto);

    // Throws std::domain_error for a layer that is not finita(): JSON has no
    // such numbers, and writing null would read back as another value.
    void escribir(EscritorJson &escritor) const;
    // Reads a stored layer within the bounds above; recortada, when given,
    // is set if its text had to be cut.
    static CapaPtr fromJson(const ObjetoJson &objeto, bool *recortada = nullptr);

    bool operator==(const Capa &) const = default;
};
