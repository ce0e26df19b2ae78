#pragma once

#include "datos/base_datos.h"
#include "editor/capa_item.h"
#include "editor/lienzo_panel.h"
#include "editor/pagina_editor.h"
#include "estado/estado_editor.h"
#include "recursos/recursos.h"
#include "tema/renderizador_svg.h"

#include "carpeta_temporal.h"
#include "dialogo_falso.h"
#include "esperar.h"

#include <gtest/gtest.h>

#include <QTest>

// An editor page at 1440 x 900 over a store in a temporary folder, showing a
// stored 2 x 3 board drawn with the real art pack: panel 0 has a scene, a
// character "p" and a balloon "b"; panel 1 has an object "o"; the rest are empty.
class EntornoPagina : public ::testing::Test
{
protected:
    EntornoPagina() { db.guardar(tablero()).waitForFinished(); }

    static CapaPtr capa(const QString &id, TipoCapa tipo, const QString &ruta, double x, double y, QString texto = {})
    {
        auto c = std::make_shared<Capa>();
        c->id = id;
        c->tipo = tipo;
        c->ruta = ruta;
        c->x = x;
        c->y = y;
        c->ancho = 0.3;
        c->alto = 0.4;
        c->texto = std::move(texto);
        return c;
    }

    static GuionPtr tablero()
    {
        GuionPtr g = Guion::nuevo(QStringLiteral("Prueba"))->copia({.id = QStringLiteral("guion-prueba")});
        g = g->conPanel(
            0,
            g->paneles[0]->copia({
                .fondoRuta = QStringLiteral("assets/escenas/aula.svg"),
                .capas =
                    std::vector<CapaPtr>{
                        capa("p", TipoCapa::personaje, "assets/personajes/nina/pose_01.svg", 0.3, 0.6),
                        capa("b", TipoCapa::bocadillo, "assets/globos/redondo.svg", 0.7, 0.3, QStringLiteral("Hola")),
                    },
                .nota = QStringLiteral("Plano general"),
            }));
        return g->conPanel(1,
                           g->paneles[1]->copia({.capas = std::vector<CapaPtr>{capa(
                                                     "o", TipoCapa::objeto, "assets/objetos/arbol.svg", 0.5, 0.5)}}));
    }

    // Opens the page on the stored board (or another id) and waits until it is drawn.
    void abrir(const QString &id = QStringLiteral("guion-prueba")) { abrir(id, svg); }
    // The same, drawing art through another SVG service, which must outlive the page.
    void abrir(const QString &id, RenderizadorSvg &dibujo)
    {
        pagina = std::make_unique<PaginaEditor>(
            id, [this] { ++cierres; }, db, dibujo, dialogo);
        pagina->resize(1440, 900);
        pagina->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pagina.get()));
        esperarHasta([this] { return !pagina->cargando(); });
        ASSERT_FALSE(pagina->cargando());
        QCoreApplication::processEvents();
    }

    EstadoEditor &estado() const { return pagina->editor(); }
    LienzoPanel *lienzo(int indice) const { return pagina->lienzo(indice); }
    CapaPtr capaDe(int panel, const QString &id) const
    {
        return EstadoEditor::capaEn(*estado().guion()->paneles[std::size_t(panel)], id);
    }
    // Where a point of a layer's own box (fractions of it, 0.5/0.5 the centre) is on the canvas.
    QPoint enCapa(int panel, const QString &id, QPointF fraccion = {0.5, 0.5}) const
    {
        CapaItem *item = lienzo(panel)->capaItem(id);
        const QRectF caja = item->boundingRect();
        const QPointF local(caja.left() + fraccion.x() * caja.width(), caja.top() + fraccion.y() * caja.height());
        return lienzo(panel)->mapFromScene(item->mapToScene(local));
    }

    // A press, moves in steps and a release on a canvas, as a mouse would.
    static void arrastrar(LienzoPanel *lienzo, QPoint desde, QPoint hasta, int pasos = 6)
    {
        QWidget *vp = lienzo->viewport();
        QTest::mousePress(vp, Qt::LeftButton, {}, desde);
        for (int i = 1; i <= pasos; ++i)
            QTest::mouseMove(vp, desde + (hasta - desde) * i / pasos);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, hasta);
    }

    // What a mouse sends for a double click: a click, then a second press
    // reported as a double click, then its release.
    static void dobleClic(LienzoPanel *lienzo, QPoint punto)
    {
        QWidget *vp = lienzo->viewport();
        QTest::mouseClick(vp, Qt::LeftButton, {}, punto);
        QTest::mouseDClick(vp, Qt::LeftButton, {}, punto);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, punto);
    }

    CarpetaTemporal tmp;
    Recursos recursos{QStringLiteral(ZORBALIN_DATA_FUENTE)};
    RenderizadorSvg svg{recursos};
    BaseDatos db{tmp.ruta(), recursos};
    DialogoFalso dialogo;
    std::unique_ptr<PaginaEditor> pagina;
    int cierres = 0;
};
