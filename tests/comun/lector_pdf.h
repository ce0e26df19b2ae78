#pragma once

// Exported PDFs are read back with poppler-cpp, which exists for Linux only:
// where it is missing (the Windows build), tests that read a PDF skip that
// step and say why.
#define ZORBALIN_SIN_LECTOR_PDF "poppler-cpp is not built for Windows; the PDF is read back in the Linux build"

#if __has_include(<poppler-document.h>)
#define ZORBALIN_LECTOR_PDF 1

#include <poppler-document.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <QImage>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// A written PDF file read back with poppler, in points from the top left.
class LectorPdf
{
public:
    struct Palabra
    {
        QString texto;
        QRectF caja;
    };

    explicit LectorPdf(const QString &ruta)
        : documento_(poppler::document::load_from_file(ruta.toStdString()))
    {
    }

    bool valido() const { return documento_ && !documento_->is_locked(); }
    int paginas() const { return documento_->pages(); }

    QSizeF tamano(int pagina) const
    {
        const poppler::rectf caja = hoja(pagina)->page_rect(poppler::media_box);
        return {caja.width(), caja.height()};
    }

    QString info(const std::string &clave) const { return texto(documento_->info_key(clave)); }
    time_t fecha(const std::string &clave) const { return documento_->info_date_t(clave); }

    // The page's words in reading order.
    std::vector<Palabra> palabras(int pagina) const
    {
        std::vector<Palabra> resultado;
        for (const poppler::text_box &caja : hoja(pagina)->text_list()) {
            const poppler::rectf r = caja.bbox();
            resultado.push_back({texto(caja.text()), QRectF(r.x(), r.y(), r.width(), r.height())});
        }
        return resultado;
    }

    // The words of a page whose tops lie between two heights, line by line
    // and left to right, joined by single spaces.
    QString frase(int pagina, double desde, double hasta) const
    {
        std::vector<Palabra> elegidas;
        for (const Palabra &p : palabras(pagina))
            if (p.caja.top() >= desde && p.caja.top() < hasta)
                elegidas.push_back(p);
        std::stable_sort(elegidas.begin(), elegidas.end(), [](const Palabra &a, const Palabra &b) {
            if (std::abs(a.caja.center().y() - b.caja.center().y()) > a.caja.height() / 2)
                return a.caja.center().y() < b.caja.center().y();
            return a.caja.left() < b.caja.left();
        });
        QStringList todas;
        for (const Palabra &p : elegidas)
            todas << p.texto;
        return todas.join(QLatin1Char(' '));
    }

    std::vector<poppler::font_info> letras() const { return documento_->fonts(); }

    // The page drawn with `escala` pixels per point, without smoothing.
    QImage dibujo(int pagina, double escala) const
    {
        poppler::page_renderer pintor;
        pintor.set_render_hint(poppler::page_renderer::antialiasing, false);
        const poppler::image imagen = pintor.render_page(hoja(pagina).get(), 72 * escala, 72 * escala);
        return QImage(reinterpret_cast<const uchar *>(imagen.const_data()), imagen.width(), imagen.height(),
                      imagen.bytes_per_row(), QImage::Format_ARGB32)
            .copy();
    }

private:
    static QString texto(const poppler::ustring &u)
    {
        const poppler::byte_array utf8 = u.to_utf8();
        return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }

    std::unique_ptr<poppler::page> hoja(int pagina) const
    {
        return std::unique_ptr<poppler::page>(documento_->create_page(pagina));
    }

    std::unique_ptr<poppler::document> documento_;
};

#endif
