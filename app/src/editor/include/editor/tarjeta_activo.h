#pragma once

#include <QFont>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>

class QPainter;
class RenderizadorSvg;

// Draws one card of the library grid: the piece's art (with its head, for a
// character) fitted on a rounded tile of the panels' paper, and its name
// below, on as many lines as the model gives it, each cut to the card's width.
// Only the cards on screen are drawn, and the art comes from the SVG service,
// which rasterises each piece once per size; a plain card's tile and art are
// kept in the application's pixmap cache and copied, its name drawn over them.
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

    // Where the art goes in a cell whose name lines are altoNombre high.
    static QRect cajaArte(const QRect &celda, int altoNombre);
    // A piece's art with its head, if it has one, fitted in caja.
    static void dibujarArte(RenderizadorSvg &svg, QPainter &painter, const QRectF &caja, const QString &ruta,
                            const QString &cabeza);

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override { return celda_; }
    void paint(QPainter *painter, const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override;

private:
    // What a card shows of its index.
    struct Pieza
    {
        QString ruta, cabeza;
        QStringList lineas;
    };
    static Pieza piezaDe(const QModelIndex &indice);
    int altoNombre(const Pieza &pieza) const;
    static bool conAnillo(QStyle::State estado);
    const QString &prefijoClave(QSize tamano, qreal razon) const;
    // The tile with its art, above the name lines.
    void dibujarLosa(QPainter &painter, const QRect &celda, const QPalette &paleta, QStyle::State estado,
                     const Pieza &pieza) const;
    void dibujarNombre(QPainter &painter, const QRect &celda, const QPalette &paleta, const QStringList &lineas) const;

    RenderizadorSvg &svg_;
    QSize celda_;
    QFont letra_;
    struct Prefijo
    {
        QString texto;
        QSize tamano;
        qreal razon = 0;
        quint64 sello = 0;
    };
    mutable Prefijo prefijo_;
    QPersistentModelIndex arrastrada_;
};
