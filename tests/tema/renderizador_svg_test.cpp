/*
 * Checks the service that turns SVG and imported pictures into rasters: the geometry of its three
 * modes, its cache, its placeholder and its drawing under rotation. Most tests use a drawing that
 * is half red and half blue, so a few sampled pixels tell which part was kept and where it landed.
 * The counters rasterizaciones and pixelesRasterizados show whether work was repeated or wasted.
 * Drawing under a transform is compared with a reference that QtSvg paints directly on the target.
 * Art in the source data folder is drawn too, when there is any.
 */
#include "carpeta_temporal.h"
#include "tema/renderizador_svg.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

#include <map>
#include <memory>

namespace {

// 200 × 100: red left half, blue right half; the proportions show which part
// of the drawing each mode keeps. The green strip lies below the viewBox and
// must never show.
const QByteArray dosMitades = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
<rect x="0" y="0" width="100" height="100" fill="#ff0000"/><rect x="100" y="0" width="100" height="100" fill="#0000ff"/>
<rect x="0" y="100" width="200" height="60" fill="#00ff00"/></svg>)";

class RenderizadorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        carpeta.escribir(QStringLiteral("datos/assets/mitades.svg"), dosMitades);
        // Cut off inside a tag, so the file can be read but not parsed.
        carpeta.escribir(QStringLiteral("datos/assets/roto.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect");
        // Sits beside datos, one level above the root the service gets, and is a valid drawing: a
        // refusal can only be due to its place.
        carpeta.escribir(QStringLiteral("fuera.svg"), dosMitades);
    }

    CarpetaTemporal carpeta;
    // Needs carpeta declared first, as it takes its path. The folder is still empty at this point;
    // SetUp fills it before a test asks for a file.
    RenderizadorSvg svg{Recursos(carpeta.archivo(QStringLiteral("datos")))};
};

QRgb rgb(const QImage &img, int x, int y)
{
    return img.pixel(x, y);
}

