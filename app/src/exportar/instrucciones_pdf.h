#pragma once

#include <qpdf/QPDFObjectHandle.hh>

#include <string>
#include <vector>

// One operator of a page's content with its operands, and where it lies in
// the content's bytes.
struct InstruccionPdf
{
    std::size_t inicio = 0;
    std::size_t fin = 0;
    std::string operador;
    std::vector<QPDFObjectHandle> operandos;
};

// A page's content as a list of instructions, with the bytes they point into.
struct ContenidoPdf
{
    std::string bytes;
    std::vector<InstruccionPdf> instrucciones;

    // The page's content streams made one and read.
    static ContenidoPdf deLaPagina(QPDFObjectHandle pagina);
};
