/*
 * Turns a finite double into decimal text. After the sign and the quick path for whole numbers,
 * limites finds the interval of numbers that read back as the same double, and potenciaPara picks
 * a power of ten that brings it into a range where 64-bit integers suffice. generar then emits
 * digits until they fall inside that interval, and disponer adds the point or exponent in the same
 * buffer. The steps depend on the value being positive and nonzero by the time limites sees it.
 */
#include "real_json.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// f * 2^e with a 64-bit significand.
struct Diy
{
    std::uint64_t f;
    int e;

    // The upper 64 bits of the product, rounded half up.
    Diy por(const Diy &o) const
    {
        // The full product needs 128 bits, so it is built from 32-bit halves: (a * 2^32 + b) * (c
        // * 2^32 + d).
        const std::uint64_t a = f >> 32, b = f & 0xFFFFFFFFu, c = o.f >> 32, d = o.f & 0xFFFFFFFFu;
        const std::uint64_t bd = b * d, bc = b * c, ad = a * d, ac = a * c;
        // Sums the column of weight 2^32; its carry goes into the upper word. The added 2^31 is
        // half a unit of the result, and the sum cannot overflow 64 bits.
        const std::uint64_t medio = (bd >> 32) + (bc & 0xFFFFFFFFu) + (ad & 0xFFFFFFFFu) + (1u << 31);
        return {ac + (bc >> 32) + (ad >> 32) + (medio >> 32), e + o.e + 64};
    }

    Diy normalizado() const
    {
        // f must not be zero: the count would be 64, and shifting by the full width is undefined.
        const int desplazar = std::countl_zero(f);
        return {f << desplazar, e - desplazar};
    }
};

// The value and the midpoints to its neighbours, sharing one exponent.
struct Limites
{
    Diy menos;
    Diy valor;
    Diy mas;
};

Limites limites(double valor)
{
    constexpr int kBitsSignificando = 52;
    // 1023 + 52, so the significand counts as a whole number. 0.5 has exponent field 1022 and
    // becomes 2^52 * 2^-53.
    constexpr int kSesgo = 1075;
    constexpr std::uint64_t kOculto = std::uint64_t{1} << kBitsSignificando;
    const auto bits = std::bit_cast<std::uint64_t>(valor);
    // The shift would keep the sign bit too, so the value must arrive without its sign.
    const auto exponente = int(bits >> kBitsSignificando);
    const std::uint64_t fraccion = bits & (kOculto - 1);
    // An exponent field of zero marks a subnormal, which has no hidden bit.
    const Diy v = exponente == 0 ? Diy{fraccion, 1 - kSesgo} : Diy{fraccion + kOculto, exponente - kSesgo};
    // At a power of two the neighbour below is half as far as the one above.
    const bool abajoMasCerca = fraccion == 0 && exponente > 1;
    // Half a unit above f * 2^e is (2f + 1) * 2^(e - 1); the lower midpoint is formed the same
    // way, or at a quarter unit when the neighbour is closer.
    const Diy mas = Diy{2 * v.f + 1, v.e - 1}.normalizado();
    const Diy menos = abajoMasCerca ? Diy{4 * v.f - 1, v.e - 2} : Diy{2 * v.f - 1, v.e - 1};
    // menos takes the exponent of mas so that generar can subtract the significands directly.
    return {{menos.f << (menos.e - mas.e), mas.e}, v.normalizado(), mas};
}

struct Potencia
{
    std::uint64_t f;
    int e;
    int k; // f * 2^e ~= 10^k
};

