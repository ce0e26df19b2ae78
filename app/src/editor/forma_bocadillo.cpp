/*
 * Models a balloon as a rounded body (a superellipse) with a tail that can point anywhere. de
 * looks an asset path up in a table of measures taken on the art sheet and keeps them as fractions
 * of that sheet, which the other methods scale to the box they are given. salida finds where the
 * line from the centre to the tail's point leaves the body, cola builds the tail's path from
 * there, and dibujarCola paints it outside the body.
 */
#include "editor/forma_bocadillo.h"

#include <QFileInfo>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// The art is drawn on a 400 × 300 sheet with a 5-unit ink line.
constexpr double kAnchoArte = 400;
constexpr double kAltoArte = 300;
constexpr double kGrosorArte = 5;
// Half the width of a tail where it meets the body, in art units.
constexpr double kMedioPie = 26;

struct Modelo
{
    const char *nombre;
    bool sinColaPropia; // a tail-less body exists among the art
    // Centre, half-axes and exponent of the body |x/rx|^n + |y/ry|^n = 1. With n = 2 it is an
    // ellipse; a larger n squares it off, and 40 is close to a rectangle.
    double cx, cy, rx, ry, n; // art units
    std::optional<QPointF> punta; // art units
    FormaBocadillo::Estilo estilo;
    bool discontinua;
    QColor relleno;
    QColor tinta;
};

const QColor kBlanco(0xff, 0xff, 0xff);
const QColor kTinta(0x2e, 0x27, 0x40);

// The numbers the art pack's balloons are drawn from.
const std::array<Modelo, 11> kModelos{{
    {"redondo", true, 200, 150, 194, 124, 3.2, QPointF(58, 296), FormaBocadillo::Estilo::cuna, false, kBlanco, kTinta},
    {"dialogo-derecha", true, 200, 150, 194, 124, 3.2, QPointF(342, 296), FormaBocadillo::Estilo::cuna, false, kBlanco,
     kTinta},
    {"susurro", true, 200, 150, 194, 124, 3.2, QPointF(58, 296), FormaBocadillo::Estilo::cuna, true, kBlanco, kTinta},
    {"pensamiento", true, 200, 150, 176, 116, 4, QPointF(12, 294), FormaBocadillo::Estilo::burbujas, false, kBlanco,
     kTinta},
    {"pensamiento-susurrado", true, 200, 150, 176, 116, 4, QPointF(12, 294), FormaBocadillo::Estilo::burbujas, true,
     kBlanco, kTinta},
    {"grito", true, 200, 150, 176, 118, 4, QPointF(30, 292), FormaBocadillo::Estilo::pico, false, kBlanco, kTinta},
    {"telefono", true, 200, 146, 186, 118, 4, QPointF(40, 298), FormaBocadillo::Estilo::pico, false, kBlanco, kTinta},
    {"cartela", false, 200, 150, 176, 120, 40, std::nullopt, FormaBocadillo::Estilo::cuna, false, kBlanco, kTinta},
    {"cartela-amarilla", false, 200, 150, 176, 120, 40, std::nullopt, FormaBocadillo::Estilo::cuna, false,
     QColor(0xfb, 0xe3, 0x8a), kTinta},
    {"pergamino", false, 200, 150, 160, 106, 40, std::nullopt, FormaBocadillo::Estilo::cuna, false,
     QColor(0xf6, 0xe6, 0xbf), QColor(0x8a, 0x6a, 0x3a)},
    {"pum", false, 200, 150, 150, 104, 2.4, std::nullopt, FormaBocadillo::Estilo::pico, false, QColor(0xf7, 0xd1, 0x54),
     kTinta},
}};

} // namespace

