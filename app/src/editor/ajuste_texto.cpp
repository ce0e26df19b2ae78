#include "editor/ajuste_texto.h"

#include "texto_capa.h"

#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace AjusteTexto {

namespace {

const QString kPuntos = QStringLiteral("…");

// Letters are set in whole pixels, so the search is over whole sizes.
class Medidor
{
public:
    Medidor(QTextDocument &documento, double ancho, double limite)
        : documento_(documento)
        , ancho_(ancho)
        , limite_(limite)
    {
    }

    bool cabe(int tam)
    {
        if (tam != formateado_) {
            TextoCapa::formatear(documento_, tam, ancho_);
            formateado_ = tam;
        }
        return documento_.size().height() <= limite_;
    }
    bool cabeTexto(const QString &texto, int tam)
    {
        documento_.setPlainText(texto);
        formateado_ = 0;
        return cabe(tam);
    }
    double alto() const { return documento_.size().height(); }

private:
    QTextDocument &documento_;
    double ancho_;
    double limite_;
    int formateado_ = 0;
};

// The longest beginning of the text that fits with "…" after it.
QString recortar(Medidor &medidor, const QString &texto, int tam)
{
    qsizetype dentro = 0;
    qsizetype fuera = texto.size();
    while (fuera - dentro > 1) {
        const qsizetype medio = (dentro + fuera) / 2;
        (medidor.cabeTexto(texto.left(medio).trimmed() + kPuntos, tam) ? dentro : fuera) = medio;
    }
    // Never between the halves of a character.
    if (dentro > 0 && texto.at(dentro - 1).isHighSurrogate())
        --dentro;
    const QString cortado = texto.left(dentro).trimmed() + kPuntos;
    medidor.cabeTexto(cortado, tam);
    return cortado;
}

} // namespace

Resultado ajustar(QTextDocument &medida, const Peticion &p, std::optional<double> pista)
{
    const QRectF caja(QPointF(0, 0), p.caja);
    const double ancho = TextoCapa::areaTexto(caja).width();
    // The share of a box's height that holds its text.
    const double fraccion = TextoCapa::areaTexto(QRectF(0, 0, 1, 1)).height();
    const double altoMaximo = std::max(p.altoMaximo, p.caja.height());
    Medidor medidor(medida, ancho, altoMaximo * fraccion);
    Resultado r{.tamLetra = p.tamLetra, .altoCaja = p.caja.height(), .texto = p.texto};
    medida.setPlainText(p.texto);
    const int elegido = std::max(1, int(std::lround(p.tamLetra)));
    if (p.texto.isEmpty() || medidor.cabe(elegido)) {
        r.altoCaja = std::max(p.caja.height(), medidor.alto() / fraccion);
        return r;
    }
    const int menor = std::max(1, int(std::ceil(kMenorLetra * p.tamLetra - 1e-9)));
    if (menor >= elegido || !medidor.cabe(menor)) {
        r.tamLetra = menor;
        r.texto = recortar(medidor, p.texto, menor);
        r.recortado = true;
        r.altoCaja = altoMaximo;
        return r;
    }
    // The largest whole size that fits: where the last search ended is
    // almost always right or next to it while a text grows letter by letter.
    int cabe = menor;
    int noCabe = elegido;
    if (pista && noCabe - cabe > 1) {
        const int desde = std::clamp(int(std::lround(*pista)), cabe + 1, noCabe - 1);
        (medidor.cabe(desde) ? cabe : noCabe) = desde;
        if (cabe == desde && desde + 1 < noCabe)
            (medidor.cabe(desde + 1) ? cabe : noCabe) = desde + 1;
    }
    while (noCabe - cabe > 1) {
        const int medio = (cabe + noCabe) / 2;
        (medidor.cabe(medio) ? cabe : noCabe) = medio;
    }
    medidor.cabe(cabe);
    r.tamLetra = cabe;
    r.altoCaja = std::max(p.caja.height(), medidor.alto() / fraccion);
    return r;
}

QRectF cajaCrecida(const QRectF &caja, double altoCaja, double centroY, double altoPanel)
{
    if (altoCaja <= caja.height())
        return caja;
    const double arribaPropia = centroY + caja.top();
    const double abajoPropia = centroY + caja.bottom();
    // The grown part stays on the panel unless the box itself already leaves it.
    const double tope = std::min(0.0, arribaPropia);
    const double fondo = std::max(altoPanel, abajoPropia);
    const double arriba = std::clamp(centroY - altoCaja / 2, tope, std::max(tope, fondo - altoCaja));
    return {caja.left(), arriba - centroY, caja.width(), altoCaja};
}

} // namespace AjusteTexto
