/*
 * Checks what the PNG and PDF exports have in common: the capture of an area, the question put to
 * the dialog, and the file left behind. The order of those steps is part of what is tested: a
 * capture that fails must come before any question, and a cancelled dialog before any writing. The
 * fixture's scripted dialog records each question and returns the set answer, and archivos lists
 * whatever reached the temporary folder. The last tests cover failed writes, with the text for the
 * user, the one for the log and the state of the disk.
 */
#include "entorno_exportar.h"

#include "exportar/escritura_entera.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

using ExportadorTest = EntornoExportar;

// The reader opens the buffer by itself. Data that cannot be decoded gives a null image, which the
// callers' size checks then reveal.
QImage leerPng(const QByteArray &bytes)
{
    QBuffer entrada;
    entrada.setData(bytes);
    QImageReader lector(&entrada);
    EXPECT_EQ(lector.format(), "png");
    return lector.read();
}

// A file that cannot be opened reads as empty, so compare with known content and not with
// emptiness.
QByteArray contenido(const QString &ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

TEST_F(ExportadorTest, CapturaEsElAreaEnPngASuTamanoPorLaRazon)
{
    const struct
    {
        double razon;
        QSize pixeles;
    } casos[] = {{1, {240, 180}}, {2.5, {600, 450}}, {3, {720, 540}}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.razon);
        const QImage imagen = leerPng(esperarValor(Exportador::capturar(areas[2], caso.razon)));
        EXPECT_EQ(imagen.size(), caso.pixeles);
        EXPECT_EQ(imagen.pixelColor(imagen.width() / 2, imagen.height() / 2), kColores[2]);
        // Area 2 starts 480 pixels into the window, beside the green area 1. A capture taken with
        // an offset would show another colour in its corner.
        EXPECT_EQ(imagen.pixelColor(0, 0), kColores[2]);
    }
}

// A failed capture ends the export before anyone is asked where to save.
TEST_F(ExportadorTest, AreaSinDibujarFallaAntesDelDialogo)
{
    const std::string noDibujado = "Bad state: El panel todavía no está dibujado en pantalla.";
    // The guarded pointer turns null with the delete, so this key stands for a panel that existed
    // and is gone.
    QPointer<QWidget> borrada = new QWidget(&ventana);
    delete borrada.data();
    areas[1]->hide();
    areas[3]->resize(0, 0);
    const struct
    {
        const char *nombre;
        QPointer<QWidget> clave;
        std::string error;
    } casos[] = {
        {"sin area", nullptr, noDibujado},
        {"borrada", borrada, noDibujado},
        {"oculta", areas[1], noDibujado},
        {"sin tamano", areas[3], "Bad state: No se pudo convertir el panel a imagen."},
    };
    // An answer is ready on purpose: if an export did get as far as the dialog, it would have a
    // path to write to and the folder check would see the file.
    dialogo.respuesta = tmp.archivo(QStringLiteral("x.png"));
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(errorDe(Exportador::capturar(caso.clave, 2.5)), caso.error);
        EXPECT_EQ(errorDe(Exportador::guardarPng(caso.clave, QStringLiteral("T"), 2.5, &dialogo)), caso.error);
        // The first panel is fine, so one bad panel is enough to stop the whole document.
        std::map<int, Exportador::Clave> claves{{0, areas[0]}, {1, caso.clave}};
        EXPECT_EQ(errorDe(Exportador::guardarPdf(Guion::nuevo()->conDistribucion(1, 2), claves, &dialogo)), caso.error);
    }
    EXPECT_TRUE(dialogo.preguntas.empty());
    EXPECT_TRUE(archivos().isEmpty());
}