TEST(RenderizadorDestinoTest, GeometriaDeCadaModo)
{
    // The drawing is 200 x 100. To cover 100 x 100 it takes the larger scale, 1, and is centred at
    // x = (100 - 200) / 2 = -50. To fit, it takes the smaller one, 0.5, and becomes 100 x 50 at y
    // = 25.
    const QSizeF natural(200, 100);
    struct Caso
    {
        ModoSvg modo;
        QRectF caja;
        QRectF esperado;
    };
    const Caso casos[] = {
        {ModoSvg::cubrir, {0, 0, 100, 100}, {-50, 0, 200, 100}},
        {ModoSvg::cubrir, {10, 10, 400, 100}, {10, -40, 400, 200}},
        {ModoSvg::ajustar, {0, 0, 100, 100}, {0, 25, 100, 50}},
        {ModoSvg::ajustar, {0, 0, 400, 100}, {100, 0, 200, 100}},
        {ModoSvg::estirar, {5, 5, 30, 70}, {5, 5, 30, 70}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(RenderizadorSvg::destino(natural, c.caja, c.modo), c.esperado) << int(c.modo);
    // A drawing without a size has no proportions to keep, so it takes the box as it is.
    EXPECT_EQ(RenderizadorSvg::destino(QSizeF(), QRectF(0, 0, 8, 8), ModoSvg::cubrir), QRectF(0, 0, 8, 8));
}

TEST_F(RenderizadorTest, CadaModoDibujaSuParteDelArte)
{
    const QRgb rojo = qRgb(255, 0, 0), azul = qRgb(0, 0, 255);
    // Covering keeps the middle of the drawing, x from 50 to 150, so red and blue still meet at
    // the centre of the image.
    const QImage cubre = svg.imagen(QStringLiteral("assets/mitades.svg"), {100, 100}, 1.0, ModoSvg::cubrir);
    ASSERT_EQ(cubre.size(), QSize(100, 100));
    EXPECT_EQ(rgb(cubre, 10, 5), rojo);
    EXPECT_EQ(rgb(cubre, 90, 95), azul);

    const QImage ajusta = svg.imagen(QStringLiteral("assets/mitades.svg"), {100, 100}, 1.0, ModoSvg::ajustar);
    // Fitted, the drawing is 50 high in a box of 100, which leaves transparent bands of 25 above
    // and below.
    EXPECT_EQ(qAlpha(ajusta.pixel(50, 10)), 0);
    EXPECT_EQ(qAlpha(ajusta.pixel(50, 90)), 0);
    EXPECT_EQ(rgb(ajusta, 10, 50), rojo);
    EXPECT_EQ(rgb(ajusta, 90, 50), azul);

    const QImage estira = svg.imagen(QStringLiteral("assets/mitades.svg"), {100, 100}, 2.0, ModoSvg::estirar);
    ASSERT_EQ(estira.size(), QSize(200, 200));
    EXPECT_EQ(estira.devicePixelRatio(), 2.0);
    EXPECT_EQ(rgb(estira, 5, 5), rojo);
    EXPECT_EQ(rgb(estira, 195, 195), azul);
    // Read in physical pixels: at ratio 2 the red half spans 0 to 99 of 200, so 90 is still red.
    EXPECT_EQ(rgb(estira, 90, 100), rojo);
}

TEST_F(RenderizadorTest, UnaImagenSinCambiosNoSeRasterizaOtraVez)
{
    const QString ruta = QStringLiteral("assets/mitades.svg");
    const quint64 antes = svg.rasterizaciones();
    QImage lienzo(QSize(240, 240), QImage::Format_ARGB32_Premultiplied);
    lienzo.setDevicePixelRatio(2.0);
    lienzo.fill(Qt::white);
    {
        QPainter p(&lienzo);
        svg.dibujar(p, QRectF(10, 10, 100, 50), ruta, ModoSvg::cubrir);
        // Same size at another position: where a box lies must not ask for a second raster.
        svg.dibujar(p, QRectF(10, 60, 100, 50), ruta, ModoSvg::cubrir);
    }
    EXPECT_EQ(svg.rasterizaciones(), antes + 1);
    // The painter's device asked for twice the pixels; that image is the cached one.
    svg.imagen(ruta, {100, 50}, 2.0, ModoSvg::cubrir);
    EXPECT_EQ(svg.rasterizaciones(), antes + 1);
    // The logical point (20, 30) lies 10 units into the first box, in its red half; the canvas
    // holds two pixels for each unit.
    EXPECT_EQ(lienzo.pixel(2 * 20, 2 * 30), qRgb(255, 0, 0));

    svg.imagen(ruta, {100, 50}, 1.0, ModoSvg::cubrir);
    svg.imagen(ruta, {100, 50}, 2.0, ModoSvg::ajustar);
    // A new ratio and a new mode take one raster apiece, on top of the one made by the first
    // paint.
    EXPECT_EQ(svg.rasterizaciones(), antes + 3);
}

TEST_F(RenderizadorTest, SinCacheRasterizaCadaVez)
{
    svg.setCacheActiva(false);
    const quint64 antes = svg.rasterizaciones();
    for (int i = 0; i < 3; ++i)
        svg.imagen(QStringLiteral("assets/mitades.svg"), {50, 50}, 1.0, ModoSvg::cubrir);
    EXPECT_EQ(svg.rasterizaciones(), antes + 3);
}

TEST_F(RenderizadorTest, LoQueNoSePuedeLeerDibujaElMarcador)
{
    // A missing file supplies the reference placeholder; the bad paths below must give the same
    // pixels at the same size.
    const QImage marcador = svg.imagen(QStringLiteral("assets/no-existe.svg"), {80, 60}, 1.0, ModoSvg::cubrir);
    ASSERT_FALSE(marcador.isNull());
    EXPECT_GT(qAlpha(marcador.pixel(1, 1)), 0);
    const QString absoluta = carpeta.archivo(QStringLiteral("fuera.svg"));
    for (const QString &ruta : {QStringLiteral("assets/roto.svg"), QStringLiteral("../fuera.svg"),
                                QStringLiteral("assets/../../fuera.svg"), absoluta, QString()}) {
        SCOPED_TRACE(ruta.toStdString());
        EXPECT_FALSE(svg.valido(ruta));
        EXPECT_EQ(svg.imagen(ruta, {80, 60}, 1.0, ModoSvg::cubrir), marcador);
    }
    EXPECT_TRUE(svg.valido(QStringLiteral("assets/mitades.svg")));
}

// Files parsed on a worker belong to the UI thread and draw as the service's
// own; what cannot be read or parsed is kept as not drawable, and a file the
// service has already parsed keeps its own.
TEST_F(RenderizadorTest, LoAnalizadoEnOtroHiloSeDibujaComoLoPropio)
{
    const QString mitades = QStringLiteral("assets/mitades.svg");
    const QStringList rutas{mitades, QStringLiteral("assets/roto.svg"), QStringLiteral("assets/falta.svg"),
                            QStringLiteral("../fuera.svg")};
    RenderizadorSvg::Analizados analizados;
    std::unique_ptr<QThread> hilo(
        QThread::create([&] { analizados = RenderizadorSvg::analizar(svg.recursos(), rutas); }));
    hilo->start();
    // The worker writes analizados through a reference, so the list may not be read until the
    // thread has finished.
    ASSERT_TRUE(hilo->wait(10000));
    ASSERT_EQ(analizados.size(), std::size_t(rutas.size()));
    EXPECT_TRUE(analizados[0].second);
    // A QObject can only be moved by the thread it belongs to, so analizar has to hand the
    // renderers over before the worker ends.
    EXPECT_EQ(analizados[0].second->thread(), QThread::currentThread());
    for (std::size_t i = 1; i < analizados.size(); ++i)
        EXPECT_FALSE(analizados[i].second) << analizados[i].first.toStdString();

    svg.adoptar(analizados);
    // Paths that failed count as analysed as well, which keeps them from being tried again.
    EXPECT_EQ(svg.analizadas(), QSet<QString>(rutas.begin(), rutas.end()));
    RenderizadorSvg propio{svg.recursos()};
    EXPECT_EQ(svg.imagen(mitades, {40, 20}, 1, ModoSvg::estirar),
              propio.imagen(mitades, {40, 20}, 1, ModoSvg::estirar));
    for (const QString &ruta : rutas.mid(1))
        EXPECT_FALSE(svg.valido(ruta));
    // Offers a good renderer under a path already known as not drawable; the earlier verdict must
    // stand.
    svg.adoptar({{QStringLiteral("assets/roto.svg"), analizados[0].second}});
    EXPECT_FALSE(svg.valido(QStringLiteral("assets/roto.svg")));
}

TEST(RenderizadorArteTest, CadaSvgDelPaqueteSeDibuja)
{
    const QString raiz = QStringLiteral(ZORBALIN_DATOS_FUENTE);
    if (!QFileInfo(raiz + QStringLiteral("/assets")).isDir())
        GTEST_SKIP() << "no art pack in " << raiz.toStdString();
    RenderizadorSvg svg{Recursos(raiz)};
    int dibujados = 0;
    QDirIterator it(raiz + QStringLiteral("/assets"), {QStringLiteral("*.svg")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The service takes paths relative to its root, while the iterator gives full ones.
        const QString ruta = QDir(raiz).relativeFilePath(it.next());
        SCOPED_TRACE(ruta.toStdString());
        ASSERT_TRUE(svg.valido(ruta));
        const QImage img = svg.imagen(ruta, {96, 96}, 1.0, ModoSvg::ajustar);
        // Fitting may leave transparent bands, so one pixel that is not transparent is enough, and
        // both loops stop there.
        bool algo = false;
        for (int y = 0; y < img.height() && !algo; ++y)
            for (int x = 0; x < img.width() && !algo; ++x)
                algo = qAlpha(img.pixel(x, y)) > 0;
        EXPECT_TRUE(algo);
        ++dibujados;
    }
    // Without this, a folder with no SVG in it would pass.
    EXPECT_GT(dibujados, 0);
}

} // namespace

namespace {

// Pixels whose colour differs by more than a quarter in some channel.
int distintos(const QImage &a, const QImage &b)
{
    int n = 0;
    // Both images must have the same size: b is read at the coordinates of a.
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            n += std::abs(p.red() - q.red()) > 64 || std::abs(p.green() - q.green()) > 64
                || std::abs(p.blue() - q.blue()) > 64 || std::abs(p.alpha() - q.alpha()) > 64;
        }
    }
    return n;
}

QImage lienzoVacio(QSize tamano)
{
    QImage img(tamano, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so the background must be cleared before two canvases
    // can be compared.
    img.fill(Qt::transparent);
    return img;
}

// The drawing as QtSvg makes it straight on the target, with no raster between.
QImage referencia(const QString &archivo, QSize tamano, const QTransform &colocacion, const QRectF &caja)
{
    QImage img = lienzoVacio(tamano);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(colocacion);
    // Set after the transform, so the clip turns with the box. It cuts off what the file draws
    // beyond its viewBox, such as the green strip.
    p.setClipRect(caja);
    QSvgRenderer(archivo).render(&p, caja);
    return img;
}

} // namespace

TEST_F(RenderizadorTest, UnaCajaGiradaYEspejadaSeDibujaDondeLaPoneSuTransformacion)
{
    const QRectF caja(-50, -25, 100, 50);
    // The last step applies first: the box is mirrored, then turned by 30 degrees, then moved to
    // the centre of the 200 x 200 canvas.
    const QTransform giro = QTransform().translate(100, 100).rotate(30).scale(-1, 1);
    const QImage esperada =
        referencia(carpeta.archivo(QStringLiteral("datos/assets/mitades.svg")), {200, 200}, giro, caja);
    const quint64 antes = svg.rasterizaciones();
    // The first pass makes the raster and the second takes it from the cache; both must match the
    // reference.
    for (int vez = 0; vez < 2; ++vez) {
        QImage dibujada = lienzoVacio({200, 200});
        QPainter p(&dibujada);
        p.setTransform(giro);
        svg.dibujar(p, caja, QStringLiteral("assets/mitades.svg"), ModoSvg::estirar);
        p.end();
        // Only the anti-aliased rim may differ (the copy lands on whole pixels):
        // fewer pixels than the box's perimeter, where a flipped or misplaced
        // drawing would differ in thousands.
        EXPECT_LT(distintos(dibujada, esperada), 300) << "paint " << vez;
    }
    EXPECT_EQ(svg.rasterizaciones(), antes + 1) << "the turned raster is kept like an upright one";
}

TEST_F(RenderizadorTest, UnaCajaMayorQueLoVisibleSoloSeRasterizaDondeSeVe)
{
    // A 200 x 100 view on the middle of a box twelve times as large.
    const QSize vista(200, 100);
    const QRectF caja(-1200, -600, 2400, 1200);
    const std::pair<const char *, QTransform> casos[] = {
        {"derecha", QTransform::fromTranslate(100, 50)},
        {"girada y espejada", QTransform().translate(100, 50).rotate(30).scale(-1, 1)},
    };
    for (const auto &[nombre, colocacion] : casos) {
        SCOPED_TRACE(nombre);
        const QImage esperada =
            referencia(carpeta.archivo(QStringLiteral("datos/assets/mitades.svg")), vista, colocacion, caja);
        const quint64 antes = svg.pixelesRasterizados();
        QImage dibujada = lienzoVacio(vista);
        QPainter p(&dibujada);
        p.setTransform(colocacion);
        // The last argument is the part of the target in view, in the target's own pixels and not
        // in the turned coordinates of the box.
        svg.dibujar(p, caja, QStringLiteral("assets/mitades.svg"), ModoSvg::estirar, QRectF(QPointF(), vista));
        p.end();
        // The view has 20,000 pixels, while the whole box would take 2400 x 1200 = 2,880,000.
        EXPECT_LE(svg.pixelesRasterizados() - antes, quint64(vista.width() * vista.height()));
        EXPECT_LT(distintos(dibujada, esperada), 100) << "the part in view is where the whole box puts it";
    }
}

// Imported pictures come from the source the program hands the service, PNG
// or SVG alike, each asked for once; a file beside the art under the same
// path is never read for them.
TEST_F(RenderizadorTest, LasImagenesImportadasSeDibujanDesdeSuFuenteUnaVez)
{
    QImage mitades(200, 100, QImage::Format_RGB32);
    mitades.fill(Qt::blue);
    // The temporary painter ends with this statement, so the picture is complete before it is
    // saved.
    QPainter(&mitades).fillRect(0, 0, 100, 100, Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    mitades.save(&buffer, "png");
    carpeta.escribir(QStringLiteral("datos/usuario/h1.png"), png);
    QStringList pedidas;
    const std::map<QString, QByteArray> almacen{{QStringLiteral("h1"), png}, {QStringLiteral("h2"), dosMitades}};
    // Gets the bare name, "h1" for "usuario/h1.png", without folder or extension. It captures
    // locals by reference, so it may not be called once the test body has ended.
    svg.setFuenteImagenes([&](const QString &hash) -> std::optional<QByteArray> {
        pedidas << hash;
        const auto it = almacen.find(hash);
        return it == almacen.end() ? std::nullopt : std::optional(it->second);
    });
    const QRgb rojo = qRgb(255, 0, 0), azul = qRgb(0, 0, 255);
    for (const QString &ruta : {QStringLiteral("usuario/h1.png"), QStringLiteral("usuario/h2.svg")}) {
        SCOPED_TRACE(ruta.toStdString());
        const QImage cubre = svg.imagen(ruta, {100, 100}, 1.0, ModoSvg::cubrir);
        EXPECT_EQ(rgb(cubre, 10, 5), rojo);
        EXPECT_EQ(rgb(cubre, 90, 95), azul);
        const QImage ajusta = svg.imagen(ruta, {40, 40}, 2.0, ModoSvg::ajustar);
        // 40 units at ratio 2 give 80 pixels. The fitted drawing is 40 high, with bands of 20, so
        // y = 5 is transparent and y = 40 is inside.
        EXPECT_EQ(qAlpha(ajusta.pixel(40, 5)), 0);
        EXPECT_EQ(rgb(ajusta, 5, 40), rojo);
        EXPECT_TRUE(svg.valido(ruta));
    }
    // Two sizes, two modes and a call to valido for each path, yet a single request apiece.
    EXPECT_EQ(pedidas, QStringList({QStringLiteral("h1"), QStringLiteral("h2")}));

    // Gone from the store: the placeholder, asked for once; brought back, drawn again.
    const QImage marcador = svg.imagen(QStringLiteral("assets/no-existe.svg"), {80, 60}, 1.0, ModoSvg::cubrir);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(svg.imagen(QStringLiteral("usuario/h3.png"), {80, 60}, 1.0, ModoSvg::cubrir), marcador);
    // A failed request is remembered too, so the second drawing does not ask again.
    EXPECT_EQ(pedidas.count(QStringLiteral("h3")), 1);
    // Drops what was kept for h1; otherwise the picture read earlier could still be drawn after
    // its source is gone.
    svg.olvidarImagen(QStringLiteral("usuario/h1.png"));
    svg.setFuenteImagenes({});
    EXPECT_EQ(svg.imagen(QStringLiteral("usuario/h1.png"), {80, 60}, 1.0, ModoSvg::cubrir), marcador);
}
