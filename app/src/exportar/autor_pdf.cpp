/*
 * Parses a finished PDF with qpdf, sets the author in its information dictionary and writes the
 * document out to a new byte array.
 */
#include "autor_pdf.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

QByteArray conAutor(const QByteArray &pdf, const QString &autor)
{
    QPDF documento;
    // qpdf reads from this buffer without copying it, so it must stay alive until the write ends.
    documento.processMemoryFile("exportacion.pdf", pdf.constData(), std::size_t(pdf.size()));
    QPDFObjectHandle final = documento.getTrailer();
    QPDFObjectHandle info = final.getKey("/Info");
    if (!info.isDictionary()) {
        // The trailer must refer to Info by reference, hence the indirect object.
        info = documento.makeIndirectObject(QPDFObjectHandle::newDictionary());
        final.replaceKey("/Info", info);
    }
    info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(autor.toStdString()));
    QPDFWriter escritor(documento);
    escritor.setOutputMemory();
    // The pictures are already compressed: copied as they are, not inflated
    // and deflated again.
    escritor.setDecodeLevel(qpdf_dl_none);
    escritor.write();
    const std::shared_ptr<Buffer> bytes = escritor.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(bytes->getBuffer()), qsizetype(bytes->getSize()));
}