TEST_F(ExportadorTest, DialogoOfreceUnTipoYElNombreLimpio)
{
    // The ends are trimmed first, then each space becomes a hyphen and characters not accepted are
    // dropped. So "¡ Hola" keeps the space behind its mark and gives "-Hola", and the space before
    // the emoji leaves a last hyphen. A text with nothing left gets the name "zorbalin".
    const struct
    {
        QString texto;
        QString nombre;
    } casos[] = {
        {QStringLiteral("Mi guion"), QStringLiteral("Mi-guion.png")},
        {QStringLiteral("¿Qué pasa?"), QStringLiteral("Qué-pasa.png")},
        {QStringLiteral("Mi guion-casilla-3"), QStringLiteral("Mi-guion-casilla-3.png")},
        {QStringLiteral("!!!"), QStringLiteral("zorbalin.png")},
        {QStringLiteral("¡ Hola"), QStringLiteral("-Hola.png")},
        {QStringLiteral("  a   b\t"), QStringLiteral("a---b.png")},
        {QStringLiteral("Ñandú_Ça va.v2 🎬"), QStringLiteral("Ñandú_a-vav2-.png")},
    };
    for (const auto &caso : casos)
        esperarValor(Exportador::guardarPng(areas[0], caso.texto, 1, &dialogo));
    ASSERT_EQ(dialogo.preguntas.size(), std::size(casos));
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].texto.toStdString());
        EXPECT_EQ(dialogo.preguntas[i].nombre, casos[i].nombre);
        EXPECT_EQ(dialogo.preguntas[i].tipo.etiqueta, QStringLiteral("Imagen PNG"));
        EXPECT_EQ(dialogo.preguntas[i].tipo.extension, QStringLiteral("png"));
        // The dialog belongs to the window that holds the area, not to the area itself.
        EXPECT_EQ(dialogo.preguntas[i].padre, &ventana);
    }

    esperarValor(Exportador::guardarPdf(Guion::nuevo(QStringLiteral("¿Qué pasa?"))->conDistribucion(1, 1),
                                        {{0, areas[0]}}, &dialogo));
    EXPECT_EQ(dialogo.preguntas.back().nombre, QStringLiteral("Qué-pasa.pdf"));
    EXPECT_EQ(dialogo.preguntas.back().tipo.etiqueta, QStringLiteral("Documento PDF"));
    EXPECT_EQ(dialogo.preguntas.back().tipo.extension, QStringLiteral("pdf"));
}

// No extension is added and an older file at the path is replaced.
TEST_F(ExportadorTest, PngVaALaRutaDelDialogoTalCual)
{
    const QString ruta = tmp.archivo(QStringLiteral("tablero"));
    tmp.escribir(QStringLiteral("tablero"), "antes");
    dialogo.respuesta = ruta;
    EXPECT_EQ(esperarValor(Exportador::guardarPng(areas[4], QStringLiteral("T"), 2.5, &dialogo)), ruta);
    // One exact name proves three things: the old file was replaced, no ".png" was added and no
    // temporary file remains.
    EXPECT_EQ(archivos(), QStringList{QStringLiteral("tablero")});
    const QImage imagen = leerPng(contenido(ruta));
    EXPECT_EQ(imagen.size(), QSize(600, 450));
    EXPECT_EQ(imagen.pixelColor(10, 10), kColores[4]);
}

TEST_F(ExportadorTest, CancelarNoEscribeNada)
{
    dialogo.respuesta.reset();
    EXPECT_EQ(esperarValor(Exportador::guardarPng(areas[0], QStringLiteral("T"), 2.5, &dialogo)), std::nullopt);
    EXPECT_EQ(esperarValor(Exportador::guardarPdf(Guion::nuevo()->conDistribucion(1, 2), {{0, areas[0]}, {1, areas[1]}},
                                                  &dialogo)),
              std::nullopt);
    EXPECT_EQ(dialogo.preguntas.size(), 2u);
    EXPECT_TRUE(archivos().isEmpty());
}

// A panel without a picture is noticed only when drawing, after the dialog:
// the file is not written.
TEST_F(ExportadorTest, PanelSinImagenNoDejaArchivo)
{
    dialogo.respuesta = tmp.archivo(QStringLiteral("guion.pdf"));
    // Three panels but keys for 0 and 1 only.
    const std::string error = errorDe(
        Exportador::guardarPdf(Guion::nuevo()->conDistribucion(1, 3), {{0, areas[0]}, {1, areas[1]}}, &dialogo));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(dialogo.preguntas.size(), 1u);
    EXPECT_TRUE(archivos().isEmpty());
}

