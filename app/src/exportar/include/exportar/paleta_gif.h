#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>
#include <vector>

// An image reduced to at most 256 colours, as a GIF frame holds it.
struct ImagenIndexada
{
    int ancho = 0;
    int alto = 0;
    std::vector<QRgb> paleta;
    // One palette index per pixel, row after row.
    std::vector<std::uint8_t> indices;
};

// Picks the frame's own palette by median cut and spreads each pixel's error
// onto its neighbours (Floyd–Steinberg, serpentine): a sky's long gradient
// keeps its smoothness instead of breaking into bands, while the large flat
// areas of the art, each its own entry, stay flat. Alpha is ignored: frames
// are opaque.
ImagenIndexada indexar(const QImage &imagen, int colores = 256);
