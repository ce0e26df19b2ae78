/*
 * Encodes a list of frames as a GIF in memory through giflib. animacionGif opens an encoder that
 * appends to its own byte array, then writes in the order the format asks for: screen description,
 * loop block, and for each frame its timing, its palette and its rows. A write that giflib refuses
 * becomes an ErrorEstado, and the encoder is closed while the error leaves.
 */
#include "exportar/animacion_gif.h"

#include "error_estado.h"
#include "exportar/paleta_gif.h"

#include <QCoreApplication>

#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// giflib's output hook: UserData is the byte array given to EGifOpen, and returning the full
// length reports the write as complete.
int escribir(GifFileType *gif, const GifByteType *bytes, int largo)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), largo);
    return largo;
}

[[noreturn]] void fallar()
{
    throw ErrorEstado(QCoreApplication::translate("animacionGif", "No se pudo crear la animación."));
}

void comprobar(int resultado)
{
    if (resultado != GIF_OK)
        fallar();
}

struct Cerrar
{
    // Reached only when an error unwinds, since a normal end releases the pointer and checks the
    // close itself.
    void operator()(GifFileType *gif) const { EGifCloseFile(gif, nullptr); }
};
using Gif = std::unique_ptr<GifFileType, Cerrar>;

struct LiberarMapa
{
    void operator()(ColorMapObject *mapa) const { GifFreeMapObject(mapa); }
};

// The Netscape block that makes viewers start again after the last frame.
void enBucle(GifFileType *gif)
{
    static const GifByteType aplicacion[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType siempre[] = {1, 0, 0};
    comprobar(EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE));
    comprobar(EGifPutExtensionBlock(gif, sizeof aplicacion, aplicacion));
    comprobar(EGifPutExtensionBlock(gif, sizeof siempre, siempre));
    comprobar(EGifPutExtensionTrailer(gif));
}

void ponerFotograma(GifFileType *gif, const Fotograma &fotograma)
{
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    // GIF delays count hundredths of a second: 1.5 s becomes 150.
    control.DelayTime = int(std::lround(fotograma.segundos * 100));
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t largo = EGifGCBToExtension(&control, extension);
    comprobar(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(largo), extension));

    ImagenIndexada indexada = indexar(fotograma.imagen);
    std::unique_ptr<ColorMapObject, LiberarMapa> mapa(GifMakeMapObject(256, nullptr));
    if (!mapa)
        fallar();
    // Entries past the frame's own palette stay black; the loop below relies on indexar giving at
    // most 256 colours.
    std::fill_n(mapa->Colors, 256, GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < indexada.paleta.size(); ++i) {
        const QRgb c = indexada.paleta[i];
        mapa->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    comprobar(EGifPutImageDesc(gif, 0, 0, indexada.ancho, indexada.alto, false, mapa.get()));
    // The indices are packed without padding: at a width of 320, row 2 starts at 640.
    for (int y = 0; y < indexada.alto; ++y)
        comprobar(
            EGifPutLine(gif, indexada.indices.data() + std::size_t(y) * std::size_t(indexada.ancho), indexada.ancho));
}

} // namespace

QByteArray animacionGif(const std::vector<Fotograma> &fotogramas, std::atomic<int> *hechos)
{
    // Declared before the encoder so that it outlives it: closing after an error still appends
    // here.
    QByteArray bytes;
    int error = 0;
    Gif gif(EGifOpen(&bytes, escribir, &error));
    if (!gif)
        fallar();
    EGifSetGifVersion(gif.get(), true);
    // The screen takes the largest width and the largest height: 300×200 and 200×250 give 300×250.
    int ancho = 1;
    int alto = 1;
    for (const Fotograma &f : fotogramas) {
        ancho = std::max(ancho, f.imagen.width());
        alto = std::max(alto, f.imagen.height());
    }
    comprobar(EGifPutScreenDesc(gif.get(), ancho, alto, 8, 0, nullptr));
    enBucle(gif.get());
    for (const Fotograma &fotograma : fotogramas) {
        ponerFotograma(gif.get(), fotograma);
        if (hechos)
            ++*hechos;
    }
    // Closing writes the trailer; a failure there leaves a file cut short.
    if (EGifCloseFile(gif.release(), &error) != GIF_OK)
        fallar();
    return bytes;
}
