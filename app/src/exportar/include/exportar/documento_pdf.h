#pragma once

#include "dominio/guion.h"
#include "estado/descripcion_capa.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QRectF>

#include <map>

struct EstructuraPdf;

// The storyboard as a PDF document: four panels a page with their notes,
// under a header with the title and the page number. Text stays text, in the
// program's sans-serif typeface, embedded.
class DocumentoPdf
{
    Q_DECLARE_TR_FUNCTIONS(DocumentoPdf)

public:
    static inline const QString kAutor = QStringLiteral("Zorbalín");
    static constexpr double kLetraTitulo = 15;
    static constexpr double kLetraPagina = 9;
    static constexpr double kLetraNota = 8.5;
    static constexpr int kLineasNota = 2;
    static constexpr double kGrosorMarco = 0.7;
    static inline const QColor kGrisPagina = QColor(97, 97, 97);
    static inline const QColor kGrisMarco = QColor(158, 158, 158);

    // The least resolution of a picture on the page, in pixels per inch: print quality.
    static constexpr double kPixelesPorPulgada = 200;

    // The document's bytes, tagged for screen readers with each panel
    // described from arte; imagenes holds each panel's picture by index.
    // Throws when a panel has no picture.
    static QByteArray dibujar(const Guion &guion, const std::map<int, QImage> &imagenes, const ArteConocido &arte);
    // The same pages as the writer draws them, without the tags: what the
    // tagged document must look and read like.
    static QByteArray sinEtiquetas(const Guion &guion, const std::map<int, QImage> &imagenes);
    // Where the pictures of the given logical sizes (by panel index) go on
    // their pages, in points, as dibujar puts them.
    static std::map<int, QRectF> lugares(const Guion &guion, const std::map<int, QSizeF> &tamanos);

private:
    static QByteArray pintar(const Guion &guion, const std::map<int, QImage> &imagenes, const ArteConocido &arte,
                             EstructuraPdf &estructura);
};
