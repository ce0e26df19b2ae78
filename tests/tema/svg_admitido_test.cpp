/*
 * Feeds small SVG documents to svg_admitido::rechazo() and expects a refusal as soon as one of
 * them reaches outside itself or grows past a limit. Each sample is a body wrapped by svg(), so
 * the cases differ only in the part under test. The last test goes through RenderizadorSvg with
 * real files, to show that the service applies the same refusal.
 */
#include "tema/renderizador_svg.h"
#include "tema/svg_admitido.h"

#include "carpeta_temporal.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

// Declares the xlink prefix on the root, so that bodies using xlink:href stay well-formed XML and
// are judged by their reference, not by a parse error.
QByteArray svg(const char *cuerpo)
{
    return QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                      R"(viewBox="0 0 10 10">)")
        + cuerpo + "</svg>";
}

TEST(SvgAdmitidoTest, SoloLoQueEstaDentroDelArchivoSeAdmite)
{
    const struct
    {
        const char *caso;
        QByteArray bytes;
        // rechazo() returns a value when it refuses, so the loop compares the negation of
        // has_value() with this flag.
        bool admitido;
    } casos[] = {
        {"plain shapes", svg(R"x(<rect width="5" height="5" fill="#f00"/>)x"), true},
        {"a gradient by url(#id)", svg(R"x(<defs><linearGradient id="g"/></defs><rect fill="url(#g)"/>)x"), true},
        {"a quoted, spaced url(#id)", svg(R"x(<rect style="fill: URL( '#g' )"/><rect fill='url( "#g")'/>)x"), true},
        {"a part of the same file", svg(R"x(<defs><circle id="c" r="2"/></defs><use xlink:href="#c"/>)x"), true},
        {"an inline image", svg(R"x(<image xlink:href="data:image/png;base64,iVBORw0KGgo=" width="1"/>)x"), true},
        {"an image from a path", svg(R"x(<image xlink:href="/etc/passwd.png" width="1" height="1"/>)x"), false},
        {"an image from a file URL", svg(R"x(<image href="file:///tmp/x.png" width="1" height="1"/>)x"), false},
        {"an image from the network", svg(R"x(<image xlink:href="http://example.org/x.png"/>)x"), false},
        {"a part of another file", svg(R"x(<use xlink:href="otro.svg#c"/>)x"), false},
        {"a data URL outside an image", svg(R"x(<use xlink:href="data:image/svg+xml;base64,PHN2Zy8+"/>)x"), false},
        {"a fill from another file", svg(R"x(<rect fill="url(otro.svg#g)" width="1" height="1"/>)x"), false},
        {"a style sheet importing", svg(R"x(<style>@import url(estilo.css);</style>)x"), false},
        {"a style with an outside url", svg(R"x(<style>rect { fill: url('x.svg#g') }</style>)x"), false},
        {"a spaced, quoted outside url", svg(R"x(<rect style="fill:Url(  &quot; file:///x#g&quot;)"/>)x"), false},
        {"a second url outside", svg(R"x(<rect style="fill:url(#g); stroke:url(b.svg#g)"/>)x"), false},
        {"a style sheet instruction", R"x(<?xml-stylesheet href="x.css"?>)x" + svg(""), false},
        {"an external entity",
         R"x(<!DOCTYPE svg [<!ENTITY e SYSTEM "file:///etc/hostname">]>)x" + svg("<text>&e;</text>"), false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(!svg_admitido::rechazo(c.bytes).has_value(), c.admitido) << c.caso;
}

TEST(SvgAdmitidoTest, UnArchivoDesmedidoNoSeAdmite)
{
    // The root element counts too.
    const auto conElementos = [](int total) { return svg(QByteArray("<rect/>").repeated(total - 1).constData()); };
    // One rect fewer than the total plus the root gives exactly kMaximoElementos, so this pair
    // pins both sides of the limit.
    EXPECT_FALSE(svg_admitido::rechazo(conElementos(svg_admitido::kMaximoElementos)).has_value())
        << "as many as allowed";
    EXPECT_TRUE(svg_admitido::rechazo(conElementos(svg_admitido::kMaximoElementos + 1)).has_value()) << "one more";

    // The padding alone fills the byte limit; the wrapper from svg() then pushes the document over
    // it.
    const QByteArray relleno(svg_admitido::kMaximoBytes, ' ');
    EXPECT_TRUE(svg_admitido::rechazo(svg(relleno.constData())).has_value()) << "too many bytes";
}

// The service draws a refused file as the placeholder, the file it names unread.
TEST(SvgAdmitidoTest, ElServicioDibujaElMarcadorEnLugarDeLoRechazado)
{
    CarpetaTemporal carpeta;
    QImage rojo(4, 4, QImage::Format_ARGB32);
    rojo.fill(Qt::red);
    // The picture really exists, but beside the "datos" folder handed to Recursos, so the refusal
    // cannot be put down to a missing file.
    const QString png = carpeta.archivo(QStringLiteral("fuera.png"));
    ASSERT_TRUE(rojo.save(png));
    carpeta.escribir(QStringLiteral("datos/assets/espia.svg"),
                     svg(("<image xlink:href=\"" + png.toUtf8() + "\" width=\"10\" height=\"10\"/>").constData()));
    RenderizadorSvg servicio{Recursos(carpeta.archivo(QStringLiteral("datos")))};
    EXPECT_FALSE(servicio.valido(QStringLiteral("assets/espia.svg")));
}

} // namespace
