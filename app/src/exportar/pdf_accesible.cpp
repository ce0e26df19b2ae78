/*
 * Turns a finished PDF held in memory into a tagged one, with a structure tree, picture
 * descriptions, language and metadata. For each page, LectorPagina sorts the drawing instructions
 * into runs by role, and Arbol wraps those runs in marked content while it adds the matching
 * elements to the tree. MapasUnicode gathers the glyphs during the same loop and completes their
 * text afterwards. The catalog is filled in last, because the tree is whole only after the last
 * page and the PDF/UA claim depends on the outcome of the glyph maps.
 */
#include "pdf_accesible.h"

#include "instrucciones_pdf.h"
#include "mapas_unicode.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QTransform>

#include <array>
#include <cmath>
#include <set>
#include <stdexcept>

namespace {

// Where a picture may lie off the place the layout gave it, in points.
constexpr double kHolgura = 1.5;

// What a run is to a reader. cabecera and adorno become artifacts, outside the structure tree;
// titulo, figura and nota become H1, Figure and P elements.
enum class Papel {
    cabecera,
    titulo,
    figura,
    nota,
    adorno,
};

// A run of instructions, first to last, that draws one thing of the page.
struct Tramo
{
    std::size_t primera;
    // Inclusive: a run of a single instruction has primera equal to ultima.
    std::size_t ultima;
    Papel papel;
    // Position of the panel within its page, or -1 when the run belongs to none. A figura run has
    // a valid one, since Arbol looks up its description with it.
    int casilla;
};

bool esTrazado(const std::string &op)
{
    static const std::set<std::string> ops{"m", "l", "c", "v", "y", "h", "re"};
    return ops.contains(op);
}

// The painting operators, plus n, which ends a path without painting it. The clipping operators
// are in neither set, so a search for the end passes over them.
bool terminaTrazado(const std::string &op)
{
    static const std::set<std::string> ops{"S", "s", "f", "F", "f*", "B", "B*", "b", "b*", "n"};
    return ops.contains(op);
}

double numero(QPDFObjectHandle objeto)
{
    return objeto.isNumber() ? objeto.getNumericValue() : 0;
}

// Reads one page: what each drawing instruction shows, told by the type size
// of its text and by the place of its picture.
class LectorPagina
{
public:
    // Turns the layout's places, measured down from the top, into PDF coordinates, measured up
    // from the bottom: on a page 800 high, a panel from 100 to 300 comes to lie between 500 and
    // 700. The reader keeps references to contenido and estructura, so both must outlive it.
    LectorPagina(const ContenidoPdf &contenido, const EstructuraPdf &estructura, std::size_t pagina, double alto)
        : ins_(contenido.instrucciones)
        , estructura_(estructura)
        , primera_(pagina == 0)
    {
        for (const EstructuraPdf::Casilla &casilla : estructura.paginas[pagina]) {
            const QRectF &l = casilla.lugar;
            lugares_.emplace_back(l.left(), alto - l.bottom(), l.width(), l.height());
        }
    }

    // Walks the instructions once, following the transformation matrix to know where pictures
    // land. Text blocks and paths are taken whole by jumping to their end; instructions that only
    // set state start no run. The walk moves casilla_ forward, so a reader serves for one call.
    std::vector<Tramo> tramos()
    {
        std::vector<Tramo> objetos;
        std::vector<QTransform> pila;
        QTransform matriz;
        for (std::size_t i = 0; i < ins_.size(); ++i) {
            const InstruccionPdf &in = ins_[i];
            if (in.operador == "q") {
                pila.push_back(matriz);
            } else if (in.operador == "Q" && !pila.empty()) {
                // A Q without its q is passed over, leaving the matrix as it is.
                matriz = pila.back();
                pila.pop_back();
            } else if (in.operador == "cm" && in.operandos.size() == 6) {
                const auto &o = in.operandos;
                // The new matrix goes on the left: PDF applies the latest cm first and then the
                // ones before it, and QTransform multiplies in that same row vector order.
                matriz = QTransform(numero(o[0]), numero(o[1]), numero(o[2]), numero(o[3]), numero(o[4]), numero(o[5]))
                    * matriz;
            } else if (in.operador == "BT") {
                const std::size_t fin = finDe(i, [](const std::string &op) { return op == "ET"; });
                objetos.push_back({i, fin, papelDeTexto(letraEntre(i, fin)), casilla_});
                i = fin;
            } else if (in.operador == "Do" || in.operador == "EI" || in.operador == "sh") {
                objetos.push_back(imagen(i, matriz, objetos));
            } else if (esTrazado(in.operador)) {
                const std::size_t fin = finDe(i, terminaTrazado);
                // A path that only clips draws nothing.
                if (ins_[fin].operador != "n") {
                    // A path painted straight after a figure is taken as its frame and shares its
                    // panel, so unidos can join the two. Elsewhere a path is decoration.
                    const bool marco = !objetos.empty() && objetos.back().papel == Papel::figura;
                    objetos.push_back({i, fin, marco ? Papel::figura : Papel::adorno, marco ? casilla_ : -1});
                }
                i = fin;
            }
        }
        // Joined first, then widened: the widening of a run is bounded by its neighbours, which
        // must already be the final runs.
        return equilibrados(unidos(objetos));
    }

private:
    // Index of the first instruction from desde on that satisfies esFin, or of the last
    // instruction when none does, so the result can be used as an index.
    template<typename F>
    std::size_t finDe(std::size_t desde, F esFin) const
    {
        std::size_t j = desde;
        while (j + 1 < ins_.size() && !esFin(ins_[j].operador))
            ++j;
        return j;
    }

