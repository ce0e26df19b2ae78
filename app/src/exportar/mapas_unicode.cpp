/*
 * Fills gaps in the ToUnicode maps of a PDF's fonts, so that drawn characters beyond the first
 * 65,536 can be read back as text. anotar runs first, on each page, and gathers in fuentes_ the
 * glyph codes every font shows. completar then reads each font's map and, for a shown code without
 * usable text, compares the outline in the embedded font with the outlines Qt gives for the
 * characters of the texts passed in. A match supplies the missing text, and a map that gained
 * entries is written anew.
 */
#include "mapas_unicode.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>

namespace {

using Texto16 = std::u16string;

std::string datosDe(QPDFObjectHandle flujo)
{
    const std::shared_ptr<Buffer> datos = flujo.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char *>(datos->getBuffer()), datos->getSize());
}

// What tells a glyph apart: its number of contours and its bounding box, in
// ems. The writer redraws the outlines it embeds, in a grid of its own, so
// the box is compared within that grid's rounding.
struct Huella
{
    qint16 contornos = 0;
    std::array<double, 4> caja{};
    double unidad = 0; // one unit of the font's grid, in ems

    bool operator==(const Huella &otra) const
    {
        // One grid unit of each font is allowed: grids of 1000 and 2048 units per em give 0.001 +
        // 0.00049, about 0.0015 ems. With such a tolerance equality is not transitive, so a Huella
        // can't serve as a lookup key.
        const double margen = unidad + otra.unidad;
        return contornos == otra.contornos
            && std::ranges::equal(caja, otra.caja, [&](double a, double b) { return std::abs(a - b) <= margen; });
    }
};

// A font's glyph outlines (TrueType "glyf" entries) by glyph index.
class Contornos
{
public:
    // Reads two fields of the "head" table: the units per em at byte 18 and, at byte 50, whether
    // "loca" holds 32-bit offsets or 16-bit ones. A table too short for the units leaves them at
    // 0, which makes huella return nothing for every glyph.
    Contornos(QByteArray cabeza, QByteArray indice, QByteArray glifos)
        : largo_(cabeza.size() >= 54 && qFromBigEndian<qint16>(cabeza.constData() + 50) != 0)
        , unidades_(cabeza.size() >= 20 ? qFromBigEndian<quint16>(cabeza.constData() + 18) : 0)
        , indice_(std::move(indice))
        , glifos_(std::move(glifos))
    {
    }

    // A TrueType font file, as a document embeds it.
    static Contornos deArchivo(const std::string &archivo)
    {
        const QByteArray datos = QByteArray::fromStdString(archivo);
        // Looks a table up in the font's directory: 16-byte records after a 12-byte header, each
        // with its tag first, its offset at byte 8 and its length at byte 12. A table that is
        // absent or reaches past the end comes back empty.
        const auto tabla = [&](const char *nombre) {
            const int tablas = datos.size() >= 12 ? qFromBigEndian<quint16>(datos.constData() + 4) : 0;
            for (int i = 0; i < tablas && 12 + 16 * (i + 1) <= datos.size(); ++i) {
                const char *registro = datos.constData() + 12 + 16 * i;
                const quint32 desde = qFromBigEndian<quint32>(registro + 8);
                const quint32 largo = qFromBigEndian<quint32>(registro + 12);
                // The offset is checked before it is subtracted, so the subtraction can't wrap;
                // the sum of offset and length could overflow 32 bits.
                if (QByteArrayView(registro, 4) == QByteArrayView(nombre, 4) && desde <= quint32(datos.size())
                    && largo <= quint32(datos.size()) - desde)
                    return datos.mid(desde, largo);
            }
            return QByteArray();
        };
        return Contornos(tabla("head"), tabla("loca"), tabla("glyf"));
    }

    static Contornos deLetra(const QRawFont &letra)
    {
        return Contornos(letra.fontTable("head"), letra.fontTable("loca"), letra.fontTable("glyf"));
    }

