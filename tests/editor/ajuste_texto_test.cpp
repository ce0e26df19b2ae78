#include "editor/ajuste_texto.h"
#include "editor/textos_ajustados.h"

#include <gtest/gtest.h>

#include <QTextDocument>

namespace {

struct Caso
{
    const char *nombre;
    QString texto;
    QSizeF caja;
    double altoPanel;
    bool creceSinEncoger;
    bool encoge;
    bool recorta;
};

QString repetido(const char *trozo, int veces)
{
    return QString::fromUtf8(trozo).repeated(veces);
}

} // namespace

// Whatever it is asked, what is drawn fits the box as drawn, at no less than
// the smallest size, and a box grows no taller than the panel.
TEST(AjusteTextoTest, ElTextoCabeEnSuCajaCreciendoEncogiendoYSoloAlFinalRecortando)
{
    const QString frase = QStringLiteral("¿Has visto lo que ha pasado en el patio esta mañana antes del recreo?");
    const Caso casos[] = {
        {"corto", QStringLiteral("Hola"), {298, 108}, 300, false, false, false},
        {"vacío en una caja baja", QString(), {298, 10}, 300, false, false, false},
        // A panel tall enough for the widest system font: growing alone must do.
        {"pensamiento de 110 letras", frase + frase.left(40), {298, 108}, 900, true, false, false},
        {"cuatro líneas", QStringLiteral("Una\ndos\ntres\ncuatro"), {298, 108}, 300, true, false, false},
        // Twice too large at the chosen size, fitting when smaller, whatever the system's font.
        {"largo en casilla baja", repetido("palabra ", 10), {298, 60}, 140, false, true, false},
        {"una palabra de 500 letras", repetido("a", 500), {298, 108}, 200, false, true, true},
        {"el máximo de un texto", repetido("texto largo ", 166), {298, 108}, 300, false, true, true},
        {"caja de un 4 % de ancho", frase, {19, 108}, 300, false, true, true},
    };
    constexpr double kElegido = 20;
    QTextDocument medida;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const AjusteTexto::Resultado r = AjusteTexto::ajustar(
            medida, {.texto = caso.texto, .tamLetra = kElegido, .caja = caso.caja, .altoMaximo = caso.altoPanel});
        // The text's share of a box: 13 % of its width off each side, 18 % of its height off the top and bottom.
        const QSizeF area(caso.caja.width() * 0.74, r.altoCaja * 0.64);
        // An empty document is a line high, yet asks for no room.
        if (!r.texto.isEmpty()) {
            EXPECT_LE(medida.size().height(), area.height() + 1e-6);
        }
        EXPECT_LE(medida.idealWidth(), area.width() + 1e-6);
        EXPECT_EQ(medida.toPlainText(), r.texto);
        EXPECT_GE(r.altoCaja, caso.caja.height());
        EXPECT_LE(r.altoCaja, std::max(caso.caja.height(), caso.altoPanel));
        EXPECT_EQ(r.altoCaja > caso.caja.height(), caso.creceSinEncoger || caso.encoge);
        EXPECT_EQ(r.tamLetra < kElegido, caso.encoge);
        EXPECT_GE(r.tamLetra, AjusteTexto::kMenorLetra * kElegido);
        EXPECT_EQ(r.recortado, caso.recorta);
        if (caso.recorta)
            EXPECT_TRUE(r.texto.endsWith(QStringLiteral("…")) && caso.texto.startsWith(r.texto.chopped(1).trimmed()));
        else
            EXPECT_EQ(r.texto, caso.texto);
        // While the in-place editor shows it all, the text is measured the same but left whole.
        const AjusteTexto::Resultado escribiendo = AjusteTexto::ajustar(medida,
                                                                        {.texto = caso.texto,
                                                                         .tamLetra = kElegido,
                                                                         .caja = caso.caja,
                                                                         .altoMaximo = caso.altoPanel,
                                                                         .recortar = false});
        EXPECT_EQ(escribiendo.tamLetra, r.tamLetra);
        EXPECT_EQ(escribiendo.altoCaja, r.altoCaja);
        EXPECT_EQ(escribiendo.texto, caso.texto);
    }
}

// A size found before, right or wrong, gives the same answer as none.
TEST(AjusteTextoTest, LaPistaNoCambiaElResultado)
{
    const AjusteTexto::Peticion peticion{
        .texto = repetido("palabra ", 15), .tamLetra = 20, .caja = {298, 60}, .altoMaximo = 140};
    QTextDocument medida;
    const AjusteTexto::Resultado sinPista = AjusteTexto::ajustar(medida, peticion);
    for (double pista : {1.0, 12.0, 13.0, 14.0, 19.0, 40.0})
        EXPECT_EQ(AjusteTexto::ajustar(medida, peticion, pista), sinPista) << pista;
}

// A fitted text is shared only by the same request, and holds what is drawn.
TEST(AjusteTextoTest, UnTextoAjustadoSirveSoloALaMismaPeticion)
{
    const AjusteTexto::Peticion peticion{
        .texto = repetido("palabra ", 40), .tamLetra = 20, .caja = {298, 60}, .altoMaximo = 140};
    const auto primero = TextosAjustados::de(peticion);
    EXPECT_EQ(TextosAjustados::de(peticion), primero);
    EXPECT_TRUE(primero->resultado.recortado);
    EXPECT_EQ(primero->documento.toPlainText(), primero->resultado.texto);
    EXPECT_EQ(primero->documento.defaultFont().pixelSize(), qRound(primero->resultado.tamLetra));
    for (const AjusteTexto::Peticion &otra : {AjusteTexto::Peticion{peticion.texto, 20, {298, 300}, 300},
                                              AjusteTexto::Peticion{peticion.texto, 12, {298, 60}, 140},
                                              AjusteTexto::Peticion{peticion.texto, 20, {298, 60}, 140, false}}) {
        QTextDocument medida;
        EXPECT_EQ(TextosAjustados::de(otra)->resultado, AjusteTexto::ajustar(medida, otra));
    }
    TextosAjustados::olvidar();
    const auto denuevo = TextosAjustados::de(peticion);
    EXPECT_NE(denuevo, primero);
    EXPECT_EQ(denuevo->resultado, primero->resultado);
}

TEST(AjusteTextoTest, LaCajaCrecidaSeQuedaEnLaCasillaDondePuede)
{
    const QRectF caja(-50, -20, 100, 40);
    const struct
    {
        double centroY;
        double alto;
        double arriba; // on the panel, 300 px tall
    } casos[] = {
        {150, 40, 130}, // no growth
        {150, 100, 100}, // centred
        {30, 100, 0}, // would go over the top
        {270, 100, 200}, // would go below the bottom
        {10, 100, 0}, // its own box already went over the top
        {150, 300, 0}, // as tall as the panel
        {150, 400, -50}, // taller than the panel: it covers it
    };
    for (const auto &caso : casos) {
        const QRectF crecida = AjusteTexto::cajaCrecida(caja, caso.alto, caso.centroY, 300);
        EXPECT_DOUBLE_EQ(crecida.top() + caso.centroY, caso.arriba) << caso.centroY << " " << caso.alto;
        EXPECT_DOUBLE_EQ(crecida.height(), std::max(caso.alto, caja.height()));
        EXPECT_EQ(crecida.left(), caja.left());
    }
}