// 10^k for k = -300, -292, ..., 324, rounded to 64 bits.
constexpr std::array<Potencia, 79> kPotencias{{
    {0xAB70FE17C79AC6CA, -1060, -300}, {0xFF77B1FCBEBCDC4F, -1034, -292}, {0xBE5691EF416BD60C, -1007, -284},
    {0x8DD01FAD907FFC3C, -980, -276},  {0xD3515C2831559A83, -954, -268},  {0x9D71AC8FADA6C9B5, -927, -260},
    {0xEA9C227723EE8BCB, -901, -252},  {0xAECC49914078536D, -874, -244},  {0x823C12795DB6CE57, -847, -236},
    {0xC21094364DFB5637, -821, -228},  {0x9096EA6F3848984F, -794, -220},  {0xD77485CB25823AC7, -768, -212},
    {0xA086CFCD97BF97F4, -741, -204},  {0xEF340A98172AACE5, -715, -196},  {0xB23867FB2A35B28E, -688, -188},
    {0x84C8D4DFD2C63F3B, -661, -180},  {0xC5DD44271AD3CDBA, -635, -172},  {0x936B9FCEBB25C996, -608, -164},
    {0xDBAC6C247D62A584, -582, -156},  {0xA3AB66580D5FDAF6, -555, -148},  {0xF3E2F893DEC3F126, -529, -140},
    {0xB5B5ADA8AAFF80B8, -502, -132},  {0x87625F056C7C4A8B, -475, -124},  {0xC9BCFF6034C13053, -449, -116},
    {0x964E858C91BA2655, -422, -108},  {0xDFF9772470297EBD, -396, -100},  {0xA6DFBD9FB8E5B88F, -369, -92},
    {0xF8A95FCF88747D94, -343, -84},   {0xB94470938FA89BCF, -316, -76},   {0x8A08F0F8BF0F156B, -289, -68},
    {0xCDB02555653131B6, -263, -60},   {0x993FE2C6D07B7FAC, -236, -52},   {0xE45C10C42A2B3B06, -210, -44},
    {0xAA242499697392D3, -183, -36},   {0xFD87B5F28300CA0E, -157, -28},   {0xBCE5086492111AEB, -130, -20},
    {0x8CBCCC096F5088CC, -103, -12},   {0xD1B71758E219652C, -77, -4},     {0x9C40000000000000, -50, 4},
    {0xE8D4A51000000000, -24, 12},     {0xAD78EBC5AC620000, 3, 20},       {0x813F3978F8940984, 30, 28},
    {0xC097CE7BC90715B3, 56, 36},      {0x8F7E32CE7BEA5C70, 83, 44},      {0xD5D238A4ABE98068, 109, 52},
    {0x9F4F2726179A2245, 136, 60},     {0xED63A231D4C4FB27, 162, 68},     {0xB0DE65388CC8ADA8, 189, 76},
    {0x83C7088E1AAB65DB, 216, 84},     {0xC45D1DF942711D9A, 242, 92},     {0x924D692CA61BE758, 269, 100},
    {0xDA01EE641A708DEA, 295, 108},    {0xA26DA3999AEF774A, 322, 116},    {0xF209787BB47D6B85, 348, 124},
    {0xB454E4A179DD1877, 375, 132},    {0x865B86925B9BC5C2, 402, 140},    {0xC83553C5C8965D3D, 428, 148},
    {0x952AB45CFA97A0B3, 455, 156},    {0xDE469FBD99A05FE3, 481, 164},    {0xA59BC234DB398C25, 508, 172},
    {0xF6C69A72A3989F5C, 534, 180},    {0xB7DCBF5354E9BECE, 561, 188},    {0x88FCF317F22241E2, 588, 196},
    {0xCC20CE9BD35C78A5, 614, 204},    {0x98165AF37B2153DF, 641, 212},    {0xE2A0B5DC971F303A, 667, 220},
    {0xA8D9D1535CE3B396, 694, 228},    {0xFB9B7CD9A4A7443C, 720, 236},    {0xBB764C4CA7A44410, 747, 244},
    {0x8BAB8EEFB6409C1A, 774, 252},    {0xD01FEF10A657842C, 800, 260},    {0x9B10A4E5E9913129, 827, 268},
    {0xE7109BFBA19C0C9D, 853, 276},    {0xAC2820D9623BF429, 880, 284},    {0x80444B5E7AA7CF85, 907, 292},
    {0xBF21E44003ACDD2D, 933, 300},    {0x8E679C2F5E44FF8F, 960, 308},    {0xD433179D9C8CB841, 986, 316},
    {0x9E19DB92B4E31BA9, 1013, 324},
}};

// Scales a binary exponent e so that the product's exponent falls in [-60, -32].
Potencia potenciaPara(int e)
{
    constexpr int kAlfa = -60;
    const int f = kAlfa - e - 1;
    // 78913 / 2^18 approximates log10(2), and the result is rounded up. For 1.5, e is -63, f is 2
    // and k is 1; index 308 / 8 = 38 holds 10^4, and the product's exponent is -63 - 50 + 64 =
    // -49.
    const int k = (f * 78913) / (1 << 18) + int(f > 0);
    return kPotencias[std::size_t((300 + k + 7) / 8)];
}

// Moves the last digit toward the value while the result stays inside the interval.
void redondear(char *cifras, int largo, std::uint64_t distancia, std::uint64_t delta, std::uint64_t resto,
               std::uint64_t paso)
{
    // resto is how far the digits lie below the upper bound, and distancia how far the value does.
    // Each decrement adds paso to resto, and stops before leaving the interval or moving away from
    // the value. resto must not exceed delta on entry, or the subtraction wraps.
    while (resto < distancia && delta - resto >= paso
           && (resto + paso < distancia || distancia - resto > resto + paso - distancia)) {
        --cifras[largo - 1];
        resto += paso;
    }
}

