#include "tema/svg_admitido.h"

#include <QXmlStreamReader>

namespace {

bool esImagen(QStringView elemento)
{
    return elemento == u"image" || elemento == u"feImage";
}

bool hrefAdmitido(QStringView elemento, QStringView valor)
{
    const QStringView limpio = valor.trimmed();
    return limpio.startsWith(u'#') || (esImagen(elemento) && limpio.startsWith(u"data:", Qt::CaseInsensitive));
}

qsizetype saltarEspacios(QStringView texto, qsizetype i)
{
    while (i < texto.size() && texto[i].isSpace())
        ++i;
    return i;
}

// url(...) anywhere in a value or a style text, pointing anywhere but into
// the file. Scanned by hand: files are checked on worker threads, and a
// regular expression there leaves the thread a matching stack that the
// Windows build crashed freeing when the thread ended at exit.
bool urlExterna(QStringView texto)
{
    constexpr QStringView kUrl(u"url(");
    for (qsizetype i = texto.indexOf(kUrl, 0, Qt::CaseInsensitive); i >= 0;
         i = texto.indexOf(kUrl, i + 1, Qt::CaseInsensitive)) {
        qsizetype j = saltarEspacios(texto, i + kUrl.size());
        if (j < texto.size() && (texto[j] == u'\'' || texto[j] == u'"'))
            j = saltarEspacios(texto, j + 1);
        if (j < texto.size() && !texto[j].isSpace() && !QStringView(u"#'\")").contains(texto[j]))
            return true;
    }
    return false;
}

std::optional<QString> rechazoDeElemento(const QXmlStreamReader &lector)
{
    const QStringView elemento = lector.name();
    for (const QXmlStreamAttribute &atributo : lector.attributes()) {
        if (atributo.name() == u"href" && !hrefAdmitido(elemento, atributo.value()))
            return QStringLiteral("enlaza fuera del archivo (%1)").arg(atributo.value().left(80));
        if (urlExterna(atributo.value()))
            return QStringLiteral("usa url() fuera del archivo");
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> svg_admitido::rechazo(const QByteArray &bytes)
{
    if (bytes.size() > kMaximoBytes)
        return QStringLiteral("pasa de %1 bytes").arg(kMaximoBytes);
    QXmlStreamReader lector(bytes);
    int elementos = 0;
    while (!lector.atEnd()) {
        switch (lector.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++elementos > kMaximoElementos)
                return QStringLiteral("pasa de %1 elementos").arg(kMaximoElementos);
            if (std::optional<QString> motivo = rechazoDeElemento(lector))
                return motivo;
            break;
        case QXmlStreamReader::Characters:
            if (lector.isCDATA() || !lector.isWhitespace()) {
                if (urlExterna(lector.text()) || lector.text().contains(u"@import"))
                    return QStringLiteral("su estilo carga algo de fuera del archivo");
            }
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (lector.processingInstructionTarget() == u"xml-stylesheet")
                return QStringLiteral("pide una hoja de estilo externa");
            break;
        case QXmlStreamReader::DTD:
            for (const QXmlStreamEntityDeclaration &entidad : lector.entityDeclarations()) {
                if (!entidad.systemId().isEmpty() || !entidad.publicId().isEmpty())
                    return QStringLiteral("declara una entidad externa");
            }
            break;
        default: break;
        }
    }
    // A file that is no well-formed XML is left to the renderer, which refuses it too.
    return std::nullopt;
}
