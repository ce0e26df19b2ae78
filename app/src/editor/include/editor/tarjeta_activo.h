#pragma once

#include <QFont>
#include <QPersistentModelIndex>
#include <QStyle>
#include <QStyledItemDelegate>

class RenderizadorSvg;

// Draws one card of the library grid: the piece's art fitted on a lightly
// tinted rounded tile, and its name on one line below. Only the cards on
// screen are drawn, and the art comes from the SVG service, which rasterises
// each piece once per size; a plain card's tile and art are kept in the
// application's pixmap cache and copied, its name drawn over them.
class TarjetaActivo : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kMargenArte = 5;
    static constexpr int kHuecoNombre = 3;
    static constexpr double kLetraNombre = 10.5;
    static constexpr double kOpacidadArrastre = 0.35;

    TarjetaActivo(RenderizadorSvg &svg, QObject *parent = nullptr)
        : QStyledItemDelegate(parent)
        , svg_(svg)
    {
    }

    // Every card has the size of a grid cell.
    void setCelda(QSize celda) { celda_ = celda; }
    // The names' font, made once rather than for every card drawn.
    void setLetra(const QFont &letra)
    {
        letra_ = letra;
        prefijo_.texto.clear();
    }
    // The card being dragged shows only its faded art; an invalid index: none.
    void setArrastrada(const QPersistentModelIndex &indice) { arrastrada_ = indice; }

    // Where the art goes in a cell whose name line is altoNombre high.
    static QRect cajaArte(const QRect &celda, int altoNombre);

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return celda_; }
    void paint(QPainter *painter, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override;

private:
    static bool conAnillo(QStyle::State estado);
    const QString &prefijoClave(QSize tamano, qreal razon, const QPalette &paleta) const;
    void dibujar(QPainter &painter, const QRect &celda, const QPalette &paleta, QStyle::State estado,
                 const QString &ruta, const QString &nombre) const;
    // The tinted tile with its art, and the name line below it.
    void dibujarLosa(QPainter &painter, const QRect &celda, const QPalette &paleta, QStyle::State estado,
                     const QString &ruta) const;
    void dibujarNombre(QPainter &painter, const QRect &celda, const QPalette &paleta, const QString &nombre) const;

    RenderizadorSvg &svg_;
    QSize celda_;
    QFont letra_;
    struct Prefijo
    {
        QString texto;
        QSize tamano;
        qreal razon = 0;
        QRgb tinte = 0;
        quint64 sello = 0;
    };
    mutable Prefijo prefijo_;
    QPersistentModelIndex arrastrada_;
};
