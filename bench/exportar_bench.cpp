// The three exports of a full board drawn with the real art pack, each
// against the bare floor of the same work in the same run: the storyboard
// document against rendering the panels and drawing them with a bare PDF
// writer (and against the same going through PNG and back), the board image
// against rendering it and encoding the PNG. The save dialog answers at once.
// The animation against capturing the same panels at the same width as PNG
// files. Also the sizes of the sample storyboard's document and board image.
#include "datos/base_datos.h"
#include "datos/ejemplo.h"
#include "editor/pagina_editor.h"
#include "estado/estado_editor.h"
#include "exportar/documento_pdf.h"
#include "exportar/exportador.h"
#include "exportar/maqueta_pdf.h"
#include "tema/renderizador_svg.h"

#include "escenario_bench.h"
#include "tablero_banco.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <map>

namespace {

constexpr double kRatio = 2.5;
constexpr int kPaneles = kFilas * kColumnas;
// Room the floor leaves for the header and for a note, as the document does.
constexpr double kAltoCabecera = 19;
constexpr double kAltoNota = 11;

class DialogoInmediato : public DialogoGuardar
{
public:
    std::optional<QString> pedirRuta(QWidget *, const TipoArchivo &, const QString &) override { return ruta; }
    QString ruta;
};

template<typename T>
T esperar(QCoro::Task<T> tarea)
{
    while (!tarea.isReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return QCoro::waitFor(std::move(tarea));
}

void escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile archivo(ruta);
    archivo.open(QIODevice::WriteOnly);
    archivo.write(bytes);
}

// The pictures drawn four a page where the document puts them, nothing else.
QByteArray pdfDesnudo(const std::vector<QImage> &imagenes)
{
    QByteArray bytes;
    QBuffer salida(&bytes);
    salida.open(QIODevice::WriteOnly);
    QPdfWriter escritor(&salida);
    escritor.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF()));
    const double porPunto = escritor.resolution() / 72.0;
    QPainter pintor(&escritor);
    for (std::size_t i = 0; i < imagenes.size(); ++i) {
        const int enPagina = int(i) % MaquetaPdf::kPorPagina;
        if (i > 0 && enPagina == 0)
            escritor.newPage();
        const QRectF casilla = MaquetaPdf::casillas(MaquetaPdf::kPorPagina, kAltoCabecera)[std::size_t(enPagina)];
        const QRectF lugar = MaquetaPdf::imagen(casilla, imagenes[i].deviceIndependentSize(), kAltoNota);
        pintor.drawImage(QRectF(lugar.topLeft() * porPunto, lugar.size() * porPunto), imagenes[i]);
    }
    pintor.end();
    return bytes;
}

struct Escenario
{
    Escenario()
    {
        db.guardar(tablero()).waitForFinished();
        pagina = std::make_unique<PaginaEditor>(
            QStringLiteral("guion-banco"), [] {}, db, svg, dialogo);
        mostrarCargada(*pagina);
        for (int i = 0; i < kPaneles; ++i)
            claves[i] = pagina->claveCasilla(i);
    }

    QString ruta(const QString &nombre) const { return carpeta.filePath(nombre); }

    QTemporaryDir carpeta;
    BaseDatos db{carpeta.path(), recursosBanco()};
    RenderizadorSvg svg{recursosBanco()};
    DialogoInmediato dialogo;
    std::unique_ptr<PaginaEditor> pagina;
    std::map<int, Exportador::Clave> claves;
};

Escenario *elEscenario = nullptr;

Escenario &escenario()
{
    return *elEscenario;
}

