// Draws the home page at 1440 × 900, empty and with six storyboards, in both
// themes, to PNG files for a person to compare with the design.
// Usage: capturas_inicio <data folder> <output folder>

#include "datos/base_datos.h"
#include "datos/ejemplo.h"
#include "inicio/pagina_inicio.h"
#include "recursos/recursos.h"
#include "tema/aplicar_tema.h"
#include "tema/renderizador_svg.h"
#include "tema/tema.h"

#include "carpeta_temporal.h"
#include "esperar.h"

#include <QApplication>
#include <QStackedWidget>

namespace {

// The application theme is set before the page is built, and the page gets the same mode as a
// flag, so both agree in the picture. The store and the renderer are only borrowed, so one pair
// serves several captures, while the page ends with this call.
void capturar(BaseDatos &db, RenderizadorSvg &svg, bool oscuro, const QString &archivo)
{
    aplicarTema(*qApp, temaZorbalin(oscuro ? Brillo::oscuro : Brillo::claro));
    PaginaInicio pagina([](QString) {}, oscuro, [](bool) {}, db, svg);
    pagina.resize(1440, 900);
    pagina.show();
    auto *cuerpo = pagina.findChild<QStackedWidget *>();
    // Page 0 of the stack is what shows until the store has answered. Grabbing earlier would
    // picture that waiting state, not the welcome or the list.
    esperarHasta([cuerpo] { return cuerpo->currentIndex() != 0; });
    // The list's layout requests run before the page is drawn.
    QCoreApplication::processEvents();
    pagina.grab().save(archivo);
}

QCoro::Task<> ejemplo(BaseDatos &db, GuionPtr *guion)
{
    *guion = co_await guionDeEjemplo(db);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const Recursos recursos(QString::fromLocal8Bit(argv[1]));
    RenderizadorSvg svg(recursos);
    const QString salida = QString::fromLocal8Bit(argv[2]);

    CarpetaTemporal vacia;
    BaseDatos sinGuiones(vacia.ruta(), recursos);
    sinGuiones.sincronizarCatalogo().waitForFinished();
    CarpetaTemporal llena;
    BaseDatos conGuiones(llena.ruta(), recursos);
    conGuiones.sincronizarCatalogo().waitForFinished();
    const QStringList titulos{QStringLiteral("La leyenda del cristal oscuro"),
                              QStringLiteral("Tira del lunes"),
                              QStringLiteral("Un título bastante largo que no cabe entero en la tarjeta"),
                              QStringLiteral("Excursión"),
                              QStringLiteral("Boceto"),
                              QStringLiteral("Pruebas")};
    for (int k = 0; k < titulos.size(); ++k) {
        GuionPtr g;
        // The pointer stays null when no example could be made, and the run then ends with 1.
        // Wrong usage ends with 2.
        esperar(ejemplo(conGuiones, &g));
        if (!g)
            return 1;
        g = g->copia({.titulo = titulos[k]});
        // Different boards show the miniature rules: 6, 4, 9, 1, 2 and 5 cells.
        const int filas[] = {2, 2, 3, 1, 1, 5};
        // Read in pairs with the rows above: k = 2 gives 3 × 3 = 9 cells, k = 5 gives 5 × 1 = 5.
        // Both arrays need an entry for each title.
        const int columnas[] = {3, 2, 3, 1, 2, 1};
        g = g->conDistribucion(filas[k], columnas[k]);
        conGuiones.guardar(g).waitForFinished();
        // Keeps two saves out of the same millisecond, so that the order by time is the same in
        // each run.
        esperarOtroMilisegundo();
    }
    // Light comes first: vacia-claro.png, seis-claro.png, then the same two for oscuro.
    for (const bool oscuro : {false, true}) {
        const QString tono = oscuro ? QStringLiteral("oscuro") : QStringLiteral("claro");
        capturar(sinGuiones, svg, oscuro, salida + QStringLiteral("/vacia-") + tono + QStringLiteral(".png"));
        capturar(conGuiones, svg, oscuro, salida + QStringLiteral("/seis-") + tono + QStringLiteral(".png"));
    }
    return 0;
}
