#pragma once

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QString>

// A look that widgets paint over and over (a card's frame, a cell, a glyph),
// drawn once into a transparent pixmap of `tamano` logical pixels and then
// kept in the application's pixmap cache under `clave`, which must name
// everything the drawing depends on.
template<typename Dibujar>
QPixmap pixmapEnCache(const QString &clave, QSize tamano, qreal razon, Dibujar dibujar)
{
    QPixmap pixmap;
    if (QPixmapCache::find(clave, &pixmap))
        return pixmap;
    pixmap = QPixmap(tamano * razon);
    pixmap.setDevicePixelRatio(razon);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    dibujar(p);
    p.end();
    QPixmapCache::insert(clave, pixmap);
    return pixmap;
}