// The user reads why in Spanish; the system's own words, in whatever
// language the process has, go only to the log.
TEST(MotivoEscrituraTest, CadaCausaConSuTexto)
{
    // Several causes can hold at once and the first in this order wins: missing folder, read-only
    // disk, permission, space. The second case has three of them and reports the disk. Fields not
    // named keep their defaults, which point to no cause and give the general text.
    const struct
    {
        DestinoEscritura destino;
        qint64 bytes;
        QString motivo;
    } casos[] = {
        {{.carpetaExiste = false}, 10, QStringLiteral("la carpeta no existe.")},
        {{.soloLectura = true, .escribible = false, .libre = 0}, 10, QStringLiteral("el disco es de solo lectura.")},
        {{.escribible = false, .libre = 1000}, 10, QStringLiteral("no tienes permiso para escribir en esa carpeta.")},
        {{.libre = 9}, 10, QStringLiteral("no queda espacio suficiente en el disco.")},
        {{.libre = 1000}, 10, QStringLiteral("no se pudo escribir el archivo.")},
        {{}, 10, QStringLiteral("no se pudo escribir el archivo.")},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(motivoEnEspanol(caso.destino, caso.bytes), caso.motivo);
}

// Global because Qt takes a plain function as message handler, which can carry no state of its
// own; clear it before each use.
QStringList avisosDelLog;

void guardarAviso(QtMsgType, const QMessageLogContext &, const QString &mensaje)
{
    avisosDelLog << mensaje;
}

TEST_F(ExportadorTest, CarpetaQueNoExisteSeDiceEnEspanolYElSistemaEnElLog)
{
    dialogo.respuesta = tmp.archivo(QStringLiteral("no-existe/tablero.png"));
    avisosDelLog.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(guardarAviso);
    const std::string error = errorDe(Exportador::guardarPng(areas[0], QStringLiteral("T"), 2.5, &dialogo));
    // Put back before the checks, so that only messages from the export are collected.
    qInstallMessageHandler(anterior);
    const QString ruta = QDir::toNativeSeparators(*dialogo.respuesta);
    EXPECT_EQ(QString::fromStdString(error), ruta + QStringLiteral(": la carpeta no existe."));
    ASSERT_EQ(avisosDelLog.size(), 1);
    EXPECT_TRUE(avisosDelLog[0].contains(ruta)) << avisosDelLog[0].toStdString();
    EXPECT_GT(avisosDelLog[0].size(), ruta.size() + 25) << "the system's reason is kept";
    EXPECT_FALSE(QFileInfo::exists(*dialogo.respuesta));
}

// A write cut short by the system (here the file size limit, as a full disk
// would) leaves the older file whole and no temporary file behind.
TEST_F(ExportadorTest, EscrituraFallidaNoDejaNadaAMedias)
{

#ifdef Q_OS_UNIX
    const QString ruta = tmp.archivo(QStringLiteral("viejo.png"));
    tmp.escribir(QStringLiteral("viejo.png"), "el de antes");
    dialogo.respuesta = ruta;
    // Captured once to learn the size: half of it as the limit lets the write begin and then fail
    // midway.
    const QByteArray bytes = esperarValor(Exportador::capturar(areas[0], 2.5));
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    rlimit tope = antes;
    // Only the soft limit is lowered; the hard one stays, so the process may raise it again
    // afterwards.
    tope.rlim_cur = rlim_t(bytes.size() / 2);
    // Going over the limit sends this signal, which by default ends the process. Ignored, it lets
    // the write return an error instead, so it must be set before the limit.
    const auto senalAntes = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tope), 0);
    const std::string errorCorte = errorDe(Exportador::guardarPng(areas[0], QStringLiteral("T"), 2.5, &dialogo));
    // The limit holds for the whole process, so it is lifted before any check can leave the test
    // or write output.
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senalAntes);
    // The folder exists and can be written to, so none of the specific causes applies and the
    // general text is given.
    EXPECT_NE(errorCorte.find("viejo.png: no se pudo escribir el archivo."), std::string::npos) << errorCorte;
    EXPECT_EQ(contenido(ruta), "el de antes");
    EXPECT_EQ(archivos(), QStringList{QStringLiteral("viejo.png")});
#else
    GTEST_SKIP() << "the write cut short needs a file size limit, which only POSIX systems set";
#endif
}

} // namespace