    // The last size set within the block wins; 0 when the block sets none.
    double letraEntre(std::size_t desde, std::size_t hasta) const
    {
        double letra = 0;
        for (std::size_t j = desde; j <= hasta; ++j)
            if (ins_[j].operador == "Tf" && ins_[j].operandos.size() == 2)
                letra = numero(ins_[j].operandos[1]);
        return letra;
    }

    // Picks the layout size nearest to letra, as sizes read back from the file need not match
    // exactly; a tie goes to the earlier in the list. With sizes 18, 12 and 9, a letter of 10 is
    // off by 8, 2 and 1 and counts as a note. Title-sized text is the title on the first page
    // only, and note-sized text before the first panel is still heading.
    Papel papelDeTexto(double letra) const
    {
        const std::array<double, 3> tamanos{estructura_.letraTitulo, estructura_.letraPagina, estructura_.letraNota};
        std::size_t cercano = 0;
        for (std::size_t k = 1; k < tamanos.size(); ++k)
            if (std::abs(tamanos[k] - letra) < std::abs(tamanos[cercano] - letra))
                cercano = k;
        if (cercano == 0)
            return primera_ ? Papel::titulo : Papel::cabecera;
        if (cercano == 1 || casilla_ < 0)
            return Papel::cabecera;
        return Papel::nota;
    }

    // The next panel's picture when it lies where the layout put it; any
    // other picture belongs with what was drawn just before it.
    Tramo imagen(std::size_t i, const QTransform &matriz, const std::vector<Tramo> &antes)
    {
        // PDF paints an image into the unit square, so the current matrix applied to that square
        // gives its place on the page.
        const QRectF caja = matriz.mapRect(QRectF(0, 0, 1, 1));
        const std::size_t siguiente = std::size_t(casilla_ + 1);
        if (siguiente < lugares_.size()) {
            const QRectF &lugar = lugares_[siguiente];
            if (std::abs(caja.left() - lugar.left()) < kHolgura && std::abs(caja.top() - lugar.top()) < kHolgura
                && std::abs(caja.right() - lugar.right()) < kHolgura
                && std::abs(caja.bottom() - lugar.bottom()) < kHolgura) {
                // Moving on here ties the notes and frames that follow to this panel. A picture
                // that does not match leaves casilla_ alone, so the same panel is still awaited;
                // panels must therefore be drawn in layout order.
                casilla_ = int(siguiente);
                return {i, i, Papel::figura, casilla_};
            }
        }
        if (antes.empty())
            return {i, i, Papel::adorno, -1};
        return {i, i, antes.back().papel, antes.back().casilla};
    }

    // Joins neighbours of equal role and panel, so that a note drawn as several text blocks
    // becomes one element. Instructions lying between the joined runs are taken in as well.
    static std::vector<Tramo> unidos(const std::vector<Tramo> &objetos)
    {
        std::vector<Tramo> tramos;
        for (const Tramo &t : objetos) {
            if (!tramos.empty() && tramos.back().papel == t.papel && tramos.back().casilla == t.casilla)
                tramos.back().ultima = t.ultima;
            else
                tramos.push_back(t);
        }
        return tramos;
    }

