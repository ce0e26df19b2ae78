#pragma once

#include <QListView>

class QDrag;
class RenderizadorSvg;
class TarjetaActivo;

// The scrolling grid of the library: three cards a row, 8 px apart, each cell
// 0.82 as wide as it is high. A click or Enter chooses a card; pressing and
// moving drags its piece, shown at 96 x 96 px centred on the pointer, while
// the card itself fades.
class RejillaActivos : public QListView
{
    Q_OBJECT
public:
    static constexpr int kColumnas = 3;
    static constexpr int kHueco = 8;
    static constexpr double kRazon = 0.82;
    static constexpr int kLadoArrastre = 96;
    static constexpr double kOpacidadArrastre = 0.9;

    explicit RejillaActivos(RenderizadorSvg &svg, QWidget *parent = nullptr);

    QSize celda() const { return celda_; }
    // What a drag of the piece at that path (with that head, if any) shows.
    QPixmap imagenArrastre(const QString &ruta, const QString &cabeza) const;
    // The drag of the piece at that index, ready to run; null for no piece.
    QDrag *nuevoArrastre(const QModelIndex &indice);

signals:
    void elegida(const QModelIndex &indice);

protected:
    void resizeEvent(QResizeEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void startDrag(Qt::DropActions acciones) override;

private:
    void medir();

    RenderizadorSvg &svg_;
    TarjetaActivo *tarjeta_;
    QSize celda_;
};
