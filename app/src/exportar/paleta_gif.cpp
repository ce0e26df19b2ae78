#include "exportar/paleta_gif.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Colours are gathered in cells of 5 bits a channel; each palette entry is
// the exact mean of the pixels its cells hold, not a cell's corner.
constexpr int kBitsCelda = 5;
constexpr int kLadoCelda = 1 << kBitsCelda;

struct Celda
{
    std::array<std::uint8_t, 3> pos{};
    std::uint32_t cuenta = 0;
    std::array<std::uint64_t, 3> suma{};
};

int claveCelda(QRgb c)
{
    return (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3;
}

std::vector<Celda> histograma(const QImage &imagen)
{
    std::vector<Celda> celdas(kLadoCelda * kLadoCelda * kLadoCelda);
    for (int y = 0; y < imagen.height(); ++y) {
        const auto *fila = reinterpret_cast<const QRgb *>(imagen.constScanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            Celda &celda = celdas[std::size_t(claveCelda(fila[x]))];
            ++celda.cuenta;
            celda.suma[0] += std::uint64_t(qRed(fila[x]));
            celda.suma[1] += std::uint64_t(qGreen(fila[x]));
            celda.suma[2] += std::uint64_t(qBlue(fila[x]));
        }
    }
    std::vector<Celda> usadas;
    for (std::size_t i = 0; i < celdas.size(); ++i) {
        if (celdas[i].cuenta == 0)
            continue;
        celdas[i].pos = {std::uint8_t(i >> 10), std::uint8_t((i >> 5) & 31), std::uint8_t(i & 31)};
        usadas.push_back(celdas[i]);
    }
    return usadas;
}

// A run of cells of the histogram that becomes one palette entry.
struct Caja
{
    std::size_t desde = 0;
    std::size_t hasta = 0;
    int eje = 0;
    int extension = 0;
    std::uint64_t cuenta = 0;
};

Caja medir(const std::vector<Celda> &celdas, std::size_t desde, std::size_t hasta)
{
    Caja caja{desde, hasta};
    std::array<int, 3> minimo{255, 255, 255};
    std::array<int, 3> maximo{0, 0, 0};
    for (std::size_t i = desde; i < hasta; ++i) {
        caja.cuenta += celdas[i].cuenta;
        for (int e = 0; e < 3; ++e) {
            minimo[e] = std::min<int>(minimo[e], celdas[i].pos[e]);
            maximo[e] = std::max<int>(maximo[e], celdas[i].pos[e]);
        }
    }
    for (int e = 0; e < 3; ++e) {
        if (maximo[e] - minimo[e] > caja.extension) {
            caja.extension = maximo[e] - minimo[e];
            caja.eje = e;
        }
    }
    return caja;
}

// Median cut: the box with most pixels times length is split along its
// longest side where half its pixels fall, until there are enough boxes.
std::vector<Caja> cortar(std::vector<Celda> &celdas, int colores)
{
    std::vector<Caja> cajas{medir(celdas, 0, celdas.size())};
    while (int(cajas.size()) < colores) {
        auto peso = [](const Caja &c) { return c.extension == 0 ? 0 : c.cuenta * std::uint64_t(c.extension); };
        auto mayor = std::ranges::max_element(cajas, {}, peso);
        if (peso(*mayor) == 0)
            break;
        const Caja caja = *mayor;
        const auto inicio = celdas.begin() + std::ptrdiff_t(caja.desde);
        const auto fin = celdas.begin() + std::ptrdiff_t(caja.hasta);
        std::sort(inicio, fin, [e = caja.eje](const Celda &a, const Celda &b) { return a.pos[e] < b.pos[e]; });
        std::uint64_t acumulado = 0;
        std::size_t corte = caja.desde + 1;
        for (std::size_t i = caja.desde; i + 1 < caja.hasta; ++i) {
            acumulado += celdas[i].cuenta;
            corte = i + 1;
            if (acumulado * 2 >= caja.cuenta)
                break;
        }
        *mayor = medir(celdas, caja.desde, corte);
        cajas.push_back(medir(celdas, corte, caja.hasta));
    }
    return cajas;
}

QRgb media(const std::vector<Celda> &celdas, const Caja &caja)
{
    std::array<std::uint64_t, 3> suma{};
    for (std::size_t i = caja.desde; i < caja.hasta; ++i)
        for (int e = 0; e < 3; ++e)
            suma[e] += celdas[i].suma[e];
    auto canal = [&](int e) { return int((suma[e] + caja.cuenta / 2) / caja.cuenta); };
    return qRgb(canal(0), canal(1), canal(2));
}

// The nearest palette entry of a colour, remembered per 6-bit cell: the
// dithered colours of a frame fall in few cells, and a search is 256 steps.
class Cercano
{
public:
    explicit Cercano(const std::vector<QRgb> &paleta)
        : paleta_(paleta)
        , memoria_(1 << 18, -1)
    {
    }

    std::uint8_t operator()(int r, int g, int b)
    {
        std::int16_t &recordado = memoria_[std::size_t((r >> 2) << 12 | (g >> 2) << 6 | (b >> 2))];
        if (recordado < 0)
            recordado = buscar(r | 2, g | 2, b | 2);
        return std::uint8_t(recordado);
    }

private:
    // Green weighs most and blue least, as the eye sees them.
    std::int16_t buscar(int r, int g, int b) const
    {
        int mejor = 0;
        int menor = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < paleta_.size(); ++i) {
            const int dr = qRed(paleta_[i]) - r;
            const int dg = qGreen(paleta_[i]) - g;
            const int db = qBlue(paleta_[i]) - b;
            const int d = 2 * dr * dr + 4 * dg * dg + 3 * db * db;
            if (d < menor) {
                menor = d;
                mejor = int(i);
            }
        }
        return std::int16_t(mejor);
    }

    const std::vector<QRgb> &paleta_;
    std::vector<std::int16_t> memoria_;
};