    // None for a glyph with no outline, which tells nothing apart, or a font
    // without the tables to read it.
    std::optional<Huella> huella(quint32 indice) const
    {
        const int ancho = largo_ ? 4 : 2;
        // A glyph's data runs from its own "loca" entry to the next one, so both must be there:
        // with 2-byte entries, glyph 5 needs (5 + 2) * 2 = 14 bytes.
        if (unidades_ == 0 || (qsizetype(indice) + 2) * ancho > indice_.size())
            return std::nullopt;
        const char *p = indice_.constData() + indice * ancho;
        // The short form stores half the offset, hence the doubling.
        const quint32 desde = largo_ ? qFromBigEndian<quint32>(p) : 2u * qFromBigEndian<quint16>(p);
        const quint32 hasta = largo_ ? qFromBigEndian<quint32>(p + ancho) : 2u * qFromBigEndian<quint16>(p + ancho);
        // Two equal offsets mean a glyph with no outline, such as a space; this test catches them
        // along with data too short for the 10-byte header.
        if (hasta < desde + kCabeceraGlifo || hasta > quint32(glifos_.size()))
            return std::nullopt;
        const char *glifo = glifos_.constData() + desde;
        Huella h{.contornos = qFromBigEndian<qint16>(glifo), .unidad = 1.0 / unidades_};
        // The four box values follow the contour count. Dividing by the units per em makes fonts
        // with different grids comparable: 1024 of 2048 units is 0.5.
        for (int i = 0; i < 4; ++i)
            h.caja[std::size_t(i)] = qFromBigEndian<qint16>(glifo + 2 + 2 * i) * h.unidad;
        return h;
    }

private:
    static constexpr quint32 kCabeceraGlifo = 10;

    bool largo_;
    quint16 unidades_; // per em
    QByteArray indice_;
    QByteArray glifos_;
};

// Splits a CMap into hexadecimal strings with their angle brackets, single square brackets and
// plain words: "1 beginbfchar <0003> <0020>" gives four pieces. A "<<" dictionary comes out as odd
// pieces, which leerCMap passes over because it acts only on the two block openers. An unclosed
// "<" ends the reading with what was found so far.
std::vector<std::string> fichas(const std::string &cmap)
{
    std::vector<std::string> resultado;
    std::size_t i = 0;
    while (i < cmap.size()) {
        const char c = cmap[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '<') {
            const std::size_t fin = cmap.find('>', i);
            if (fin == std::string::npos)
                break;
            resultado.push_back(cmap.substr(i, fin + 1 - i));
            i = fin + 1;
        } else if (c == '[' || c == ']') {
            resultado.emplace_back(1, c);
            ++i;
        } else {
            const std::size_t fin = cmap.find_first_of(" \t\r\n<[]", i);
            resultado.push_back(cmap.substr(i, fin == std::string::npos ? std::string::npos : fin - i));
            i = fin == std::string::npos ? cmap.size() : fin;
        }
    }
    return resultado;
}

// The 16-bit units of a hexadecimal string "<0041D83D>".
Texto16 unidades(const std::string &ficha)
{
    const QByteArray bytes =
        QByteArray::fromHex(QByteArray::fromStdString(ficha.size() >= 2 ? ficha.substr(1, ficha.size() - 2) : ""));
    Texto16 texto;
    // Only whole pairs of bytes count: "<004100>" gives the single unit 0041.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        texto.push_back(char16_t(qFromBigEndian<quint16>(bytes.constData() + i)));
    return texto;
}

// Takes the first unit as the code, so a code needs four digits: "<0041>" is 65, while "<41>" has
// no whole unit and reads as 0.
unsigned codigo(const std::string &ficha)
{
    const Texto16 u = unidades(ficha);
    return u.empty() ? 0 : u.front();
}