    // Each run widened to whole q ... Q pairs, so that no marked sequence
    // cuts a saved graphics state in two.
    std::vector<Tramo> equilibrados(std::vector<Tramo> tramos) const
    {
        // For a q the index of its Q and the other way round; SIZE_MAX for other instructions and
        // for those left without a partner.
        std::vector<std::size_t> pareja(ins_.size(), SIZE_MAX);
        std::vector<std::size_t> abiertos;
        for (std::size_t i = 0; i < ins_.size(); ++i) {
            if (ins_[i].operador == "q") {
                abiertos.push_back(i);
            } else if (ins_[i].operador == "Q" && !abiertos.empty()) {
                pareja[i] = abiertos.back();
                pareja[abiertos.back()] = i;
                abiertos.pop_back();
            }
        }
        for (std::size_t k = 0; k < tramos.size(); ++k) {
            // The room this run may grow into: after the previous run, already widened, and before
            // the next one. Keeping to it stops the runs from overlapping, which marcar relies on.
            const std::size_t desde = k == 0 ? 0 : tramos[k - 1].ultima + 1;
            const std::size_t hasta = k + 1 == tramos.size() ? ins_.size() - 1 : tramos[k + 1].primera - 1;
            Tramo &t = tramos[k];
            // Repeated until nothing changes, since the instructions taken in may hold further
            // halves of pairs. A run 3 to 8 with a Q at 5 whose q is at 1 grows to 1 to 8, if the
            // previous run ends before 1.
            for (bool cambio = true; cambio;) {
                cambio = false;
                for (std::size_t i = t.primera; i <= t.ultima; ++i) {
                    const std::size_t p = pareja[i];
                    if (p == SIZE_MAX)
                        continue;
                    if (p < t.primera && p >= desde) {
                        t.primera = p;
                        cambio = true;
                    } else if (p > t.ultima && p <= hasta) {
                        t.ultima = p;
                        cambio = true;
                    }
                }
            }
        }
        return tramos;
    }

    const std::vector<InstruccionPdf> &ins_;
    const EstructuraPdf &estructura_;
    const bool primera_;
    std::vector<QRectF> lugares_;
    // The last panel whose picture has been found; -1 before the first.
    int casilla_ = -1;
};

QPDFObjectHandle nombre(const char *n)
{
    return QPDFObjectHandle::newName(n);
}

QPDFObjectHandle texto(const QString &t)
{
    return QPDFObjectHandle::newUnicodeString(t.toStdString());
}

// Builds the structure tree while the pages are marked, in reading order.
class Arbol
{
public:
    // The root and the document element are indirect objects because parents and children point at
    // one another, and only references can close such a loop.
    explicit Arbol(QPDF &pdf)
        : pdf_(pdf)
        , raiz_(pdf.makeIndirectObject(QPDFObjectHandle::newDictionary()))
        , documento_(pdf.makeIndirectObject(QPDFObjectHandle::newDictionary()))
        , hijos_(QPDFObjectHandle::newArray())
        , numeros_(QPDFObjectHandle::newArray())
    {
        raiz_.replaceKey("/Type", nombre("/StructTreeRoot"));
        documento_.replaceKey("/Type", nombre("/StructElem"));
        documento_.replaceKey("/S", nombre("/Document"));
        documento_.replaceKey("/P", raiz_);
    }

    // The page's content with its runs marked, each with its element.
    std::string marcar(QPDFObjectHandle pagina, int indice, const ContenidoPdf &contenido,
                       const std::vector<Tramo> &tramos, const std::vector<EstructuraPdf::Casilla> &casillas,
                       double alto)
    {
        // The page's entry in the parent tree: the element at position n is the one whose marked
        // content has MCID n.
        QPDFObjectHandle padres = QPDFObjectHandle::newArray();
        std::string salida;
        // Offset up to which the original bytes are already copied. The runs must come in
        // ascending order without overlap, or the lengths computed from it would wrap around.
        std::size_t hecho = 0;
        for (const Tramo &t : tramos) {
            const InstruccionPdf &primera = contenido.instrucciones[t.primera];
            const InstruccionPdf &ultima = contenido.instrucciones[t.ultima];
            salida.append(contenido.bytes, hecho, primera.inicio - hecho);
            salida += apertura(t, pagina, padres, casillas, alto);
            salida.append(contenido.bytes, primera.inicio, ultima.fin - primera.inicio);
            // The leading line break keeps EMC from running into the last operator of the run.
            salida += "\nEMC\n";
            hecho = ultima.fin;
        }
        salida.append(contenido.bytes, hecho);
        // The page's key into the parent tree; it must equal the number appended to numeros_
        // below.
        pagina.replaceKey("/StructParents", QPDFObjectHandle::newInteger(indice));
        pagina.replaceKey("/Tabs", nombre("/S"));
        // A number tree lists key and value in turn, with ascending keys, so pages have to be
        // marked in order.
        numeros_.appendItem(QPDFObjectHandle::newInteger(indice));
        numeros_.appendItem(padres);
        return salida;
    }

