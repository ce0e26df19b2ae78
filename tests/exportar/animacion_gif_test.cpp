/*
 * Exports storyboards to GIF through Exportador and decodes the written file with giflib, so size,
 * delays, looping and colours are judged as a reader of the file gets them. leerGif loads the
 * file, and enBucle and colorEn look into the decoded frames. The palette tests skip the file:
 * they hand images made in memory to indexar and look each pixel up again through its index and
 * the palette.
 */
#include "entorno_exportar.h"

#include "exportar/paleta_gif.h"

#include <gif_lib.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

using AnimacionGifTest = EntornoExportar;

struct Cerrar
{
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};

// The file read back whole by giflib's own decoder.
std::unique_ptr<GifFileType, Cerrar> leerGif(const QString &ruta)
{
    int error = 0;
    std::unique_ptr<GifFileType, Cerrar> gif(DGifOpenFileName(ruta.toLocal8Bit().constData(), &error));
    // Opening reads no pictures yet; the frames are there only once DGifSlurp succeeds. Either
    // failure yields null.
    if (gif && DGifSlurp(gif.get()) != GIF_OK)
        gif.reset();
    return gif;
}

// Giflib hangs extensions on the picture that follows them, so the file's loop marker is found on
// frame 0. The loop count lies in the next block, hence i + 1: a marker with nothing after it does
// not count.
bool enBucle(const GifFileType &gif)
{
    const SavedImage &primera = gif.SavedImages[0];
    for (int i = 0; i + 1 < primera.ExtensionBlockCount; ++i) {
        const ExtensionBlock &b = primera.ExtensionBlocks[i];
        if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11
            && std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0)
            return true;
    }
    return false;
}

// The frame must carry its own colour table, since ImageDesc.ColorMap is null otherwise. Rows have
// no padding: (480, 360) in a 960 wide frame is index 346080.
QColor colorEn(const GifFileType &gif, int fotograma, int x, int y)
{
    const SavedImage &imagen = gif.SavedImages[fotograma];
    const GifColorType c = imagen.ImageDesc.ColorMap->Colors[imagen.RasterBits[y * imagen.ImageDesc.Width + x]];
    return QColor(c.Red, c.Green, c.Blue);
}

TEST_F(AnimacionGifTest, CadaCasillaConSuDuracionA960DeAnchoYEnBucle)
{
    const GuionPtr base = Guion::nuevo(QStringLiteral("¿Qué pasa?"))->conDistribucion(1, 3);
    GuionPtr guion = base->conPanel(0, base->paneles[0]->copia({.duracion = 0.5}));
    // Starts from the storyboard just returned, not from base, or the 0.5 seconds of panel 0 would
    // be lost.
    guion = guion->conPanel(2, guion->paneles[2]->copia({.duracion = 7.5}));
    // A board's cells may differ by a pixel; the frames may not.
    areas[1]->resize(241, 181);
    const QString ruta = tmp.archivo(QStringLiteral("guion.gif"));
    dialogo.respuesta = ruta;
    auto avance = std::make_shared<std::atomic<int>>(-1);
    EXPECT_EQ(
        esperarValor(Exportador::guardarGif(guion, {{0, areas[0]}, {1, areas[1]}, {2, areas[2]}}, &dialogo, avance)),
        ruta);
    ASSERT_EQ(dialogo.preguntas.size(), 1u);
    EXPECT_EQ(dialogo.preguntas[0].nombre, QStringLiteral("Qué-pasa.gif"));
    EXPECT_EQ(dialogo.preguntas[0].tipo.etiqueta, QStringLiteral("Animación GIF"));
    EXPECT_EQ(dialogo.preguntas[0].tipo.extension, QStringLiteral("gif"));
    EXPECT_EQ(avance->load(), 3);
    EXPECT_EQ(archivos(), QStringList{QStringLiteral("guion.gif")});

    const auto gif = leerGif(ruta);
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->ImageCount, 3);
    EXPECT_EQ(gif->SWidth, 960);
    // By its own proportions the 241 x 181 area would be 181 * 960 / 241 = 720.996 high, 721 when
    // rounded; all frames must have 720.
    EXPECT_EQ(gif->SHeight, 720);
    EXPECT_TRUE(enBucle(*gif));
    const int centesimas[] = {50, 200, 750};
    for (int i = 0; i < 3; ++i) {
        GraphicsControlBlock control{};
        ASSERT_EQ(DGifSavedExtensionToGCB(gif.get(), i, &control), GIF_OK);
        EXPECT_EQ(control.DelayTime, centesimas[i]) << i;
        EXPECT_EQ(gif->SavedImages[i].ImageDesc.Width, 960) << i;
        EXPECT_EQ(gif->SavedImages[i].ImageDesc.Height, 720) << i;
        EXPECT_EQ(colorEn(*gif, i, 480, 360), kColores[i]) << i;
    }
}

