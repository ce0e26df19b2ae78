#pragma once

#include <QGraphicsTextItem>
#include <QPointer>
#include <QRectF>

class EstadoEditor;

// The in-place editor of a layer's text. It owns its text from the moment it
// appears: later changes of the layer's text made elsewhere are not pushed
// into it, so the caret never jumps while the user types.
class EditorTexto : public QGraphicsTextItem
{
    Q_OBJECT

public:
    EditorTexto(QString id, const QString &texto, EstadoEditor &editor, QGraphicsItem *parent);

    // Letter size, colour and the layer's text area (in the layer's coordinates).
    void ajustar(double tamLetra, QColor color, const QRectF &area);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *opcion, QWidget *widget) override;

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void centrar();
    // Cuts the text at a layer's bound and says so.
    void acotar();

    QString id_;
    QPointer<EstadoEditor> editor_;
    QRectF area_;
    double tamLetra_ = 0;
    bool formateando_ = false;
};