    // To be called once the last page is marked. The next free key equals the page count: 3 pages
    // use keys 0 to 2, leaving 3.
    QPDFObjectHandle terminar(int paginas)
    {
        documento_.replaceKey("/K", hijos_);
        raiz_.replaceKey("/K", documento_);
        QPDFObjectHandle arbolPadres = QPDFObjectHandle::newDictionary();
        arbolPadres.replaceKey("/Nums", numeros_);
        raiz_.replaceKey("/ParentTree", pdf_.makeIndirectObject(arbolPadres));
        raiz_.replaceKey("/ParentTreeNextKey", QPDFObjectHandle::newInteger(paginas));
        return raiz_;
    }

private:
    std::string apertura(const Tramo &t, QPDFObjectHandle pagina, QPDFObjectHandle padres,
                         const std::vector<EstructuraPdf::Casilla> &casillas, double alto)
    {
        const char *tipo = nullptr;
        switch (t.papel) {
        // Artifacts return before an MCID is given out, so they leave no gaps in the page's
        // numbering.
        case Papel::cabecera: return "/Artifact <</Type /Pagination /Subtype /Header>> BDC\n";
        case Papel::adorno: return "/Artifact BMC\n";
        case Papel::titulo: tipo = "/H1"; break;
        case Papel::figura: tipo = "/Figure"; break;
        case Papel::nota: tipo = "/P"; break;
        }
        // The count before appending is the new element's position in padres, which keeps the MCID
        // and the parent tree in step.
        const int mcid = padres.getArrayNItems();
        QPDFObjectHandle elemento = pdf_.makeIndirectObject(QPDFObjectHandle::newDictionary());
        elemento.replaceKey("/Type", nombre("/StructElem"));
        elemento.replaceKey("/S", nombre(tipo));
        elemento.replaceKey("/P", documento_);
        elemento.replaceKey("/Pg", pagina);
        elemento.replaceKey("/K", QPDFObjectHandle::newInteger(mcid));
        if (t.papel == Papel::figura) {
            const EstructuraPdf::Casilla &casilla = casillas[std::size_t(t.casilla)];
            elemento.replaceKey("/Alt", texto(casilla.descripcion));
            const QRectF &l = casilla.lugar;
            QPDFObjectHandle atributos = QPDFObjectHandle::newDictionary();
            atributos.replaceKey("/O", nombre("/Layout"));
            atributos.replaceKey("/Placement", nombre("/Block"));
            // The box is the panel's place in the layout, turned upside down into PDF coordinates
            // as in LectorPagina.
            atributos.replaceKey("/BBox",
                                 QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(l.left(), alto - l.bottom(),
                                                                                        l.right(), alto - l.top())));
            elemento.replaceKey("/A", atributos);
        }
        hijos_.appendItem(elemento);
        padres.appendItem(elemento);
        return std::string(tipo) + " <</MCID " + std::to_string(mcid) + ">> BDC\n";
    }

    QPDF &pdf_;
    QPDFObjectHandle raiz_;
    QPDFObjectHandle documento_;
    QPDFObjectHandle hijos_;
    QPDFObjectHandle numeros_;
};