// The digits of the shortest number the narrowed interval holds; value =
// cifras * 10^exponente.
void generar(char *cifras, int &largo, int &exponente, const Diy &menos, const Diy &w, const Diy &mas)
{
    std::uint64_t delta = mas.f - menos.f;
    std::uint64_t distancia = mas.f - w.f;
    const int corte = -mas.e;
    const std::uint64_t uno = std::uint64_t{1} << corte;
    // corte lies between 32 and 60, so the integer part fits in 32 bits.
    auto entera = std::uint32_t(mas.f >> corte);
    std::uint64_t fraccion = mas.f & (uno - 1);
    // The integer part's digits, from the largest power of ten it holds.
    std::uint32_t potencia = 1;
    // Counts the digits still to come after the current one.
    int quedan = 0;
    while (potencia <= entera / 10)
        potencia *= 10, ++quedan;
    for (; potencia > 0; potencia /= 10, --quedan) {
        cifras[largo++] = char('0' + entera / potencia);
        entera %= potencia;
        const std::uint64_t resto = (std::uint64_t{entera} << corte) + fraccion;
        // The rest fits in the interval, so the remaining digits can be dropped and counted in the
        // exponent. 1.5 scaled by 10^4 is 15000: after "15" three positions remain, and the
        // exponent goes from -4 to -1.
        if (resto <= delta) {
            exponente += quedan;
            redondear(cifras, largo, distancia, delta, resto, std::uint64_t{potencia} << corte);
            return;
        }
    }
    do {
        // All three grow tenfold together so they stay comparable. They are below 2^60 here, so
        // the product fits in 64 bits.
        fraccion *= 10;
        delta *= 10;
        distancia *= 10;
        cifras[largo++] = char('0' + (fraccion >> corte));
        fraccion &= uno - 1;
        --exponente;
    } while (fraccion > delta);
    redondear(cifras, largo, distancia, delta, fraccion, uno);
}

char *exponenteDecimal(char *p, int e)
{
    *p++ = 'e';
    *p++ = e < 0 ? '-' : '+';
    const int a = std::abs(e);
    // The exponent has at least two digits, as in 1e-05.
    if (a < 10)
        *p++ = '0';
    return std::to_chars(p, p + 3, a).ptr;
}

// cifras * 10^exponente as printf's %g would lay it out, with at most 15
// digits before the point and ".0" after a whole number.
char *disponer(char *p, int k, int exponente)
{
    // n is where the point falls, counted from the first digit: "15" with exponent -1 gives n = 1
    // and "1.5".
    const int n = k + exponente;
    if (k <= n && n <= 15) {
        std::memset(p + k, '0', std::size_t(n - k));
        std::memcpy(p + n, ".0", 2);
        return p + n + 2;
    }
    if (0 < n && n <= 15) {
        std::memmove(p + n + 1, p + n, std::size_t(k - n));
        p[n] = '.';
        return p + k + 1;
    }
    // "25" with exponent -3 gives n = -1 and "0.025". 0.0001 has n = -3 and stays plain, while
    // 0.00001 has n = -4 and becomes 1e-05.
    if (-4 < n && n <= 0) {
        std::memmove(p + 2 - n, p, std::size_t(k));
        p[0] = '0';
        p[1] = '.';
        std::memset(p + 2, '0', std::size_t(-n));
        return p + 2 - n + k;
    }
    if (k > 1) {
        std::memmove(p + 2, p + 1, std::size_t(k - 1));
        p[1] = '.';
        return exponenteDecimal(p + k + 1, n - 1);
    }
    return exponenteDecimal(p + 1, n - 1);
}

} // namespace

char *escribirRealJson(char *destino, double valor)
{
    char *p = destino;
    // signbit also catches negative zero, which comes out as "-0.0".
    if (std::signbit(valor)) {
        *p++ = '-';
        valor = -valor;
    }
    // Whole numbers below 10^15 come out as their digits and ".0"; sizes,
    // depths and angles often are whole, and this skips the search.
    if (valor == std::trunc(valor) && valor < 1e15) {
        p = std::to_chars(p, p + 16, static_cast<long long>(valor)).ptr;
        std::memcpy(p, ".0", 2);
        return p + 2;
    }
    const Limites l = limites(valor);
    const Potencia c = potenciaPara(l.mas.e);
    const Diy escala{c.f, c.e};
    const Diy menos = l.menos.por(escala);
    const Diy mas = l.mas.por(escala);
    int largo = 0;
    // The scaled value is 10^k times too large, so the exponent starts at -k.
    int exponente = -c.k;
    // Pulling both bounds in by one unit absorbs the rounding of the products and the table, so
    // the digits still read back as the same double.
    generar(p, largo, exponente, {menos.f + 1, menos.e}, l.valor.por(escala), {mas.f - 1, mas.e});
    return disponer(p, largo, exponente);
}