// Any path that is not in the table comes back with rutaSinCola_ set to that same path and no
// other field touched.
FormaBocadillo FormaBocadillo::de(const QString &ruta)
{
    FormaBocadillo forma;
    forma.rutaSinCola_ = ruta;
    const QFileInfo archivo(ruta);
    // The folder must match exactly, so a path already inside sin-cola is not looked up again.
    if (archivo.path() != QLatin1String("assets/globos"))
        return forma;
    const QString nombre = archivo.completeBaseName();
    const auto it = std::ranges::find_if(kModelos, [&](const Modelo &m) { return nombre == QLatin1String(m.nombre); });
    if (it == kModelos.end())
        return forma;
    // For example, assets/globos/redondo.svg gives assets/globos/sin-cola/redondo.svg; models
    // without such a body keep the path they came with.
    if (it->sinColaPropia)
        forma.rutaSinCola_ = QStringLiteral("assets/globos/sin-cola/") + nombre + QStringLiteral(".svg");
    // For redondo, rx becomes 194 / 400 = 0.485, so in a box 200 wide the body reaches 97 to each
    // side of its centre.
    forma.cx_ = it->cx / kAnchoArte;
    forma.cy_ = it->cy / kAltoArte;
    forma.rx_ = it->rx / kAnchoArte;
    forma.ry_ = it->ry / kAltoArte;
    forma.n_ = it->n;
    if (it->punta)
        forma.puntaDibujo_ = QPointF(it->punta->x() / kAnchoArte, it->punta->y() / kAltoArte);
    forma.estilo_ = it->estilo;
    forma.discontinua_ = it->discontinua;
    forma.relleno_ = it->relleno;
    forma.tinta_ = it->tinta;
    return forma;
}

std::optional<QPointF> FormaBocadillo::puntaDibujo(const QRectF &caja) const
{
    // Models drawn without a tail have no point to give.
    if (!puntaDibujo_)
        return std::nullopt;
    return QPointF(caja.left() + puntaDibujo_->x() * caja.width(), caja.top() + puntaDibujo_->y() * caja.height());
}

double FormaBocadillo::escala(const QRectF &caja) const
{
    // The geometric mean of the two axes' scales, since a stroke or a bubble needs one size even
    // in a stretched box: 800 × 300 gives √2, and a 5-unit line becomes about 7. The floor of 1
    // keeps the result above zero for an empty box.
    return std::sqrt(std::max(caja.width(), 1.0) / kAnchoArte * std::max(caja.height(), 1.0) / kAltoArte);
}

QPainterPath FormaBocadillo::cuerpo(const QRectF &caja, double encoger) const
{
    // encoger is in the box's units, not the art's. Stopping at zero keeps a small body from
    // turning inside out.
    const double rx = std::max(0.0, rx_ * caja.width() - encoger);
    const double ry = std::max(0.0, ry_ * caja.height() - encoger);
    const QPointF centro(caja.left() + cx_ * caja.width(), caja.top() + cy_ * caja.height());
    constexpr int kPasos = 96;
    QPainterPath camino;
    for (int i = 0; i < kPasos; ++i) {
        const double t = 2 * std::numbers::pi * i / kPasos;
        const double c = std::cos(t), s = std::sin(t);
        // The exponent 2 / n_ turns the circle's cosine and sine into the superellipse's. It is
        // applied to the absolute value and the sign put back afterwards, because pow of a
        // negative base with a fractional exponent is not a number.
        const QPointF p = centro
            + QPointF(rx * std::copysign(std::pow(std::abs(c), 2 / n_), c),
                      ry * std::copysign(std::pow(std::abs(s), 2 / n_), s));
        i == 0 ? camino.moveTo(p) : camino.lineTo(p);
    }
    camino.closeSubpath();
    return camino;
}

