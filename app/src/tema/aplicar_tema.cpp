#include "tema/aplicar_tema.h"

#include "estilo_zorbalin.h"
#include "tema/hoja_estilo.h"
#include "tema/iconos.h"
#include "tema/tema.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <QToolTip>

#include <optional>

namespace {

std::optional<QPalette> &paletaOriginal()
{
    static std::optional<QPalette> paleta;
    return paleta;
}

// Segoe UI exists only on Windows; elsewhere the nearest common sans-serif
// that is installed takes its place. Asking for an installed family by name
// keeps every font request a direct hit instead of a fallback search.
QString familiaInstalada(const QString &preferida)
{
    static QHash<QString, QString> elegidas;
    auto it = elegidas.constFind(preferida);
    if (it != elegidas.cend())
        return *it;
    const QStringList instaladas = QFontDatabase::families();
    QString elegida = preferida;
    for (const QString &familia : {preferida, QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                                   QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}) {
        if (instaladas.contains(familia)) {
            elegida = familia;
            break;
        }
    }
    elegidas.insert(preferida, elegida);
    return elegida;
}

void setEstilo(QApplication &app, const Tema &tema)
{
    static QPointer<EstiloZorbalin> estilo;
    if (!estilo) {
        estilo = new EstiloZorbalin;
        app.setStyle(estilo); // the application owns it from here
    }
    estilo->setRetardoAyuda(tema.retardoAyudaMs);
}

void setLetra(QApplication &app, const Tema &tema)
{
    QFont letra(tema.familiaLetra);
    letra.setPixelSize(tema.tamLetra);
    if (app.font() != letra)
        app.setFont(letra);
}

} // namespace

QPalette paletaDe(const Tema &tema)
{
    const Colores &c = tema.colores;
    QPalette p;
    const auto fijar = [&p](QPalette::ColorRole rol, const QColor &color) { p.setColor(rol, color); };
    fijar(QPalette::Window, c.superficie);
    fijar(QPalette::WindowText, c.sobreSuperficie);
    fijar(QPalette::Base, tema.tarjeta.relleno);
    fijar(QPalette::AlternateBase, c.contenedorSuperficieMaximo);
    fijar(QPalette::Text, c.sobreSuperficie);
    fijar(QPalette::PlaceholderText, c.sobreSuperficieVariante);
    fijar(QPalette::Button, c.contenedorSuperficieMaximo);
    fijar(QPalette::ButtonText, c.sobreSuperficie);
    fijar(QPalette::BrightText, c.error);
    fijar(QPalette::Highlight, c.primario);
    fijar(QPalette::HighlightedText, c.sobrePrimario);
    fijar(QPalette::Link, c.primario);
    fijar(QPalette::LinkVisited, c.terciario);
    // Tips wear the transient notices' dark look, which stays dark but lifts
    // off the page in the dark theme instead of glaring over it.
    fijar(QPalette::ToolTipBase, tema.aviso.fondo);
    fijar(QPalette::ToolTipText, tema.aviso.texto);
    // Fusion shades frames and bevels from these.
    fijar(QPalette::Light, c.superficie.lighter(110));
    fijar(QPalette::Midlight, c.contornoVariante);
    fijar(QPalette::Mid, c.contorno);
    fijar(QPalette::Dark, c.contorno.darker(130));
    fijar(QPalette::Shadow, QColor(0, 0, 0, 90));
    QColor apagado = c.sobreSuperficie;
    apagado.setAlphaF(0.38);
    for (QPalette::ColorRole rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, rol, apagado);
    return p;
}

void aplicarTema(QApplication &app, const Tema &pedido)
{
    if (!paletaOriginal())
        paletaOriginal() = app.palette();
    Tema tema = pedido;
    tema.familiaLetra = familiaInstalada(pedido.familiaLetra);
    setEstilo(app, tema);
    setLetra(app, tema);
    const QPalette paleta = paletaDe(tema);
    if (app.palette() != paleta)
        app.setPalette(paleta);
    // The platform gives tips a palette of their own, which the application's does not replace.
    QToolTip::setPalette(paleta);
    const QString hoja = hojaEstilo(tema);
    if (app.styleSheet() != hoja)
        app.setStyleSheet(hoja);
}

QPalette paletaSistema()
{
    return paletaOriginal().value_or(QGuiApplication::palette());
}

void prepararLetras(const Tema &tema, const Recursos &recursos)
{
    QFont letra(familiaInstalada(tema.familiaLetra));
    letra.setPixelSize(tema.tamLetra);
    QFontMetrics(letra).height();
    cargarIconos(recursos);
}

Tema temaDePaleta(const QPalette &paleta)
{
    return temaZorbalin(paleta.color(QPalette::Window).lightness() < 128 ? Brillo::oscuro : Brillo::claro);
}

bool seguirPaleta(Tema &tema, const QPalette &paleta)
{
    Tema nuevo = temaDePaleta(paleta);
    if (nuevo == tema)
        return false;
    tema = std::move(nuevo);
    return true;
}