// Pixels whose exact colour is in the palette take it; the error of the
// others goes 7/16 ahead, 3/16, 5/16 and 1/16 to the row below, the scan
// turning at each row's end so that the error does not drift one way.
void difundir(const QImage &imagen, ImagenIndexada &salida)
{
    Cercano cercano(salida.paleta);
    const int w = salida.ancho;
    std::vector<int> actual(std::size_t(w + 2) * 3, 0);
    std::vector<int> siguiente(actual.size(), 0);
    for (int y = 0; y < salida.alto; ++y) {
        const auto *fila = reinterpret_cast<const QRgb *>(imagen.constScanLine(y));
        const bool izquierda = y % 2 == 0;
        const int paso = izquierda ? 1 : -1;
        std::ranges::fill(siguiente, 0);
        for (int k = 0; k < w; ++k) {
            const int x = izquierda ? k : w - 1 - k;
            int *error = &actual[std::size_t(x + 1) * 3];
            const QRgb original = fila[x];
            const int r = std::clamp(qRed(original) + error[0] / 16, 0, 255);
            const int g = std::clamp(qGreen(original) + error[1] / 16, 0, 255);
            const int b = std::clamp(qBlue(original) + error[2] / 16, 0, 255);
            const std::uint8_t indice = cercano(r, g, b);
            salida.indices[std::size_t(y) * std::size_t(w) + std::size_t(x)] = indice;
            const QRgb elegido = salida.paleta[indice];
            const int resto[3] = {r - qRed(elegido), g - qGreen(elegido), b - qBlue(elegido)};
            for (int e = 0; e < 3; ++e) {
                actual[std::size_t(x + 1 + paso) * 3 + std::size_t(e)] += resto[e] * 7;
                siguiente[std::size_t(x + 1 - paso) * 3 + std::size_t(e)] += resto[e] * 3;
                siguiente[std::size_t(x + 1) * 3 + std::size_t(e)] += resto[e] * 5;
                siguiente[std::size_t(x + 1 + paso) * 3 + std::size_t(e)] += resto[e];
            }
        }
        std::swap(actual, siguiente);
    }
}

} // namespace

ImagenIndexada indexar(const QImage &origen, int colores)
{
    const QImage imagen = origen.convertToFormat(QImage::Format_RGB32);
    ImagenIndexada salida{imagen.width(), imagen.height()};
    salida.indices.resize(std::size_t(salida.ancho) * std::size_t(salida.alto));
    if (imagen.isNull())
        return salida;
    std::vector<Celda> celdas = histograma(imagen);
    for (const Caja &caja : cortar(celdas, std::clamp(colores, 1, 256)))
        salida.paleta.push_back(media(celdas, caja));
    difundir(imagen, salida);
    return salida;
}
