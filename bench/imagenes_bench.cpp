// Imported pictures: importing a 12-megapixel JPEG against its floor (the
// same bytes decoded by QImageReader and written into SQLite bare), and a drag
// frame of a layer showing an imported 4096 x 3072 photo against the same
// layer showing a pack object.
#include "datos/almacen.h"
#include "datos/imagenes_usuario.h"
#include "imagenes/importador_imagen.h"

#include "pagina_banco.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>

namespace {

// A photo-like picture: smooth gradients under fine noise, which JPEG cannot
// squeeze away as it would a flat colour.
QByteArray fotoJpeg(QSize tamano)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    QRandomGenerator azar(7);
    for (int y = 0; y < tamano.height(); ++y) {
        auto *linea = reinterpret_cast<QRgb *>(imagen.scanLine(y));
        for (int x = 0; x < tamano.width(); ++x) {
            const int ruido = int(azar.bounded(24));
            linea[x] = qRgb((x * 255 / tamano.width() + ruido) & 0xff, (y * 255 / tamano.height() + ruido) & 0xff,
                            (128 + ruido) & 0xff);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, "jpeg");
    escritor.setQuality(90);
    escritor.write(imagen);
    return bytes;
}

const QByteArray &jpeg12Mp()
{
    static const QByteArray bytes = fotoJpeg(QSize(4000, 3000));
    return bytes;
}

struct AlmacenBanco
{
    QTemporaryDir carpeta;
    Almacen almacen{carpeta.path()};
    Conexion &db = almacen.abrir();
};

void importarJpeg(benchmark::State &state)
{
    AlmacenBanco a;
    ImagenesUsuario imagenes(a.db);
    for (auto _ : state) {
        const ImportadorImagen::Resultado r = ImportadorImagen::desdeBytes(jpeg12Mp(), QStringLiteral("foto.jpg"));
        if (!r.imagen) {
            state.SkipWithError(qPrintable(r.aviso));
            break;
        }
        benchmark::DoNotOptimize(imagenes.guardar(*r.imagen));
        state.PauseTiming();
        imagenes.quitar(r.imagen->hash);
        state.ResumeTiming();
    }
}
BENCHMARK(importarJpeg)->Unit(benchmark::kMillisecond);

// The floor: what any import must do at least, decode once and write the bytes.
void decodificarYEscribir(benchmark::State &state)
{
    AlmacenBanco a;
    a.db.ejecutar("CREATE TABLE suelta (datos BLOB)");
    for (auto _ : state) {
        QBuffer buffer;
        buffer.setData(jpeg12Mp());
        buffer.open(QIODevice::ReadOnly);
        QImageReader lector(&buffer);
        benchmark::DoNotOptimize(lector.read());
        a.db.preparar("INSERT INTO suelta (datos) VALUES (?)").enlazarBytes(1, jpeg12Mp()).ejecutar();
        state.PauseTiming();
        a.db.ejecutar("DELETE FROM suelta");
        state.ResumeTiming();
    }
}
BENCHMARK(decodificarYEscribir)->Unit(benchmark::kMillisecond);

// Layer capa-12 of panel 5 shows an imported 4096 x 3072 photo instead of its pack art.
GuionPtr conFoto(PaginaBanco &banco, GuionPtr g)
{
    const ImportadorImagen::Resultado r =
        ImportadorImagen::desdeBytes(fotoJpeg(QSize(4096, 3072)), QStringLiteral("foto.jpg"));
    if (!r.imagen)
        qFatal("%s", qPrintable(r.aviso));
    banco.db.guardarImagen(*r.imagen).waitForFinished();
    banco.svg.setFuenteImagenes([&banco](const QString &hash) { return banco.db.datosImagen(hash).result(); });
    const Panel &panel = *g->paneles[5];
    std::vector<CapaPtr> capas = panel.capas;
    for (CapaPtr &c : capas) {
        if (c->id != QStringLiteral("capa-12"))
            continue;
        auto foto = std::make_shared<Capa>(*c);
        foto->ruta = r.imagen->ruta();
        foto->alto = foto->ancho * 3072 / 4096;
        c = std::move(foto);
    }
    return g->conPanel(5, panel.copia({.capas = std::move(capas)}));
}

PaginaBanco *paginas[2] = {};

void arrastreFoto(benchmark::State &state)
{
    PaginaBanco &e = *paginas[state.range(0)];
    const PaginaBanco::Arrastre arrastre = e.empezarArrastre(5, QStringLiteral("capa-12"));
    const quint64 rasterizadas = e.svg.rasterizaciones();
    e.framesDeArrastre(state, arrastre);
    state.counters["rasterizaciones_por_frame"] =
        benchmark::Counter(double(e.svg.rasterizaciones() - rasterizadas) / state.iterations());
}
BENCHMARK(arrastreFoto)->ArgName("foto")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        PaginaBanco objeto(kCapasPorPanel);
        PaginaBanco foto(kCapasPorPanel, conFoto);
        paginas[0] = &objeto;
        paginas[1] = &foto;
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
