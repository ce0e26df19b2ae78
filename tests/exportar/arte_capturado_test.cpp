#include "entorno_exportar.h"

#include "tema/renderizador_svg.h"

#include <QBuffer>
#include <QImageReader>

#include <map>

namespace {

// Stripes a third of a logical pixel wide: at a capture's ratio they are
// whole pixels, at the screen's ratio only grey, so a capture made from the
// screen's raster has lost them.
QByteArray rayas()
{
    QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="180" viewBox="0 0 240 180">)";
    for (int i = 0; i < 360; ++i)
        svg +=
            QStringLiteral(R"(<rect x="%1" y="0" width="0.3333" height="180" fill="#000"/>)").arg(i * 2 / 3.0).toUtf8();
    return svg + "</svg>";
}

// An area that draws its art through the SVG service, as the editor's panels do.
class AreaConArte : public QWidget
{
public:
    AreaConArte(RenderizadorSvg &svg, QWidget *parent)
        : QWidget(parent)
        , svg_(svg)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        svg_.dibujar(p, QRectF(rect()), QStringLiteral("assets/rayas.svg"), ModoSvg::estirar);
    }

private:
    RenderizadorSvg &svg_;
};

// Pixel for pixel, as a capture's PNG holds it.
QImage sobreBlanco(QImage imagen)
{
    imagen.setDevicePixelRatio(1);
    QImage fondo(imagen.size(), QImage::Format_RGB32);
    fondo.fill(Qt::white);
    QPainter(&fondo).drawImage(QPoint(0, 0), imagen);
    return fondo;
}

// Mean difference of the grey levels, 0 to 255.
double diferencia(const QImage &a, const QImage &b)
{
    double suma = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            suma += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return suma / (double(a.width()) * a.height());
}

class ArteCapturadoTest : public EntornoExportar
{
protected:
    ArteCapturadoTest()
    {
        tmp.escribir(QStringLiteral("datos/assets/rayas.svg"), rayas());
        area = new AreaConArte(svg, &ventana);
        area->setGeometry(QRect(QPoint(0, 0), kTamano));
        area->show();
        area->raise();
        QCoreApplication::processEvents();
    }

    RenderizadorSvg svg{Recursos(tmp.archivo(QStringLiteral("datos")))};
    AreaConArte *area = nullptr;
};

// The art in a capture has the detail of the art drawn straight at the
// capture's size, at every ratio an export uses; the screen keeps its own
// raster, drawn once.
TEST_F(ArteCapturadoTest, LaCapturaTieneElDetalleDelArteASuTamano)
{
    const QString ruta = QStringLiteral("assets/rayas.svg");
    area->repaint();
    const quint64 trasPantalla = svg.rasterizaciones();
    std::map<double, QByteArray> capturas;
    for (const double razon : {2.5, 3.0})
        capturas[razon] = esperarValor(Exportador::capturar(area, razon));
    area->repaint();
    EXPECT_EQ(svg.rasterizaciones(), trasPantalla + 2) << "one raster per capture, none again for the screen";

    for (const auto &[razon, bytes] : capturas) {
        SCOPED_TRACE(razon);
        QBuffer entrada;
        entrada.setData(bytes);
        const QImage captura = QImageReader(&entrada).read().convertToFormat(QImage::Format_RGB32);
        const QImage directo = sobreBlanco(svg.imagen(ruta, kTamano, razon, ModoSvg::estirar));
        ASSERT_EQ(captura.size(), directo.size());
        const QImage borroso = sobreBlanco(svg.imagen(ruta, kTamano, 1, ModoSvg::estirar))
                                   .scaled(captura.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_GT(diferencia(borroso, directo), 40) << "the art's detail is lost at the screen's ratio";
        EXPECT_LT(diferencia(captura, directo), 2);
    }
}

} // namespace
