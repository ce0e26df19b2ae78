#pragma once

#include <QByteArray>
#include <QImage>

#include <atomic>
#include <vector>

// One picture of an animation and how long it stays.
struct Fotograma
{
    QImage imagen;
    double segundos = 2;
};

// The GIF file of the frames in order, each with its own palette
// (indexar), looping for ever; the canvas is as large as the largest frame.
// hechos, when given, counts the frames written, for a progress display on
// another thread. Throws ErrorEstado when the encoder fails.
QByteArray animacionGif(const std::vector<Fotograma> &fotogramas, std::atomic<int> *hechos = nullptr);