// Reads the single entries and the ranges into one map from code to text; a code listed twice
// keeps its later text. Each inner loop stops on its block's end word, or where too few pieces are
// left for an entry.
std::map<unsigned, Texto16> leerCMap(const std::string &cmap)
{
    const std::vector<std::string> f = fichas(cmap);
    std::map<unsigned, Texto16> mapa;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] == "beginbfchar") {
            for (i += 1; i + 1 < f.size() && f[i] != "endbfchar"; i += 2)
                mapa[codigo(f[i])] = unidades(f[i + 1]);
        } else if (f[i] == "beginbfrange") {
            for (i += 1; i + 2 < f.size() && f[i] != "endbfrange";) {
                const unsigned desde = codigo(f[i]);
                const unsigned hasta = codigo(f[i + 1]);
                // A range with a list gives each code its own text, and the list's length decides
                // where it ends: "<0003> <0004> [<0041> <0061>]" maps 3 to "A" and 4 to "a".
                if (f[i + 2] == "[") {
                    i += 3;
                    for (unsigned c = desde; i < f.size() && f[i] != "]"; ++i, ++c)
                        mapa[c] = unidades(f[i]);
                    ++i;
                    continue;
                }
                Texto16 destino = unidades(f[i + 2]);
                // A range with one string counts up in its last unit: "<0003> <0005> <0041>" maps
                // 3, 4 and 5 to "A", "B" and "C". An empty string maps nothing, and the test also
                // keeps back() from being called on it.
                for (unsigned c = desde; c <= hasta && !destino.empty(); ++c, ++destino.back())
                    mapa[c] = destino;
                i += 3;
            }
        }
    }
    return mapa;
}

// The reverse of unidades: a character beyond 65,536 goes out as its surrogate pair, U+1F600 as
// "<D83DDE00>".
std::string hex(const Texto16 &texto)
{
    QByteArray bytes;
    for (const char16_t u : texto) {
        char par[2];
        qToBigEndian<quint16>(u, par);
        bytes.append(par, 2);
    }
    return "<" + bytes.toHex().toUpper().toStdString() + ">";
}

// Writes every entry singly, so ranges read by leerCMap come out expanded. Codes are written as
// two bytes, matching the declared code space, so the map's keys must fit in 16 bits.
std::string escribirCMap(const std::map<unsigned, Texto16> &mapa)
{
    std::string cmap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // A block holds at most 100 entries.
    auto it = mapa.begin();
    while (it != mapa.end()) {
        // The announced count must equal the entries that follow: 230 entries make blocks of 100,
        // 100 and 30.
        const std::size_t cuantos = std::min<std::size_t>(100, std::size_t(std::distance(it, mapa.end())));
        cmap += std::to_string(cuantos) + " beginbfchar\n";
        for (std::size_t k = 0; k < cuantos; ++k, ++it)
            cmap += hex(Texto16{char16_t(it->first)}) + " " + hex(it->second) + "\n";
        cmap += "endbfchar\n";
    }
    return cmap + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

// An entry may exist and still say nothing: empty text or a lone U+0000 counts as a gap, just like
// a missing code.
bool legible(const std::map<unsigned, Texto16> &mapa, unsigned glifo)
{
    const auto it = mapa.find(glifo);
    return it != mapa.end() && !it->second.empty() && it->second != Texto16(1, u'\0');
}

// The characters beyond the first 65,536 that were drawn, each with the
// outline of the glyph that drew it.
std::vector<std::pair<Texto16, Huella>> candidatos(const std::vector<std::pair<QString, QFont>> &textos)
{
    std::vector<std::pair<Texto16, Huella>> resultado;
    std::set<std::pair<char32_t, QString>> vistos;
    for (const auto &[texto, letra] : textos) {
        for (const char32_t c : texto.toUcs4()) {
            // toUcs4 has already joined surrogate pairs, so one comparison picks out the
            // characters wanted. Each is laid out once per font, however often it occurs.
            if (c < 0x10000 || !vistos.insert({c, letra.key()}).second)
                continue;
            const QString caracter = QString::fromUcs4(&c, 1);
            // Laid out alone, the character is the only possible source of the glyph. Glyph runs
            // exist only once a line has been created.
            QTextLayout disposicion(caracter, letra);
            disposicion.beginLayout();
            disposicion.createLine();
            disposicion.endLayout();
            for (const QGlyphRun &tramo : disposicion.glyphRuns()) {
                // The outline is read from the run's own font, since Qt may substitute another
                // when the requested one lacks the character. A run of several glyphs is skipped:
                // no single outline stands for the character.
                const std::optional<Huella> glifo = tramo.glyphIndexes().size() == 1
                    ? Contornos::deLetra(tramo.rawFont()).huella(tramo.glyphIndexes().front())
                    : std::nullopt;
                if (glifo)
                    resultado.emplace_back(caracter.toStdU16String(), *glifo);
            }
        }
    }
    return resultado;
}

} // namespace

