#include "tema/renderizador_svg.h"

#include "datos/recursos.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QThread>

#include <cmath>

namespace {

// Enough for every card of a full home page and the editor's panels at 2x.
constexpr int limiteCacheKiB = 160 * 1024;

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
    return qHashMulti(semilla, k.ruta, k.pixeles.width(), k.pixeles.height(), k.razon, int(k.modo));
}

RenderizadorSvg &RenderizadorSvg::instancia()
{
    static RenderizadorSvg unico;
    return unico;
}

RenderizadorSvg::RenderizadorSvg()
    : imagenes_(limiteCacheKiB)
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

QSvgRenderer *RenderizadorSvg::renderer(const QString &ruta)
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    auto it = renderers_.find(ruta);
    if (it == renderers_.end()) {
        // Parsed from the bytes, so nothing the file refers to is opened behind the resolver.
        std::unique_ptr<QSvgRenderer> nuevo;
        if (const std::optional<QByteArray> bytes = leerRecurso(ruta)) {
            nuevo = std::make_unique<QSvgRenderer>();
            if (!nuevo->load(*bytes) || !nuevo->isValid())
                nuevo.reset();
        }
        it = renderers_.emplace(ruta, std::move(nuevo)).first;
    }
    return it->second.get();
}

bool RenderizadorSvg::valido(const QString &ruta)
{
    return renderer(ruta) != nullptr;
}

QImage RenderizadorSvg::rasterizar(const QString &ruta, QSize pixeles, ModoSvg modo)
{
    ++rasterizaciones_;
    QImage img(pixeles, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF caja(QPointF(0, 0), QSizeF(pixeles));
    if (QSvgRenderer *r = renderer(ruta)) {
        // QtSvg draws what lies outside the viewBox; an SVG viewer cuts it off.
        const QRectF rect = destino(r->viewBoxF().size(), caja, modo);
        p.setClipRect(rect);
        r->render(&p, rect);
    } else {
        dibujarMarcador(p, caja);
    }
    return img;
}

QImage RenderizadorSvg::imagen(const QString &ruta, QSize tamano, qreal razonPixel, ModoSvg modo)
{
    const QSize pixeles(int(std::ceil(tamano.width() * razonPixel - 0.01)),
                        int(std::ceil(tamano.height() * razonPixel - 0.01)));
    if (pixeles.isEmpty())
        return {};
    const ClaveImagen k{ruta, pixeles, razonPixel, modo};
    if (cacheActiva_) {
        if (const QImage *guardada = imagenes_.object(k))
            return *guardada;
    }
    QImage img = rasterizar(ruta, pixeles, modo);
    img.setDevicePixelRatio(razonPixel);
    if (cacheActiva_)
        imagenes_.insert(k, new QImage(img), int(img.sizeInBytes() / 1024) + 1);
    return img;
}

void RenderizadorSvg::dibujar(QPainter &painter, const QRectF &caja, const QString &ruta, ModoSvg modo)
{
    // Rasterise at the size the box really takes on the device, so a scaled
    // or rotated layer is as sharp as an upright one.
    const QTransform &t = painter.worldTransform();
    const qreal sx = std::hypot(t.m11(), t.m12());
    const qreal sy = std::hypot(t.m21(), t.m22());
    const qreal razon = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QSize tamano(int(std::ceil(caja.width() * sx - 0.01)), int(std::ceil(caja.height() * sy - 0.01)));
    const QImage img = imagen(ruta, tamano, razon, modo);
    if (!img.isNull())
        painter.drawImage(caja, img);
}

void RenderizadorSvg::fijarCacheActiva(bool activa)
{
    cacheActiva_ = activa;
    if (!activa)
        imagenes_.clear();
}

void RenderizadorSvg::vaciar()
{
    renderers_.clear();
    imagenes_.clear();
}
