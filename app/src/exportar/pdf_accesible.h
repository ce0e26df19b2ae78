#pragma once

#include <QByteArray>
#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// What a storyboard's document shows, page by page in drawing order, so that
// a screen reader can be told: the title, each panel's picture with its
// description, each note.
struct EstructuraPdf
{
    struct Casilla
    {
        QString descripcion;
        // The picture, in points from the page's top left corner.
        QRectF lugar;
    };

    QString titulo;
    std::vector<std::vector<Casilla>> paginas;
    // The type sizes as the pages' content states them: they tell the title,
    // the page number and the notes apart.
    double letraTitulo = 0;
    double letraPagina = 0;
    double letraNota = 0;
    // Every text drawn with its font: where the characters of glyphs that a
    // font's Unicode map lost are found again.
    std::vector<std::pair<QString, QFont>> textos;
    // The Author entry of the information, when the writer could not set it.
    std::optional<QString> autor;
};

// The document as the writer drew it, made a tagged PDF in Spanish: its
// structure tree, every glyph mapped to its text, the title as the window's.
// The pages' drawing is left as it is.
class PdfAccesible
{
public:
    static QByteArray etiquetar(const QByteArray &pdf, const EstructuraPdf &estructura);
};
