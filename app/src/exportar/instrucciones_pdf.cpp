/*
 * Splits a page's content into operators with their operands and byte ranges. The page's streams
 * are merged first, and the bytes are copied from the same stream that is parsed, so the ranges
 * index into them.
 */
#include "instrucciones_pdf.h"

#include <qpdf/Buffer.hh>

namespace {

class Lector : public QPDFObjectHandle::ParserCallbacks
{
public:
    explicit Lector(std::vector<InstruccionPdf> &instrucciones)
        : instrucciones_(instrucciones)
    {
    }

    void handleObject(QPDFObjectHandle objeto, std::size_t desde, std::size_t largo) override
    {
        // Operands come before their operator, so the range opens at the first operand, or at the
        // operator if it has none: "/F1 12 Tf" at byte 40 spans 40 to 49.
        if (actual_.operandos.empty())
            actual_.inicio = desde;
        if (!objeto.isOperator()) {
            actual_.operandos.push_back(std::move(objeto));
            return;
        }
        actual_.operador = objeto.getOperatorValue();
        actual_.fin = desde + largo;
        instrucciones_.push_back(std::move(actual_));
        actual_ = {};
    }

    void handleEOF() override { }

private:
    std::vector<InstruccionPdf> &instrucciones_;
    InstruccionPdf actual_;
};

} // namespace

ContenidoPdf ContenidoPdf::deLaPagina(QPDFObjectHandle pagina)
{
    pagina.coalesceContentStreams();
    QPDFObjectHandle flujo = pagina.getKey("/Contents");
    ContenidoPdf contenido;
    const std::shared_ptr<Buffer> datos = flujo.getStreamData(qpdf_dl_generalized);
    contenido.bytes.assign(reinterpret_cast<const char *>(datos->getBuffer()), datos->getSize());
    Lector lector(contenido.instrucciones);
    QPDFObjectHandle::parseContentStream(flujo, &lector);
    return contenido;
}