// Follows the font selected by Tf through the instructions and records each code shown while it is
// current. Resources may be inherited from a parent page node, hence getAttribute. Text shown
// before a usable font is selected is ignored.
void MapasUnicode::anotar(QPDFObjectHandle pagina, const ContenidoPdf &contenido)
{
    QPDFObjectHandle letras = QPDFPageObjectHelper(pagina).getAttribute("/Resources", false).getKey("/Font");
    Fuente *actual = nullptr;
    const auto anotarTexto = [&](QPDFObjectHandle cadena) {
        if (!actual || !cadena.isString())
            return;
        const std::string bytes = cadena.getStringValue();
        // Each code is two bytes, high byte first: 01 2C is glyph code 300. An odd last byte is
        // ignored.
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            actual->glifos.insert(unsigned(static_cast<unsigned char>(bytes[i])) << 8
                                  | static_cast<unsigned char>(bytes[i + 1]));
    };
    for (const InstruccionPdf &in : contenido.instrucciones) {
        std::vector<QPDFObjectHandle> o = in.operandos;
        if (in.operador == "Tf" && o.size() == 2 && o[0].isName() && letras.isDictionary()) {
            QPDFObjectHandle letra = letras.getKey(o[0].getName());
            // Keyed by object, so a font used on several pages or under several names gathers its
            // codes in one entry.
            actual = letra.isDictionary() ? &fuentes_[letra.getObjGen()] : nullptr;
            if (actual)
                actual->objeto = letra;
        } else if ((in.operador == "Tj" || in.operador == "'") && !o.empty()) {
            anotarTexto(o.back());
        } else if (in.operador == "TJ" && !o.empty() && o.back().isArray()) {
            // The array mixes strings with spacing numbers; anotarTexto passes over the numbers.
            for (QPDFObjectHandle parte : o.back().getArrayAsVector())
                anotarTexto(parte);
        }
    }
}

// Returns true only if every code shown has text in the end. A gap that can't be filled doesn't
// stop the work: the remaining codes and fonts are still completed.
bool MapasUnicode::completar(const std::vector<std::pair<QString, QFont>> &textos)
{
    std::optional<std::vector<std::pair<Texto16, Huella>>> dibujados;
    bool todos = true;
    for (auto &[clave, fuente] : fuentes_) {
        QPDFObjectHandle aTexto = fuente.objeto.getKey("/ToUnicode");
        QPDFObjectHandle descendiente = fuente.objeto.getKey("/DescendantFonts").getArrayItem(0);
        if (!aTexto.isStream() || !descendiente.isDictionary()) {
            // A font without a map to extend counts as a failure only if some text was shown in
            // it.
            todos = todos && fuente.glifos.empty();
            continue;
        }
        std::map<unsigned, Texto16> mapa = leerCMap(datosDe(aTexto));
        QPDFObjectHandle archivo = descendiente.getKey("/FontDescriptor").getKey("/FontFile2");
        QPDFObjectHandle glifoDeCid = descendiente.getKey("/CIDToGIDMap");
        // Only where a CID is its glyph's index can the glyph be looked at.
        const bool identidad = !glifoDeCid.isStream();
        std::optional<Contornos> contornos;
        bool cambiado = false;
        for (const unsigned glifo : fuente.glifos) {
            if (legible(mapa, glifo))
                continue;
            if (!identidad || !archivo.isStream()) {
                todos = false;
                continue;
            }
            // The embedded font is parsed at its first gap, and the candidates are laid out once
            // for all fonts, so a document without gaps pays for neither.
            if (!contornos)
                contornos = Contornos::deArchivo(datosDe(archivo));
            if (!dibujados)
                dibujados = candidatos(textos);
            const std::optional<Huella> contorno = contornos->huella(glifo);
            // A glyph without an outline equals no candidate. Where several candidates fit within
            // the tolerance, the first one drawn wins.
            const auto hallado = std::ranges::find_if(*dibujados, [&](const auto &c) { return c.second == contorno; });
            if (!contorno || hallado == dibujados->end()) {
                todos = false;
                continue;
            }
            mapa[glifo] = hallado->first;
            cambiado = true;
        }
        // The new map is plain text, so the null filter and parameters replace those of the old
        // stream. Fonts that gained nothing keep their stream untouched.
        if (cambiado)
            aTexto.replaceStreamData(escribirCMap(mapa), QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    }
    return todos;
}
