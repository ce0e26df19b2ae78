/*
 * Draws icons as text in an icon font, whose ligatures turn a name into its glyph. cargarIconos
 * registers the font and keeps its family in one string for the whole program; icono reads that
 * string and gives it to an engine that paints on demand. The font therefore has to be loaded
 * before the first icon is asked for, as icons requested earlier are null and stay so.
 */
#include "tema/iconos.h"

#include "tema/pixmap_en_cache.h"

#include <QFontDatabase>
#include <QIconEngine>
#include <QPainter>

namespace {

class MotorGlifo : public QIconEngine
{
public:
    MotorGlifo(QString familia, QString nombre, QColor color, int tamano)
        : familia_(std::move(familia))
        , nombre_(std::move(nombre))
        , color_(color)
        , tamano_(tamano)
    {
    }

    void paint(QPainter *painter, const QRect &caja, QIcon::Mode modo, QIcon::State) override
    {
        QFont letra(familia_);
        // The shorter side sets the size, so a 24x32 box gets a 24 px glyph, centred.
        letra.setPixelSize(qMin(caja.width(), caja.height()));
        letra.setStyleStrategy(QFont::PreferAntialias);
        QColor color = color_;
        if (modo == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.38);
        painter->save();
        painter->setFont(letra);
        painter->setPen(color);
        painter->drawText(caja, Qt::AlignCenter, nombre_);
        painter->restore();
    }

    // Buttons ask for their icon on every paint; the glyph is drawn once per look.
    QPixmap pixmap(const QSize &tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        // The key must name everything that changes the drawing, or one icon would show another's
        // pixmap. The state is left out because paint ignores it.
        const QString clave = QStringLiteral("glifo|%1|%2|%3|%4x%5|%6")
                                  .arg(familia_, nombre_)
                                  .arg(color_.rgba())
                                  .arg(tamano.width())
                                  .arg(tamano.height())
                                  .arg(int(modo));
        return pixmapEnCache(clave, tamano, 1, [&](QPainter &p) {
            p.setRenderHint(QPainter::TextAntialiasing);
            paint(&p, QRect(QPoint(0, 0), tamano), modo, estado);
        });
    }

    QSize actualSize(const QSize &pedido, QIcon::Mode, QIcon::State) override
    {
        // Square and never above the icon's own size: with tamano_ 24, a request for 48x32 gives
        // 24 and one for 16x20 gives 16.
        const int lado = qMin(tamano_, qMin(pedido.width(), pedido.height()));
        return {lado, lado};
    }

    QIconEngine *clone() const override { return new MotorGlifo(*this); }

private:
    QString familia_;
    QString nombre_;
    QColor color_;
    int tamano_;
};

QString &familiaCargada()
{
    static QString familia;
    return familia;
}

} // namespace

bool cargarIconos(const Recursos &recursos)
{
    QString &familia = familiaCargada();
    if (familia.isEmpty()) {
        const std::optional<QString> archivo = recursos.resolver(QStringLiteral("fonts/MaterialIcons-Regular.ttf"));
        // An id of -1 gives an empty list, so a missing file and a font that fails to load end
        // alike: the family stays empty and the next call tries again.
        const QStringList familias =
            QFontDatabase::applicationFontFamilies(archivo ? QFontDatabase::addApplicationFont(*archivo) : -1);
        if (!familias.isEmpty())
            familia = familias.first();
    }
    return !familia.isEmpty();
}

QString familiaIconos()
{
    return familiaCargada();
}

QIcon icono(const QString &nombre, const QColor &color, int tamano)
{
    const QString familia = familiaIconos();
    if (familia.isEmpty() || nombre.isEmpty())
        return {};
    // The QIcon takes ownership of the engine.
    return QIcon(new MotorGlifo(familia, nombre, color, tamano));
}
