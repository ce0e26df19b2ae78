#include "exportar/paleta_gif.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

// Colours are gathered in cells of 6 bits a channel, fine enough for a sky's
// gradient to fill the palette rather than a few dozen cells of it; each
// entry is the exact mean of the pixels its cells hold, not a cell's corner.
constexpr int kBitsCelda = 6;
constexpr int kLadoCelda = 1 << kBitsCelda;
constexpr int kResto = 8 - kBitsCelda;

struct Celda
{
    std::array<std::uint8_t, 3> pos{};
    std::uint32_t cuenta = 0;
    std::array<std::uint64_t, 3> suma{};
};

int claveCelda(int r, int g, int b)
{
    return (r >> kResto) << (2 * kBitsCelda) | (g >> kResto) << kBitsCelda | b >> kResto;
}

std::vector<Celda> histograma(const QImage &imagen)
{
    std::vector<Celda> celdas(kLadoCelda * kLadoCelda * kLadoCelda);
    for (int y = 0; y < imagen.height(); ++y) {
        const auto *fila = reinterpret_cast<const QRgb *>(imagen.constScanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            Celda &celda = celdas[std::size_t(claveCelda(qRed(fila[x]), qGreen(fila[x]), qBlue(fila[x])))];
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
        celdas[i].pos = {std::uint8_t(i >> (2 * kBitsCelda)), std::uint8_t((i >> kBitsCelda) & (kLadoCelda - 1)),
                         std::uint8_t(i & (kLadoCelda - 1))};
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

// The nearest palette entry of a colour. Per cell of the colour space, 8
// values a side, it keeps the few entries that can be nearest to some colour
// of the cell, found once, and searches only those: a whole search is 256
// steps, and even a busy frame's dithered colours fall in a few thousand
// cells. The search is exact, so a colour of the palette takes its own entry.
class Cercano
{
public:
    explicit Cercano(const std::vector<QRgb> &paleta)
        : paleta_(paleta)
        , desde_(std::size_t(1) << (3 * kBitsBusqueda), -1)
        , lejos_(paleta.size())
    {
    }

    std::uint8_t operator()(int r, int g, int b)
    {
        constexpr int kFuera = 8 - kBitsBusqueda;
        const std::size_t celda =
            std::size_t((r >> kFuera) << (2 * kBitsBusqueda) | (g >> kFuera) << kBitsBusqueda | b >> kFuera);
        if (desde_[celda] < 0)
            desde_[celda] = candidatosDe(r >> kFuera << kFuera, g >> kFuera << kFuera, b >> kFuera << kFuera);
        const std::int16_t *c = &candidatos_[std::size_t(desde_[celda])];
        std::uint8_t mejor = std::uint8_t(c[1]);
        int menor = std::numeric_limits<int>::max();
        for (int i = 1; i <= c[0]; ++i) {
            const QRgb p = paleta_[std::size_t(c[i])];
            const int d = distancia(qRed(p) - r, qGreen(p) - g, qBlue(p) - b);
            if (d < menor) {
                menor = d;
                mejor = std::uint8_t(c[i]);
            }
        }
        return mejor;
    }

private:
    // Green weighs most and blue least, as the eye sees them.
    static int distancia(int dr, int dg, int db) { return 2 * dr * dr + 4 * dg * dg + 3 * db * db; }

    // How far a channel value lies from a cell's side [desde, desde + lado):
    // the least and the most.
    static std::pair<int, int> lejania(int valor, int desde)
    {
        const int hasta = desde + (1 << (8 - kBitsBusqueda)) - 1;
        const int cerca = valor < desde ? desde - valor : valor > hasta ? valor - hasta : 0;
        return {cerca, std::max(std::abs(valor - desde), std::abs(valor - hasta))};
    }

    // Stored as a count followed by the entries; gives where they start.
    int candidatosDe(int r, int g, int b)
    {
        std::vector<std::pair<int, int>> &lejos = lejos_;
        int limite = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < paleta_.size(); ++i) {
            const auto [rc, rl] = lejania(qRed(paleta_[i]), r);
            const auto [gc, gl] = lejania(qGreen(paleta_[i]), g);
            const auto [bc, bl] = lejania(qBlue(paleta_[i]), b);
            lejos[i] = {distancia(rc, gc, bc), distancia(rl, gl, bl)};
            limite = std::min(limite, lejos[i].second);
        }
        const int desde = int(candidatos_.size());
        candidatos_.push_back(0);
        for (std::size_t i = 0; i < lejos.size(); ++i) {
            if (lejos[i].first <= limite) {
                candidatos_.push_back(std::int16_t(i));
                ++candidatos_[std::size_t(desde)];
            }
        }
        return desde;
    }

    static constexpr int kBitsBusqueda = 5;

    const std::vector<QRgb> &paleta_;
    std::vector<int> desde_;
    std::vector<std::int16_t> candidatos_;
    // Reused from cell to cell: how near and how far each entry can be.
    std::vector<std::pair<int, int>> lejos_;
};

// Rounded, not cut towards zero: the small errors of a gradient, dropped
// pixel after pixel, would shift its whole tone.
int enteroDeDieciseisavos(int error)
{
    return (error + 8) >> 4;
}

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
            const int r = std::clamp(qRed(original) + enteroDeDieciseisavos(error[0]), 0, 255);
            const int g = std::clamp(qGreen(original) + enteroDeDieciseisavos(error[1]), 0, 255);
            const int b = std::clamp(qBlue(original) + enteroDeDieciseisavos(error[2]), 0, 255);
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
