#include "tema/renderizador_svg.h"

#include "recursos/ruta_usuario.h"
#include "tema/svg_admitido.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QThread>

#include <atomic>
#include <cmath>

namespace {

// Enough for every card of a full home page and the editor's panels at 2x.
constexpr int limiteCacheKiB = 160 * 1024;
// Enough for the art of a storyboard document's page at print resolution,
// repeated from panel to panel.
constexpr int limiteCapturasKiB = 64 * 1024;
// Imported pictures as decoded: a few photos of the largest size kept.
constexpr int limiteMapasKiB = 256 * 1024;
// Thousands of thumbnails.
constexpr int limiteMiniaturasKiB = 32 * 1024;

// Grey at low opacity reads as "empty" on light and dark surfaces alike.
void dibujarMarcador(QPainter &p, const QRectF &caja)
{
    p.fillRect(caja, QColor(128, 128, 128, 46));
    const qreal lado = std::min(caja.width(), caja.height()) * 0.32;
    if (lado < 6)
        return;
    const QRectF marco(caja.center() - QPointF(lado / 2, lado * 0.4), QSizeF(lado, lado * 0.8));
    QPainterPath montes;
    montes.moveTo(marco.left(), marco.bottom());
    montes.lineTo(marco.left() + lado * 0.35, marco.top() + lado * 0.4);
    montes.lineTo(marco.left() + lado * 0.55, marco.top() + lado * 0.6);
    montes.lineTo(marco.left() + lado * 0.75, marco.top() + lado * 0.3);
    montes.lineTo(marco.right(), marco.top() + lado * 0.55);
    p.setPen(QPen(QColor(128, 128, 128, 120), std::max(1.0, lado / 14)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(marco, lado / 10, lado / 10);
    p.drawPath(montes);
}

} // namespace

size_t qHash(const RenderizadorSvg::ClaveImagen &k, size_t semilla)
{
    return qHashMulti(semilla, k.ruta, k.pixeles.width(), k.pixeles.height(), k.razon, int(k.modo), k.giro,
                      k.parte.width(), k.parte.height());
}

quint64 RenderizadorSvg::nuevoSello()
{
    static std::atomic<quint64> ultimo{0};
    return ++ultimo;
}

RenderizadorSvg::RenderizadorSvg(Recursos recursos)
    : recursos_(std::move(recursos))
    , imagenes_(limiteCacheKiB)
    , mapas_(limiteMapasKiB)
    , miniaturas_(limiteMiniaturasKiB)
    , capturas_(limiteCapturasKiB)
    , sello_(nuevoSello())
{
}

RenderizadorSvg::~RenderizadorSvg() = default;

QRectF RenderizadorSvg::destino(const QSizeF &natural, const QRectF &caja, ModoSvg modo)
{
    if (modo == ModoSvg::estirar || natural.isEmpty())
        return caja;
    const qreal ex = caja.width() / natural.width();
    const qreal ey = caja.height() / natural.height();
    const qreal escala = modo == ModoSvg::cubrir ? std::max(ex, ey) : std::min(ex, ey);
    QRectF rect(QPointF(), natural * escala);
    rect.moveCenter(caja.center());
    return rect;
}

namespace {

// Parsed from the bytes, so nothing the file refers to is opened behind the
// resolver; null when there are none or they are no drawable SVG. Deleted on
// the thread it belongs to, wherever its last owner lets go of it.
std::shared_ptr<QSvgRenderer> cargarBytes(const std::optional<QByteArray> &bytes, const QString &ruta)
{
    if (!bytes)
        return nullptr;
    if (const std::optional<QString> motivo = svg_admitido::rechazo(*bytes)) {
        qWarning().noquote() << "No se dibuja" << ruta + QStringLiteral(":") << *motivo;
        return nullptr;
    }
    std::shared_ptr<QSvgRenderer> nuevo(new QSvgRenderer, [](QSvgRenderer *r) {
        if (r->thread() == QThread::currentThread())
            delete r;
        else
            r->deleteLater();
    });
    if (!nuevo->load(*bytes) || !nuevo->isValid())
        return nullptr;
    return nuevo;
}

std::shared_ptr<QSvgRenderer> cargar(const Recursos &recursos, const QString &ruta)
{
    return cargarBytes(recursos.leer(ruta), ruta);
}

// The longest side a box takes on the device a painter draws into.
qreal ladoEnDispositivo(const QPainter &p, const QRectF &caja)
{
    const qreal escala = std::sqrt(std::abs(p.transform().determinant()));
    return std::max(caja.width(), caja.height()) * escala;
}

bool esSvg(const QString &ruta)
{
    return ruta.endsWith(QStringLiteral(".svg"));
}

} // namespace

QSvgRenderer *RenderizadorSvg::renderer(const QString &ruta)
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    auto it = renderers_.find(ruta);
    if (it == renderers_.end()) {
        std::shared_ptr<QSvgRenderer> nuevo;
        if (!ruta_usuario::es(ruta))
            nuevo = cargar(recursos_, ruta);
        else if (esSvg(ruta))
            nuevo = cargarBytes(bytesDeUsuario(ruta), ruta);
        it = renderers_.emplace(ruta, std::move(nuevo)).first;
    }
    return it->second.get();
}

std::optional<QByteArray> RenderizadorSvg::bytesDeUsuario(const QString &ruta)
{
    const std::optional<QString> hash = ruta_usuario::hash(ruta);
    if (!hash || !fuente_)
        return std::nullopt;
    return fuente_(*hash);
}

const QImage *RenderizadorSvg::mapa(const QString &ruta, qreal ladoPixeles)
{
    if (!ruta_usuario::es(ruta) || esSvg(ruta) || ausentes_.contains(ruta))
        return nullptr;
    if (const QImage *miniatura = miniaturas_.object(ruta)) {
        if (std::max(miniatura->width(), miniatura->height()) >= ladoPixeles)
            return miniatura;
    }
    if (const QImage *guardado = mapas_.object(ruta))
        return guardado;
    const std::optional<QByteArray> bytes = bytesDeUsuario(ruta);
    QImage decodificado = bytes ? QImage::fromData(*bytes) : QImage();
    if (decodificado.isNull()) {
        ausentes_.insert(ruta);
        return nullptr;
    }
    // Indexed and one-bit files would be scaled as noise; this is also the format drawn fastest.
    decodificado.convertTo(QImage::Format_ARGB32_Premultiplied);
    const qsizetype kib = decodificado.sizeInBytes() / 1024 + 1;
    mapas_.insert(ruta, new QImage(std::move(decodificado)), kib);
    return mapas_.object(ruta);
}

void RenderizadorSvg::adoptarMiniatura(const QString &ruta, const QImage &miniatura)
{
    if (!miniatura.isNull() && !miniaturas_.contains(ruta))
        miniaturas_.insert(ruta, new QImage(miniatura), int(miniatura.sizeInBytes() / 1024) + 1);
}

void RenderizadorSvg::setFuenteImagenes(FuenteImagenes fuente)
{
    fuente_ = std::move(fuente);
}

void RenderizadorSvg::olvidarImagen(const QString &ruta)
{
    renderers_.erase(ruta);
    mapas_.remove(ruta);
    miniaturas_.remove(ruta);
    ausentes_.remove(ruta);
    for (Cache *cache : {&imagenes_, &capturas_}) {
        const QList<ClaveImagen> claves = cache->keys();
        for (const ClaveImagen &clave : claves) {
            if (clave.ruta == ruta)
                cache->remove(clave);
        }
    }
    // Looks composed from it elsewhere (the home cards) go too.
    sello_ = nuevoSello();
    QPixmapCache::clear();
}

RenderizadorSvg::Analizados RenderizadorSvg::analizar(const Recursos &recursos, const QStringList &rutas)
{
    QThread *destino = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : QThread::currentThread();
    Analizados analizados;
    for (const QString &ruta : rutas) {
        // An imported picture comes from the store, which belongs to the UI thread's drawing.
        if (ruta_usuario::es(ruta))
            continue;
        std::shared_ptr<QSvgRenderer> renderer = cargar(recursos, ruta);
        if (renderer)
            renderer->moveToThread(destino);
        analizados.emplace_back(ruta, std::move(renderer));
    }
    return analizados;
}

QSet<QString> RenderizadorSvg::analizadas() const
{
    QSet<QString> rutas;
    rutas.reserve(qsizetype(renderers_.size()));
    for (const auto &[ruta, renderer] : renderers_)
        rutas.insert(ruta);
    return rutas;
}

void RenderizadorSvg::adoptar(const Analizados &analizados)
{
    for (const auto &[ruta, renderer] : analizados)
        renderers_.try_emplace(ruta, renderer);
}

bool RenderizadorSvg::valido(const QString &ruta)
{
    return renderer(ruta) != nullptr || mapa(ruta) != nullptr;
}

QImage RenderizadorSvg::rasterizar(const QString &ruta, QSize pixeles, const QTransform &colocacion, const QRectF &caja,
                                   ModoSvg modo)
{
    ++rasterizaciones_;
    pixelesRasterizados_ += quint64(pixeles.width()) * quint64(pixeles.height());
    QImage img(pixeles, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    p.setTransform(colocacion);
    pintar(p, ruta, caja, modo);
    return img;
}

void RenderizadorSvg::pintar(QPainter &p, const QString &ruta, const QRectF &caja, ModoSvg modo)
{
    if (QSvgRenderer *r = renderer(ruta)) {
        // QtSvg draws what lies outside the viewBox; an SVG viewer cuts it off.
        const QRectF rect = destino(r->viewBoxF().size(), caja, modo);
        p.setClipRect(rect);
        r->render(&p, rect);
    } else if (const QImage *m = mapa(ruta, ladoEnDispositivo(p, caja))) {
        const QRectF rect = destino(QSizeF(m->size()), caja, modo);
        p.setClipRect(caja);
        // A photo far larger than where it lands is averaged down first:
        // sampling it straight would leave it grainy.
        const qreal escala = std::sqrt(std::abs(p.transform().determinant())) * rect.width() / m->width();
        if (escala < 0.5) {
            const QSize reducido(int(std::ceil(m->width() * escala)), int(std::ceil(m->height() * escala)));
            p.drawImage(rect, m->scaled(reducido, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else {
            p.drawImage(rect, *m);
        }
    } else {
        dibujarMarcador(p, caja);
    }
}

template<typename Hacer>
QImage RenderizadorSvg::enCache(Cache &cache, const ClaveImagen &clave, Hacer hacer)
{
    if (cacheActiva_) {
        if (const QImage *guardada = cache.object(clave))
            return *guardada;
    }
    QImage img = hacer();
    img.setDevicePixelRatio(clave.razon);
    if (cacheActiva_)
        cache.insert(clave, new QImage(img), int(img.sizeInBytes() / 1024) + 1);
    return img;
}

QImage RenderizadorSvg::imagen(const QString &ruta, QSize tamano, qreal razonPixel, ModoSvg modo)
{
    return imagenEn(imagenes_, ruta, tamano, razonPixel, modo);
}

QImage RenderizadorSvg::imagenEn(Cache &cache, const QString &ruta, QSize tamano, qreal razonPixel, ModoSvg modo)
{
    const QSize pixeles(int(std::ceil(tamano.width() * razonPixel - 0.01)),
                        int(std::ceil(tamano.height() * razonPixel - 0.01)));
    if (pixeles.isEmpty())
        return {};
    return enCache(cache, {ruta, pixeles, razonPixel, modo, {}, {}},
                   [&] { return rasterizar(ruta, pixeles, {}, QRectF(QPointF(0, 0), QSizeF(pixeles)), modo); });
}

RenderizadorSvg::Salida RenderizadorSvg::salidaDe(QPainter &painter)
{
    // A widget rendered into an image (an export) still names itself as the
    // painter's device; the image it lands in, with the export's own ratio,
    // is the engine's. Such a capture keeps its rasters apart, so that an
    // export never pushes the screen's out of the cache.
    const QPaintDevice *nombrado = painter.device();
    const QPaintDevice *real = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!real)
        real = nombrado;
    const qreal razon = real ? real->devicePixelRatio() : 1.0;
    const bool captura = nombrado && nombrado->devicePixelRatio() != razon;
    return {razon, captura ? capturas_ : imagenes_};
}

void RenderizadorSvg::dibujar(QPainter &painter, const QRectF &caja, const QString &ruta, ModoSvg modo,
                              const QRectF &visible)
{
    const QTransform &t = painter.worldTransform();
    const Salida salida = salidaDe(painter);
    if (!visible.isNull()) {
        const QRectF enDispositivo = t.mapRect(caja);
        if (enDispositivo.width() * enDispositivo.height() > visible.width() * visible.height()) {
            dibujarParte(painter, caja, ruta, modo, salida, enDispositivo & visible);
            return;
        }
    }
    if (t.type() > QTransform::TxScale || t.m11() < 0 || t.m22() < 0) {
        dibujarGirada(painter, caja, ruta, modo, salida);
        return;
    }
    // Rasterise at the size the box really takes on the device, so a scaled
    // layer is as sharp as an upright one.
    const QSize tamano(int(std::ceil(caja.width() * t.m11() - 0.01)), int(std::ceil(caja.height() * t.m22() - 0.01)));
    const QImage img = imagenEn(salida.cache, ruta, tamano, salida.razon, modo);
    if (!img.isNull())
        painter.drawImage(caja, img);
}

// A turned or mirrored box is rasterised through its own turn into an upright
// image, so every later paint of it is a plain copy instead of a resampling.
void RenderizadorSvg::dibujarGirada(QPainter &painter, const QRectF &caja, const QString &ruta, ModoSvg modo,
                                    const Salida &salida)
{
    const qreal razon = salida.razon;
    const QTransform &t = painter.worldTransform();
    const QTransform giro(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0);
    const QRectF local(QPointF(0, 0), caja.size());
    const QRectF envolvente = giro.mapRect(local);
    const QSize pixeles(int(std::ceil(envolvente.width() * razon)), int(std::ceil(envolvente.height() * razon)));
    if (pixeles.isEmpty())
        return;
    // The box size goes into the key at 1/64 px; the image size alone could be shared by two boxes.
    const QSize tamCaja(qRound(caja.width() * 64), qRound(caja.height() * 64));
    const QImage img = enCache(salida.cache, {ruta, tamCaja, razon, modo, giro, {}}, [&] {
        const QTransform colocacion =
            giro * QTransform::fromTranslate(-envolvente.x(), -envolvente.y()) * QTransform::fromScale(razon, razon);
        return rasterizar(ruta, pixeles, colocacion, local, modo);
    });
    // Placed on whole device pixels, where the turned box's corner lands.
    const QPointF esquina = t.mapRect(caja).topLeft();
    const QPointF destinoImagen(std::round(esquina.x() * razon) / razon, std::round(esquina.y() * razon) / razon);
    painter.save();
    painter.resetTransform();
    painter.drawImage(destinoImagen, img);
    painter.restore();
}

// A box larger than all that can be seen (a stored size far beyond the panel)
// is rasterised only over the part of the device where it shows. Smaller boxes
// keep their whole raster, which a drag then copies instead of redrawing.
void RenderizadorSvg::dibujarParte(QPainter &painter, const QRectF &caja, const QString &ruta, ModoSvg modo,
                                   const Salida &salida, const QRectF &parte)
{
    const qreal razon = salida.razon;
    const QRect pixeles = QRectF(parte.topLeft() * razon, parte.size() * razon).toAlignedRect();
    if (pixeles.isEmpty())
        return;
    const QRectF local(QPointF(0, 0), caja.size());
    const QTransform colocacion = QTransform::fromTranslate(caja.x(), caja.y()) * painter.worldTransform()
        * QTransform::fromScale(razon, razon) * QTransform::fromTranslate(-pixeles.x(), -pixeles.y());
    const QSize tamCaja(qRound(caja.width() * 64), qRound(caja.height() * 64));
    const QImage img = enCache(salida.cache, {ruta, tamCaja, razon, modo, colocacion, pixeles.size()},
                               [&] { return rasterizar(ruta, pixeles.size(), colocacion, local, modo); });
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(pixeles.topLeft()) / razon, img);
    painter.restore();
}

void RenderizadorSvg::setCacheActiva(bool activa)
{
    cacheActiva_ = activa;
    if (!activa) {
        imagenes_.clear();
        capturas_.clear();
    }
}

void RenderizadorSvg::vaciar()
{
    renderers_.clear();
    mapas_.clear();
    miniaturas_.clear();
    ausentes_.clear();
    imagenes_.clear();
    capturas_.clear();
    sello_ = nuevoSello();
    // Looks composed from the old art (the home cards' cells) go with it.
    QPixmapCache::clear();
}
