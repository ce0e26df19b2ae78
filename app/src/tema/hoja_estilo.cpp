/*
 * Turns a theme into the text of the application's style sheet. Two passes fill one table from
 * token name to text, first the colours, then the font family and sizes; hojaEstilo then swaps
 * each braced token of the template for its entry. Token and key must be spelled alike, since a
 * token without an entry stays in the sheet as it stands. Several sizes here also depend on border
 * widths written out in the template, so the two have to change together.
 */
#include "tema/hoja_estilo.h"

#include "tema/tema.h"

#include <QHash>

namespace {

// Tokens in braces are filled from the theme; keeping the sheet as one text
// makes it readable as what Qt will see.
constexpr char16_t plantilla[] = uR"(
QPushButton {
    font-family: "{familia}"; font-size: {contornoLetra}px; font-weight: {contornoPeso};
    color: {primario}; background-color: transparent;
    border: 1px solid {contorno}; border-radius: {contornoRadio}px;
    min-height: {contornoAlto}px; padding: 0px {contornoMargen}px;
}
QPushButton:hover { background-color: {tinteSuave}; }
QPushButton:pressed { background-color: {tinteFuerte}; }
QPushButton:focus { border: 2px solid {primario}; min-height: {contornoAltoFoco}px; padding: 0px {contornoMargenFoco}px; }
QPushButton:disabled { color: {apagadoTexto}; border-color: {apagadoFondo}; }

QPushButton[estilo="relleno"] {
    font-size: {rellenoLetra}px; font-weight: {rellenoPeso};
    color: {sobrePrimario}; background-color: {primario};
    border: none; border-radius: {rellenoRadio}px;
    min-height: {rellenoAlto}px; padding: 0px {rellenoMargen}px;
}
QPushButton[estilo="relleno"]:hover { background-color: {primarioHover}; }
QPushButton[estilo="relleno"]:pressed { background-color: {primarioPresionado}; }
QPushButton[estilo="relleno"]:focus { border: 2px solid {primarioInverso}; min-height: {rellenoAltoFoco}px; padding: 0px {rellenoMargenFoco}px; }
QPushButton[estilo="relleno"]:disabled { color: {apagadoTexto}; background-color: {apagadoFondo}; }

QPushButton[estilo="pastilla"] {
    color: {sobreSecundario}; background-color: {secundario};
    border: none; border-radius: 10px; padding: 0px 16px;
}
QPushButton[estilo="pastilla"]:hover { background-color: {secundarioHover}; }
QPushButton[estilo="pastilla"]:pressed { background-color: {secundarioPresionado}; }
QPushButton[estilo="pastilla"]:focus { border: 2px solid {primarioInverso}; padding: 0px 14px; }
QPushButton[estilo="pastilla"]::menu-indicator { image: none; width: 0px; }

QToolButton {
    color: {sobreSuperficie}; background-color: transparent;
    border: none; border-radius: 8px; padding: 6px;
}
QToolButton:hover { background-color: {tinteNeutro}; }
QToolButton:pressed, QToolButton:checked { background-color: {contenedorPrimario}; color: {sobreContenedorPrimario}; }
QToolButton:focus { border: 2px solid {primario}; padding: 4px; }
QToolButton[destructiva="true"] { color: {error}; }
QToolButton[estilo="chip"] { border: 1px solid {contornoVariante}; border-radius: 8px; padding: 3px 10px; }
QToolButton[estilo="chip"]:focus { border: 2px solid {primario}; padding: 2px 9px; }

QFrame[tarjeta="true"] {
    background-color: {tarjeta}; border: {tarjetaBorde}px solid {contornoVariante}; border-radius: {tarjetaRadio}px;
}
QFrame[divisor="horizontal"] { background-color: {contornoVariante}; border: none; min-height: {divisor}px; max-height: {divisor}px; }
QFrame[divisor="vertical"] { background-color: {contornoVariante}; border: none; min-width: {divisor}px; max-width: {divisor}px; }
QLabel[tono="tenue"] { color: {sobreSuperficieVariante}; }
QLabel[tono="error"] { color: {error}; }
QLabel[tono="alerta"] {
    color: {sobreContenedorError}; background-color: {contenedorError};
    font-family: "{familia}"; padding: 12px 24px;
}

QLineEdit, QTextEdit, QPlainTextEdit {
    color: {sobreSuperficie}; background-color: {campoRelleno};
    border: {campoBorde}px solid {contornoVariante}; border-radius: {campoRadio}px;
    padding: {campoMargenV}px {campoMargenH}px;
    selection-background-color: {primario}; selection-color: {sobrePrimario};
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus {
    border: {campoBordeFoco}px solid {primario};
    padding: {campoMargenVFoco}px {campoMargenHFoco}px;
}
QLineEdit:disabled, QTextEdit:disabled, QPlainTextEdit:disabled { color: {apagadoTexto}; }

AvisoTransitorio {
    background-color: {avisoFondo}; color: {avisoTexto};
    font-family: "{familia}"; font-size: {avisoLetra}px;
    border-radius: 10px; padding: 12px 20px;
}

QToolTip {
    background-color: {avisoFondo}; color: {avisoTexto};
    border: 1px solid {contornoVariante}; padding: 5px 9px;
}

QMenu { background-color: {tarjeta}; color: {sobreSuperficie}; border: 1px solid {contornoVariante}; padding: 6px 0px; }
QMenu::item { background-color: transparent; padding: 8px 28px 8px 16px; }
QMenu::item:selected { background-color: {contenedorPrimario}; color: {sobreContenedorPrimario}; }
QMenu::item:disabled { color: {apagadoTexto}; }
QMenu::separator { height: 1px; background-color: {contornoVariante}; margin: 6px 0px; }

QScrollBar:vertical { background: transparent; width: 12px; margin: 2px; }
QScrollBar:horizontal { background: transparent; height: 12px; margin: 2px; }
QScrollBar::handle { background-color: {contorno}; border-radius: 4px; }
QScrollBar::handle:vertical { min-height: 32px; }
QScrollBar::handle:horizontal { min-width: 32px; }
QScrollBar::handle:hover, QScrollBar::handle:pressed { background-color: {sobreSuperficieVariante}; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }

QSlider::groove:horizontal { height: 4px; background-color: {contornoVariante}; border-radius: 2px; }
QSlider::sub-page:horizontal { background-color: {primario}; border-radius: 2px; }
QSlider::handle:horizontal { background-color: {primario}; width: 16px; height: 16px; margin: -6px 0px; border-radius: 8px; }
QSlider::handle:horizontal:focus { border: 2px solid {primarioInverso}; width: 12px; height: 12px; }
)";

// Alpha goes out on QColor's scale of 0 to 255, not as a fraction: blue at 8 % opacity becomes
// "rgba(0, 0, 255, 20)".
QString css(const QColor &c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// Scales the alpha the colour already has instead of replacing it, so a half transparent colour at
// 0.08 ends at 0.04. The colour comes by value and the theme's own stays as it was.
QColor conAlfa(QColor c, double alfa)
{
    c.setAlphaF(c.alphaF() * alfa);
    return c;
}

// A state layer: the content colour laid over the fill at a low opacity.
QColor capa(const QColor &fondo, const QColor &contenido, double opacidad)
{
    // Adding 0.5 before the cut to int rounds to the nearest step: from 200 towards 255 at 0.14 is
    // 207.7, plus 0.5 is 208.2, so 208.
    const auto canal = [opacidad](int f, int c) { return int(f + (c - f) * opacidad + 0.5); };
    // The fill's alpha is kept and the content's is ignored, so an opaque fill stays opaque.
    return QColor(canal(fondo.red(), contenido.red()), canal(fondo.green(), contenido.green()),
                  canal(fondo.blue(), contenido.blue()), fondo.alpha());
}

// Four significant digits without a unit; the template writes "px" after the token where one is
// needed, so font weights can use this too. 12.0 gives "12" and 1.5 gives "1.5", with a point in
// any locale. From 10000 up the text would turn to exponent form.
QString px(double valor)
{
    return QString::number(valor, 'g', 4);
}

// Hover, pressed and disabled looks are worked out here from the base roles, so they follow when a
// role changes.
void anadirColores(QHash<QString, QString> &v, const Tema &t)
{
    const Colores &c = t.colores;
    v[QStringLiteral("primario")] = css(c.primario);
    v[QStringLiteral("sobrePrimario")] = css(c.sobrePrimario);
    v[QStringLiteral("primarioInverso")] = css(c.primarioInverso);
    // A filled button swaps its whole background on hover, so the tint is mixed into the fill
    // beforehand. A translucent colour in its place would let the page show through. Pressed uses
    // the same mix at 0.14 to look stronger than hover.
    v[QStringLiteral("primarioHover")] = css(capa(c.primario, c.sobrePrimario, 0.08));
    v[QStringLiteral("primarioPresionado")] = css(capa(c.primario, c.sobrePrimario, 0.14));
    v[QStringLiteral("secundario")] = css(c.secundario);
    v[QStringLiteral("sobreSecundario")] = css(c.sobreSecundario);
    v[QStringLiteral("secundarioHover")] = css(capa(c.secundario, c.sobreSecundario, 0.08));
    v[QStringLiteral("secundarioPresionado")] = css(capa(c.secundario, c.sobreSecundario, 0.14));
    v[QStringLiteral("contenedorPrimario")] = css(c.contenedorPrimario);
    v[QStringLiteral("sobreContenedorPrimario")] = css(c.sobreContenedorPrimario);
    v[QStringLiteral("sobreSuperficie")] = css(c.sobreSuperficie);
    v[QStringLiteral("sobreSuperficieVariante")] = css(c.sobreSuperficieVariante);
    v[QStringLiteral("error")] = css(c.error);
    v[QStringLiteral("contorno")] = css(c.contorno);
    v[QStringLiteral("contornoVariante")] = css(c.contornoVariante);
    // The tints for buttons with a transparent background stay translucent, so they work over a
    // page or a card without knowing its colour.
    v[QStringLiteral("tinteSuave")] = css(conAlfa(c.primario, 0.08));
    v[QStringLiteral("tinteFuerte")] = css(conAlfa(c.primario, 0.14));
    v[QStringLiteral("tinteNeutro")] = css(conAlfa(c.sobreSuperficie, 0.08));
    // The same 0.38 that paletaDe gives disabled text, so for an opaque role, text coloured by the
    // sheet and text coloured by the palette fade alike.
    v[QStringLiteral("apagadoTexto")] = css(conAlfa(c.sobreSuperficie, 0.38));
    v[QStringLiteral("apagadoFondo")] = css(conAlfa(c.sobreSuperficie, 0.12));
    v[QStringLiteral("tarjeta")] = css(t.tarjeta.relleno);
    // The theme sets how strongly a field's fill covers what lies behind it: at opacidadRelleno 0
    // only the border would mark the field.
    v[QStringLiteral("campoRelleno")] = css(conAlfa(c.contenedorSuperficieMaximo, t.campo.opacidadRelleno));
    v[QStringLiteral("contenedorError")] = css(c.contenedorError);
    v[QStringLiteral("sobreContenedorError")] = css(c.sobreContenedorError);
    // This pair serves both the notice and the tooltip rules, and paletaDe takes its tooltip roles
    // from the same two fields.
    v[QStringLiteral("avisoFondo")] = css(t.aviso.fondo);
    v[QStringLiteral("avisoTexto")] = css(t.aviso.texto);
}

// Borders are drawn inside the box, so the padding gives up what the border
// takes and the content stays where it was when the border thickens.
void anadirBoton(QHash<QString, QString> &v, const QString &clave, const Boton &b, double borde)
{
    v[clave + QStringLiteral("Letra")] = px(b.tamLetra);
    v[clave + QStringLiteral("Peso")] = px(b.pesoLetra);
    v[clave + QStringLiteral("Radio")] = px(b.radio);
    // The sheet's min-height leaves out the border, which counts twice, above and below. With
    // altoMinimo 40 and borde 1 this gives 38, and 38 + 2 is 40 again. The margin is per side, so
    // it loses the border once.
    v[clave + QStringLiteral("Alto")] = px(b.altoMinimo - 2 * borde);
    v[clave + QStringLiteral("Margen")] = px(b.margenHorizontal - borde);
    // The 4 and the 2 come from the 2px focus border in the template, whatever borde is. With
    // altoMinimo 40 the content gets 36, and 36 + 4 keeps the button at 40 when focus arrives.
    v[clave + QStringLiteral("AltoFoco")] = px(b.altoMinimo - 4);
    v[clave + QStringLiteral("MargenFoco")] = px(b.margenHorizontal - 2);
}

void anadirMedidas(QHash<QString, QString> &v, const Tema &t)
{
    // aplicarTema has already put an installed family into the theme it passes. The template adds
    // the quotes, which a name with spaces needs.
    v[QStringLiteral("familia")] = t.familiaLetra;
    // The last argument repeats the resting border of the template's rule: none for the filled
    // button, 1px for the outlined one. Changing it in one place only would make the button change
    // size on focus.
    anadirBoton(v, QStringLiteral("relleno"), t.botonRelleno, 0);
    anadirBoton(v, QStringLiteral("contorno"), t.botonContorno, 1);
    v[QStringLiteral("tarjetaRadio")] = px(t.tarjeta.radio);
    v[QStringLiteral("tarjetaBorde")] = px(t.tarjeta.borde);
    v[QStringLiteral("divisor")] = px(t.divisor.grosor);
    const Campo &c = t.campo;
    v[QStringLiteral("campoRadio")] = px(c.radio);
    v[QStringLiteral("campoBorde")] = px(c.borde);
    v[QStringLiteral("campoBordeFoco")] = px(c.bordeFoco);
    // Padding and border always add up to the theme's margin. With margenVertical 10, borde 1 and
    // bordeFoco 2, the padding is 9 at rest and 8 in focus, so the text does not move. The margins
    // must not be smaller than bordeFoco, or the padding turns negative.
    v[QStringLiteral("campoMargenV")] = px(c.margenVertical - c.borde);
    v[QStringLiteral("campoMargenH")] = px(c.margenHorizontal - c.borde);
    v[QStringLiteral("campoMargenVFoco")] = px(c.margenVertical - c.bordeFoco);
    v[QStringLiteral("campoMargenHFoco")] = px(c.margenHorizontal - c.bordeFoco);
    v[QStringLiteral("avisoLetra")] = px(t.aviso.tamLetra);
}

} // namespace

// Equal themes give equal text, which lets aplicarTema compare it with the sheet in force and skip
// a costly repolish.
QString hojaEstilo(const Tema &tema)
{
    QHash<QString, QString> valores;
    anadirColores(valores, tema);
    anadirMedidas(valores, tema);
    QString hoja = QString::fromUtf16(plantilla);
    // The hash has no fixed order, which does not matter as long as no value contains a braced
    // token itself. The braces belong to the search text, so "{contorno}" does not touch
    // "{contornoVariante}".
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        hoja.replace(u'{' + it.key() + u'}', it.value());
    return hoja;
}
