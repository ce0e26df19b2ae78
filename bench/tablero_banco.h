#pragma once

#include "dominio/guion.h"
#include "editor/pagina_editor.h"

#include "recursos_banco.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>

// The benchmarks' board "guion-banco": 3 x 4 panels, each with a scene and
// capasPorPanel layers (20 unless told) of the real art pack, named "capa-0"
// upwards, turned and spread over the panel.
inline constexpr int kFilas = 3;
inline constexpr int kColumnas = 4;
inline constexpr int kCapasPorPanel = 20;

// Every drawing of the pack below a folder, as resource paths.
inline QStringList arte(const QString &carpeta)
{
    QStringList rutas;
    const QDir dir(recursosBanco().raiz() + QStringLiteral("/assets/") + carpeta);
    for (const QString &subcarpeta : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        for (const QString &archivo : QDir(dir.filePath(subcarpeta)).entryList({"*.svg"}, QDir::Files, QDir::Name))
            rutas << QStringLiteral("assets/%1/%2/%3").arg(carpeta, subcarpeta, archivo);
    for (const QString &archivo : dir.entryList({"*.svg"}, QDir::Files, QDir::Name))
        rutas << QStringLiteral("assets/%1/%2").arg(carpeta, archivo);
    return rutas;
}

inline GuionPtr tablero(int capasPorPanel = kCapasPorPanel)
{
    QStringList piezas = arte("personajes") + arte("objetos") + arte("globos");
    const QStringList escenas = arte("escenas");
    if (piezas.isEmpty() || escenas.isEmpty())
        qFatal("No art pack below %s", qPrintable(recursosBanco().raiz()));
    GuionPtr g = Guion::nuevo(QStringLiteral("Banco"))->conDistribucion(kFilas, kColumnas);
    g = g->copia({.id = QStringLiteral("guion-banco")});
    int n = 0;
    for (std::size_t p = 0; p < g->paneles.size(); ++p) {
        std::vector<CapaPtr> capas;
        for (int i = 0; i < capasPorPanel; ++i, ++n) {
            auto c = std::make_shared<Capa>();
            c->id = QStringLiteral("capa-%1").arg(i);
            c->ruta = piezas[n % piezas.size()];
            c->x = 0.1 + 0.8 * (i % 5) / 4.0;
            c->y = 0.2 + 0.6 * (i / 5 % 4) / 3.0;
            c->ancho = 0.22;
            c->alto = 0.35;
            c->z = i;
            c->rotacion = (i % 3 - 1) * 8;
            capas.push_back(std::move(c));
        }
        g = g->conPanel(
            p, g->paneles[p]->copia({.fondoRuta = escenas[int(p) % escenas.size()], .capas = std::move(capas)}));
    }
    return g;
}

// Shows the page at 1440 x 900 and waits until it has loaded and drawn.
inline void mostrarCargada(PaginaEditor &pagina)
{
    pagina.resize(1440, 900);
    pagina.show();
    QEventLoop bucle;
    while (pagina.cargando())
        bucle.processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}
