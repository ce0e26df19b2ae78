#include "datos/versiones_sobrantes.h"

#include "datos/marca_tiempo.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

// "yyyy-MM-ddTHH:mm:ss", and anything after it. Stamps of this form sort as
// text in the order of time, so the rule never parses a date.
bool esMarca(const QString &t)
{
    static constexpr char kForma[] = "dddd-dd-ddTdd:dd:dd";
    if (t.size() < qsizetype(sizeof kForma - 1))
        return false;
    for (qsizetype i = 0; i < qsizetype(sizeof kForma - 1); ++i) {
        const bool esperaDigito = kForma[i] == 'd';
        if (esperaDigito ? !t[i].isDigit() : t[i] != QLatin1Char(kForma[i]))
            return false;
    }
    return true;
}

// Keeps the first version met in each period (the walk goes newest first).
class Periodos
{
public:
    Periodos(QString desde, qsizetype largoClave)
        : desde_(std::move(desde))
        , largo_(largoClave)
    {
    }

    bool esPrimera(const QString &momento)
    {
        if (momento < desde_)
            return false;
        const QStringView clave = QStringView(momento).left(largo_);
        if (clave == ultima_)
            return false;
        ultima_ = clave.toString();
        return true;
    }

private:
    QString desde_;
    qsizetype largo_;
    QString ultima_;
};

} // namespace

std::vector<std::int64_t> versionesSobrantes(std::span<const VersionConservada> versiones,
                                             std::chrono::system_clock::time_point ahora,
                                             const ReglaConservacion &regla)
{
    std::vector<std::size_t> orden(versiones.size());
    std::iota(orden.begin(), orden.end(), std::size_t(0));
    std::ranges::sort(orden, std::greater<>(), [&](std::size_t i) { return versiones[i].id; });

    Periodos horas(marcaTiempo(ahora - regla.horas), 13); // "yyyy-MM-ddTHH"
    Periodos dias(marcaTiempo(ahora - regla.dias), 10); // "yyyy-MM-dd"
    QString momento = marcaTiempo(ahora);
    std::vector<std::int64_t> sobrantes;
    for (std::size_t n = 0; n < orden.size(); ++n) {
        const VersionConservada &v = versiones[orden[n]];
        if (esMarca(v.creada) && v.creada < momento)
            momento = v.creada;
        // Both periods are always asked, so that each one's newest version claims it.
        const bool primeraDeHora = horas.esPrimera(momento);
        const bool primeraDeDia = dias.esPrimera(momento);
        const bool conservada = v.conNombre || n < std::size_t(regla.recientes) || primeraDeHora || primeraDeDia;
        if (!conservada)
            sobrantes.push_back(v.id);
    }
    return sobrantes;
}
