#pragma once

#include "recursos/recursos.h"

#include <QCache>
#include <QImage>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class QPainter;
class QSvgRenderer;

// How a drawing meets its box.
enum class ModoSvg {
    cubrir, // proportions kept, fills the whole box, centred, overflow cut off
    estirar, // fills the box exactly, proportions not kept
    ajustar, // proportions kept, whole drawing inside the box, centred
};

// The one SVG service of the application: the program's entry makes it and
// every screen draws art through it. Files are named by resource paths
// ("assets/escenas/patio.svg") and opened only when they resolve inside its
// resources. Each file is parsed once;
// each (file, pixel size, mode) is rasterised once while it stays in the cache.
// A file that is missing, unreadable, invalid or outside the root draws a
// neutral placeholder instead. Pictures the user imported (ruta_usuario.h)
// are drawn the same way, SVG or not, from the bytes their source gives.
// QSvgRenderer is not thread-safe, so the service belongs to the UI thread.
class RenderizadorSvg
{
public:
    explicit RenderizadorSvg(Recursos recursos);
    ~RenderizadorSvg();
    RenderizadorSvg(const RenderizadorSvg &) = delete;
    RenderizadorSvg &operator=(const RenderizadorSvg &) = delete;

    // Draws the art in the box at the pixel density of what the painter
    // really draws into (for a widget rendered into an image, the image's)
    // and of its transformation, from the cache when it can. `visible` is the part
    // of the device that can be seen, in its logical pixels (null: all of the
    // box may be seen): a box larger than it is rasterised only where it can
    // be seen, so no size of the box makes a raster larger than the view.
    void dibujar(QPainter &painter, const QRectF &caja, const QString &ruta, ModoSvg modo, const QRectF &visible = {});
    // The art as an image of tamano logical pixels at the given pixel ratio.
    QImage imagen(const QString &ruta, QSize tamano, qreal razonPixel, ModoSvg modo);

    // The rectangle the drawing takes for a box: what cubrir, estirar and
    // ajustar mean in geometry. An empty natural size gives the box.
    static QRectF destino(const QSizeF &natural, const QRectF &caja, ModoSvg modo);

    // Whether the file parses as SVG (through the same resolver as drawing).
    bool valido(const QString &ruta);

    // Files parsed away from the UI thread (null: not drawable), ready to be
    // kept by adoptar. Parsing is most of a scene's first drawing, so a page
    // that knows which files it will draw can have them parsed on a worker
    // while it is busy with other things.
    using Analizados = std::vector<std::pair<QString, std::shared_ptr<QSvgRenderer>>>;
    // Parses on the calling thread, which may be any; what it makes belongs
    // to the UI thread.
    static Analizados analizar(const Recursos &recursos, const QStringList &rutas);
    // Keeps the files it has not parsed itself yet.
    void adoptar(const Analizados &analizados);
    // The files it has parsed (or found not drawable) and keeps.
    QSet<QString> analizadas() const;
    const Recursos &recursos() const { return recursos_; }

    // Where the bytes of an imported picture come from, by its hash; none
    // when it is not there. Asked once per picture, when it is first drawn
    // (the program's store: the first drawing of a picture waits for it).
    using FuenteImagenes = std::function<std::optional<QByteArray>(const QString &hash)>;
    void setFuenteImagenes(FuenteImagenes fuente);
    // Forgets an imported picture and everything drawn from it: it was
    // removed, or has just come back.
    void olvidarImagen(const QString &ruta);
    // A small copy of an imported picture that is no SVG (its thumbnail in
    // the store): drawn where it is large enough, so that a list of pictures
    // never has to read and decode every photo.
    void adoptarMiniatura(const QString &ruta, const QImage &miniatura);

    // For benchmarks that compare cached and uncached frames.
    void setCacheActiva(bool activa);
    bool cacheActiva() const { return cacheActiva_; }
    // Images made since start (placeholders included): a test of the cache.
    quint64 rasterizaciones() const { return rasterizaciones_; }
    // Pixels of the images made since start: what rasterising has cost in memory.
    quint64 pixelesRasterizados() const { return pixelesRasterizados_; }
    // Forgets parsed files and images, for instance when the resources root moves.
    void vaciar();
    // Names this service and what it draws now: looks composed from its art and
    // kept elsewhere carry it in their keys, so that no look made from other
    // art (another service, or this one before vaciar) is taken for its own.
    quint64 sello() const { return sello_; }

    // A raster in the cache. Looked up on every paint of every layer, so it is
    // compared field by field rather than formatted into a text.
    struct ClaveImagen
    {
        QString ruta;
        QSize pixeles;
        qreal razon = 1;
        ModoSvg modo = ModoSvg::estirar;
        // Identity for an upright raster; for a turned or mirrored one, the
        // linear part of the device transform it was drawn through; for a
        // visible part, the whole placement of the box on the image.
        QTransform giro;
        // The image's size when it holds only the visible part of the box.
        QSize parte;
        bool operator==(const ClaveImagen &) const = default;
    };

private:
    using Cache = QCache<ClaveImagen, QImage>;
    // Where a painter's art goes: the pixel ratio of what it really draws
    // into, and the cache that keeps rasters for it.
    struct Salida
    {
        qreal razon;
        Cache &cache;
    };
    Salida salidaDe(QPainter &painter);
    QImage imagenEn(Cache &cache, const QString &ruta, QSize tamano, qreal razonPixel, ModoSvg modo);
    QSvgRenderer *renderer(const QString &ruta);
    // An imported picture that is no SVG, decoded; null when there is none.
    // The thumbnail instead when it has at least ladoPixeles on its longest side.
    const QImage *mapa(const QString &ruta, qreal ladoPixeles = 0);
    std::optional<QByteArray> bytesDeUsuario(const QString &ruta);
    // Where the art lands in a box on a painter set up by rasterizar.
    void pintar(QPainter &p, const QString &ruta, const QRectF &caja, ModoSvg modo);
    // The art of the box `caja` drawn through `colocacion` into a transparent image.
    QImage rasterizar(const QString &ruta, QSize pixeles, const QTransform &colocacion, const QRectF &caja,
                      ModoSvg modo);
    template<typename Hacer>
    QImage enCache(Cache &cache, const ClaveImagen &clave, Hacer hacer);
    void dibujarGirada(QPainter &painter, const QRectF &caja, const QString &ruta, ModoSvg modo, const Salida &salida);
    void dibujarParte(QPainter &painter, const QRectF &caja, const QString &ruta, ModoSvg modo, const Salida &salida,
                      const QRectF &parte);

    Recursos recursos_;
    std::unordered_map<QString, std::shared_ptr<QSvgRenderer>> renderers_; // null: not drawable
    Cache imagenes_;
    FuenteImagenes fuente_;
    // Imported pictures decoded, by path; a path known to have no picture is kept in ausentes_.
    QCache<QString, QImage> mapas_;
    QCache<QString, QImage> miniaturas_;
    QSet<QString> ausentes_;
    // Rasters for widgets rendered into images at a ratio of their own (exports).
    Cache capturas_;
    bool cacheActiva_ = true;
    quint64 rasterizaciones_ = 0;
    quint64 pixelesRasterizados_ = 0;
    quint64 sello_;

    static quint64 nuevoSello();
};

size_t qHash(const RenderizadorSvg::ClaveImagen &clave, size_t semilla = 0);