TEST_F(AnimacionGifTest, CancelarOCarpetaQueNoExisteNoDejanNada)
{
    const GuionPtr guion = Guion::nuevo()->conDistribucion(1, 1);
    dialogo.respuesta.reset();
    EXPECT_EQ(esperarValor(Exportador::guardarGif(guion, {{0, areas[0]}}, &dialogo)), std::nullopt);
    dialogo.respuesta = tmp.archivo(QStringLiteral("no-existe/guion.gif"));
    const std::string error = errorDe(Exportador::guardarGif(guion, {{0, areas[0]}}, &dialogo));
    EXPECT_EQ(QString::fromStdString(error),
              QDir::toNativeSeparators(*dialogo.respuesta) + QStringLiteral(": la carpeta no existe."));
    EXPECT_TRUE(archivos().isEmpty());

    // The key is taken while the area lives. After the delete, areas[0] dangles and must not be
    // used again, while the key counts as a panel not drawn.
    const Exportador::Clave borrada = areas[0];
    delete areas[0];
    EXPECT_EQ(errorDe(Exportador::guardarGif(guion, {{0, borrada}}, &dialogo)),
              "Bad state: El panel todavía no está dibujado en pantalla.");
    EXPECT_EQ(dialogo.preguntas.size(), 2u) << "a panel not drawn fails before the dialog";
}

// A sky: a long gradient of close blues, more shades than a palette holds,
// under a flat ground of one colour.
QImage cielo()
{
    QImage imagen(600, 400, QImage::Format_RGB32);
    // Red alone takes 120 values down the sky, and x % 3 gives each of them three greens, so there
    // are at least 360 colours for 256 entries.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 600; ++x)
            imagen.setPixel(x, y, qRgb(90 + y * 120 / 300, 140 + y * 90 / 300 + x % 3, 220 + y * 30 / 300));
    QPainter(&imagen).fillRect(0, 300, 600, 100, QColor(0x5B, 0x8C, 0x3A));
    return imagen;
}

TEST(PaletaGifTest, UnCieloSinBandasYLoPlanoSinRuido)
{
    const QImage original = cielo();
    const ImagenIndexada indexada = indexar(original);
    ASSERT_LE(indexada.paleta.size(), 256u);
    // Averaged over a strip of rows, the dithered sky keeps the gradient's
    // own tone: bands would put whole strips a step of the palette away. (A
    // single row may not: the diffusion hands part of its error to the next.)
    constexpr int kFranja = 4;
    double peor = 0;
    for (int desde = 0; desde < 300; desde += kFranja) {
        double diferencia = 0;
        for (int y = desde; y < desde + kFranja; ++y) {
            for (int x = 0; x < 600; ++x) {
                const QRgb puesto = indexada.paleta[indexada.indices[std::size_t(y * 600 + x)]];
                const QRgb era = original.pixel(x, y);
                // The differences keep their sign so that opposite errors of neighbouring pixels
                // cancel; taking absolute values here would count the dithering itself as a fault.
                diferencia +=
                    (qRed(puesto) - qRed(era)) + (qGreen(puesto) - qGreen(era)) + (qBlue(puesto) - qBlue(era));
            }
        }
        peor = std::max(peor, std::abs(diferencia / (600 * kFranja)));
    }
    EXPECT_LT(peor, 1.5);
    for (int y = 301; y < 400; y += 7)
        for (int x = 0; x < 600; x += 13)
            ASSERT_EQ(indexada.paleta[indexada.indices[std::size_t(y * 600 + x)]], qRgb(0x5B, 0x8C, 0x3A)) << x << y;
}

TEST(PaletaGifTest, PocosColoresSeQuedanTalCual)
{
    QImage imagen(64, 64, QImage::Format_RGB32);
    // Blocks of 4 x 4 pixels in 16 reds by 16 greens make exactly 256 colours, a full palette with
    // no entry to spare: pixel (5, 9) is (16, 32, 128).
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            imagen.setPixel(x, y, qRgb((x / 4) * 16, (y / 4) * 16, 128));
    const ImagenIndexada indexada = indexar(imagen);
    EXPECT_EQ(indexada.paleta.size(), 256u);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(indexada.paleta[indexada.indices[std::size_t(y * 64 + x)]], imagen.pixel(x, y)) << x << y;
}

} // namespace
