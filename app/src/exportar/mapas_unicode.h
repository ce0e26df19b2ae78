#pragma once

#include "instrucciones_pdf.h"

#include <QFont>
#include <QString>

#include <qpdf/QPDFObjGen.hh>

#include <map>
#include <set>
#include <utility>
#include <vector>

// The maps from glyphs to text (ToUnicode) of a document's fonts. Some
// writers leave out the glyphs of characters beyond the first 65,536 (emoji):
// they are drawn but cannot be read, searched or copied. Such a glyph is
// found again among the characters that were drawn by comparing its shape
// (contours and bounding box) in the embedded font with the one in the font
// that drew the character.
class MapasUnicode
{
public:
    // Notes the glyphs a page's content shows, font by font.
    void anotar(QPDFObjectHandle pagina, const ContenidoPdf &contenido);
    // Maps the glyphs left out to the characters of textos that they draw;
    // true when every glyph shown then has its text.
    bool completar(const std::vector<std::pair<QString, QFont>> &textos);

private:
    struct Fuente
    {
        QPDFObjectHandle objeto;
        std::set<unsigned> glifos;
    };
    std::map<QPDFObjGen, Fuente> fuentes_;
};