// The fraction of the way from the centre to punta at which the outline is crossed: below 1 the
// point lies outside the body, from 1 on it is on the outline or inside.
double FormaBocadillo::salida(const QRectF &caja, QPointF punta) const
{
    const QPointF centro(caja.left() + cx_ * caja.width(), caja.top() + cy_ * caja.height());
    const QPointF d = punta - centro;
    const double rx = std::max(rx_ * caja.width(), 1e-6);
    const double ry = std::max(ry_ * caja.height(), 1e-6);
    // Scaling d by t multiplies this sum by t^n, so the outline, where the sum is 1, is at t =
    // suma^(-1/n). A point two half-axes to the right with n = 4 gives 16 and t = 0.5.
    const double suma = std::pow(std::abs(d.x() / rx), n_) + std::pow(std::abs(d.y() / ry), n_);
    // At the centre itself there is no direction to follow; 2 counts as inside.
    return suma > 0 ? std::pow(suma, -1 / n_) : 2;
}

QPainterPath FormaBocadillo::cola(const QRectF &caja, QPointF punta) const
{
    const double t = salida(caja, punta);
    QPainterPath camino;
    // A point within the body gets an empty path, which dibujarCola takes as nothing to draw. Past
    // this check largo cannot be zero, so the division for the normal holds.
    if (!std::isfinite(t) || t >= 1)
        return camino;
    const QPointF centro(caja.left() + cx_ * caja.width(), caja.top() + cy_ * caja.height());
    const QPointF d = punta - centro;
    const double largo = std::hypot(d.x(), d.y());
    const QPointF normal(-d.y() / largo, d.x() / largo);
    const double s = escala(caja);
    if (estilo_ == Estilo::burbujas) {
        // Ever smaller bubbles from the cloud to the point, as the art's own.
        const QPointF borde = centro + d * t;
        // Measured from the outline, not the centre. The last bubble is centred on punta, so it
        // reaches a little beyond it.
        const QPointF tramo = punta - borde;
        for (const auto &[fraccion, radio] : {std::pair{0.3, 11.0}, {0.68, 8.0}, {1.0, 5.0}})
            camino.addEllipse(borde + tramo * fraccion, radio * s, radio * s);
        return camino;
    }
    // The foot sits inside the body, so that the body's outline between the
    // tail's sides is painted over and the tail grows out of it.
    const QPointF pie = centro + d * (t * 0.8);
    // The cap narrows the foot of a short tail: at scale 1 it takes over when the point is less
    // than 65 from the centre, as 65 × 0.4 = 26.
    const double medio = std::min(kMedioPie * s, largo * 0.4);
    const QPointF a = pie + normal * medio;
    const QPointF b = pie - normal * medio;
    camino.moveTo(a);
    if (estilo_ == Estilo::pico) {
        camino.lineTo(punta);
        camino.lineTo(b);
    } else {
        // A slight bend, as a hand-drawn tail has.
        const QPointF curva = normal * (medio * 0.35);
        camino.quadTo((a + punta) / 2 + curva, punta);
        camino.quadTo((b + punta) / 2 + curva, b);
    }
    camino.closeSubpath();
    return camino;
}

void FormaBocadillo::dibujarCola(QPainter &painter, const QRectF &caja, QPointF punta) const
{
    const QPainterPath camino = cola(caja, punta);
    if (camino.isEmpty())
        return;
    const double grosor = kGrosorArte * escala(caja);
    QPen trazo(tinta_, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Qt counts dashes in pen widths, so 14 and 10 art units become 2.8 and 2 and grow along with
    // the line.
    if (discontinua_)
        trazo.setDashPattern({14 / kGrosorArte, 10 / kGrosorArte});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Bubbles are closed shapes with no foot to hide, so they need no clip.
    if (estilo_ != Estilo::burbujas) {
        // Only outside the body's ink: inside it the tail's sides would show.
        QPainterPath fuera;
        fuera.addRect(camino.boundingRect().adjusted(-grosor, -grosor, grosor, grosor).united(caja));
        // The hole is the body less half the stroke and one unit more. The tail's fill thus covers
        // the body's ink where the two join, while the foot further in stays hidden.
        painter.setClipPath(fuera.subtracted(cuerpo(caja, grosor / 2 + 1)));
    }
    painter.setPen(trazo);
    painter.setBrush(relleno_);
    painter.drawPath(camino);
    painter.restore();
}