// XML text: what XML cannot hold at all (most control characters) is left out.
QString enXml(const QString &t)
{
    QString limpio;
    for (const QChar c : t)
        if (c.unicode() >= 0x20 || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            limpio += c;
    return limpio.toHtmlEscaped();
}

QPDFObjectHandle metadatos(QPDF &pdf, const EstructuraPdf &estructura, bool ua)
{
    // The values go in through a single arg call, so a title that itself contains %3 is not filled
    // in again. Without ua, both the namespace declaration and the part number are left out.
    QString xmp =
        QStringLiteral("<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                       "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                       "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                       "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"%1>\n"
                       "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt></dc:title>\n"
                       "<dc:language><rdf:Bag><rdf:li>es-ES</rdf:li></rdf:Bag></dc:language>\n"
                       "%3</rdf:Description>\n"
                       "</rdf:RDF>\n"
                       "</x:xmpmeta>\n"
                       "<?xpacket end=\"r\"?>\n")
            .arg(ua ? QStringLiteral(" xmlns:pdfuaid=\"http://www.aiim.org/pdfua/ns/id/\"") : QString(),
                 enXml(estructura.titulo), ua ? QStringLiteral("<pdfuaid:part>1</pdfuaid:part>\n") : QString());
    QPDFObjectHandle flujo = QPDFObjectHandle::newStream(&pdf, xmp.toStdString());
    flujo.getDict().replaceKey("/Type", nombre("/Metadata"));
    flujo.getDict().replaceKey("/Subtype", nombre("/XML"));
    return flujo;
}

// Creates the information dictionary when the document has none; otherwise only the author
// changes.
void setAutor(QPDF &pdf, const QString &autor)
{
    QPDFObjectHandle final = pdf.getTrailer();
    QPDFObjectHandle info = final.getKey("/Info");
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        final.replaceKey("/Info", info);
    }
    info.replaceKey("/Author", texto(autor));
}

} // namespace

QByteArray PdfAccesible::etiquetar(const QByteArray &bytes, const EstructuraPdf &estructura)
{
    QPDF pdf;
    // qpdf reads from this memory without copying it, so bytes must stay alive until the result is
    // written.
    pdf.processMemoryFile("exportacion.pdf", bytes.constData(), std::size_t(bytes.size()));
    std::vector<QPDFPageObjectHelper> paginas = QPDFPageDocumentHelper(pdf).getAllPages();
    // Pages and layout are matched by index from here on, so a differing count stops the export.
    if (paginas.size() != estructura.paginas.size())
        throw std::logic_error("El documento no tiene las páginas que se dibujaron.");
    Arbol arbol(pdf);
    MapasUnicode mapas;
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        QPDFObjectHandle pagina = paginas[i].getObjectHandle();
        // The upper edge serves as the page height when places are turned over, which takes the
        // media box to start at 0.
        const double alto = paginas[i].getMediaBox().getArrayAsRectangle().ury;
        const ContenidoPdf contenido = ContenidoPdf::deLaPagina(pagina);
        mapas.anotar(pagina, contenido);
        const std::vector<Tramo> tramos = LectorPagina(contenido, estructura, i, alto).tramos();
        // The runs are positions in the content as it was read, so it is replaced only after they
        // are found. The null filter and parameters declare the new data uncompressed.
        pagina.getKey("/Contents")
            .replaceStreamData(arbol.marcar(pagina, int(i), contenido, tramos, estructura.paginas[i], alto),
                               QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    }
    // Only after the loop are the glyphs of the whole document known. The result decides whether
    // the metadata claims PDF/UA.
    const bool todoEsTexto = mapas.completar(estructura.textos);

    QPDFObjectHandle catalogo = pdf.getRoot();
    QPDFObjectHandle marcas = QPDFObjectHandle::newDictionary();
    marcas.replaceKey("/Marked", QPDFObjectHandle::newBool(true));
    catalogo.replaceKey("/MarkInfo", marcas);
    catalogo.replaceKey("/StructTreeRoot", arbol.terminar(int(paginas.size())));
    catalogo.replaceKey("/Lang", texto(QStringLiteral("es-ES")));
    QPDFObjectHandle preferencias = QPDFObjectHandle::newDictionary();
    preferencias.replaceKey("/DisplayDocTitle", QPDFObjectHandle::newBool(true));
    catalogo.replaceKey("/ViewerPreferences", preferencias);
    catalogo.replaceKey("/Metadata", pdf.makeIndirectObject(metadatos(pdf, estructura, todoEsTexto)));
    if (estructura.autor)
        setAutor(pdf, *estructura.autor);

    QPDFWriter escritor(pdf);
    escritor.setOutputMemory();
    // The pictures are already compressed: copied as they are, not inflated
    // and deflated again.
    escritor.setDecodeLevel(qpdf_dl_none);
    escritor.setMinimumPDFVersion("1.7");
    escritor.write();
    const std::shared_ptr<Buffer> salida = escritor.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(salida->getBuffer()), qsizetype(salida->getSize()));
}