void porPanelYTamano(benchmark::State &state, const QString &ruta, int paneles)
{
    state.counters["s_por_panel"] = benchmark::Counter(double(paneles) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["bytes"] = benchmark::Counter(double(QFileInfo(ruta).size()));
}

void guardarPdf(benchmark::State &state)
{
    Escenario &e = escenario();
    e.dialogo.ruta = e.ruta(QStringLiteral("guion.pdf"));
    const GuionPtr guion = e.pagina->editor().guion();
    for (auto _ : state)
        esperar(Exportador::guardarPdf(guion, e.claves, &e.dialogo, e.pagina->editor().arteConocido()));
    porPanelYTamano(state, e.dialogo.ruta, kPaneles);
}
BENCHMARK(guardarPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same document as Qt's writer draws it, untagged: what the tags for
// screen readers are measured against.
void pdfSinEtiquetas(benchmark::State &state)
{
    Escenario &e = escenario();
    const QString ruta = e.ruta(QStringLiteral("sin-etiquetas.pdf"));
    const GuionPtr guion = e.pagina->editor().guion();
    const std::map<int, double> razones = Exportador::razonesPdf(*guion, e.claves);
    for (auto _ : state) {
        std::map<int, QImage> imagenes;
        for (const auto &[indice, clave] : e.claves)
            imagenes[indice] = Exportador::imagenDe(clave, razones.at(indice));
        escribir(ruta, DocumentoPdf::sinEtiquetas(*guion, imagenes));
    }
    porPanelYTamano(state, ruta, kPaneles);
}
BENCHMARK(pdfSinEtiquetas)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same panels rendered at the document's ratios (print
// resolution on the page) and drawn at the same sizes by a bare PDF writer,
// written to a file.
void pisoPdf(benchmark::State &state)
{
    Escenario &e = escenario();
    const QString ruta = e.ruta(QStringLiteral("piso.pdf"));
    const std::map<int, double> razones = Exportador::razonesPdf(*e.pagina->editor().guion(), e.claves);
    for (auto _ : state) {
        std::vector<QImage> imagenes;
        for (const auto &[indice, clave] : e.claves)
            imagenes.push_back(Exportador::imagenDe(clave, razones.at(indice)));
        escribir(ruta, pdfDesnudo(imagenes));
    }
    porPanelYTamano(state, ruta, kPaneles);
}
BENCHMARK(pisoPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor again with every picture encoded as PNG and decoded before it
// is drawn: what keeping PNG bytes between capture and document would cost.
void pisoPdfPorPng(benchmark::State &state)
{
    Escenario &e = escenario();
    const QString ruta = e.ruta(QStringLiteral("piso-png.pdf"));
    const std::map<int, double> razones = Exportador::razonesPdf(*e.pagina->editor().guion(), e.claves);
    for (auto _ : state) {
        std::vector<QImage> imagenes;
        for (const auto &[indice, clave] : e.claves) {
            QImage imagen = QImage::fromData(esperar(Exportador::capturar(clave, razones.at(indice))), "PNG");
            imagen.setDevicePixelRatio(razones.at(indice));
            imagenes.push_back(std::move(imagen));
        }
        escribir(ruta, pdfDesnudo(imagenes));
    }
    porPanelYTamano(state, ruta, kPaneles);
}
BENCHMARK(pisoPdfPorPng)->Unit(benchmark::kMillisecond)->UseRealTime();

void guardarPng(benchmark::State &state)
{
    Escenario &e = escenario();
    e.dialogo.ruta = e.ruta(QStringLiteral("tablero.png"));
    for (auto _ : state)
        esperar(Exportador::guardarPng(e.pagina->claveTablero(), QStringLiteral("Banco"), kRatio, &e.dialogo));
    state.counters["bytes"] = benchmark::Counter(double(QFileInfo(e.dialogo.ruta).size()));
}
BENCHMARK(guardarPng)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the board rendered at the same ratio and encoded as PNG, written to a file.
void pisoPng(benchmark::State &state)
{
    Escenario &e = escenario();
    const QString ruta = e.ruta(QStringLiteral("piso.png"));
    for (auto _ : state)
        escribir(ruta, esperar(Exportador::capturar(e.pagina->claveTablero(), kRatio)));
    state.counters["bytes"] = benchmark::Counter(double(QFileInfo(ruta).size()));
}
BENCHMARK(pisoPng)->Unit(benchmark::kMillisecond)->UseRealTime();

void guardarGif(benchmark::State &state)
{
    Escenario &e = escenario();
    e.dialogo.ruta = e.ruta(QStringLiteral("guion.gif"));
    const GuionPtr guion = e.pagina->editor().guion();
    for (auto _ : state)
        esperar(Exportador::guardarGif(guion, e.claves, &e.dialogo));
    porPanelYTamano(state, e.dialogo.ruta, kPaneles);
}
// Warmed up: the first capture at this width rasterises the art anew.
BENCHMARK(guardarGif)->MinWarmUpTime(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: each panel rendered at the animation's width and written as a PNG file.
void pisoGif(benchmark::State &state)
{
    Escenario &e = escenario();
    const QString ruta = e.ruta(QStringLiteral("piso-casilla.png"));
    for (auto _ : state) {
        for (const auto &[indice, clave] : e.claves)
            escribir(ruta, esperar(Exportador::capturar(clave, double(Exportador::kAnchoGif) / clave->width())));
    }
    porPanelYTamano(state, ruta, kPaneles);
}
BENCHMARK(pisoGif)->MinWarmUpTime(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sample storyboard, exported once: the sizes of its files.
void muestra(benchmark::State &state)
{
    Escenario &e = escenario();
    e.db.sincronizarCatalogo().waitForFinished();
    const GuionPtr ejemplo = esperar(guionDeEjemplo(e.db))->copia({.id = QStringLiteral("guion-muestra")});
    e.db.guardar(ejemplo).waitForFinished();
    PaginaEditor pagina(
        QStringLiteral("guion-muestra"), [] {}, e.db, e.svg, e.dialogo);
    mostrarCargada(pagina);
    std::map<int, Exportador::Clave> claves;
    for (int i = 0; i < int(ejemplo->paneles.size()); ++i)
        claves[i] = pagina.claveCasilla(i);
    const QString pdf = e.ruta(QStringLiteral("muestra.pdf"));
    const QString png = e.ruta(QStringLiteral("muestra.png"));
    for (auto _ : state) {
        e.dialogo.ruta = pdf;
        esperar(Exportador::guardarPdf(ejemplo, claves, &e.dialogo));
        e.dialogo.ruta = png;
        esperar(Exportador::guardarPng(pagina.claveTablero(), ejemplo->titulo, kRatio, &e.dialogo));
    }
    state.counters["bytes_pdf"] = benchmark::Counter(double(QFileInfo(pdf).size()));
    state.counters["bytes_png"] = benchmark::Counter(double(QFileInfo(png).size()));
}
BENCHMARK(muestra)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return correrConEscenario(argc, argv, elEscenario);
}
