#pragma once

#include "dominio/capa.h"
#include "editor/ajuste_texto.h"
#include "editor/forma_bocadillo.h"

#include <QGraphicsItem>
#include <QPointer>
#include <QSizeF>

#include <memory>

class ContornoSeleccion;
class EditorTexto;
class EstadoEditor;
class MangoEsquina;
class RenderizadorSvg;
struct TextoAjustado;

// One layer drawn on a panel canvas. The item sits at the layer's centre and
// carries its mirror and rotation, so drawing, the handle, the in-place editor
// and hit testing all work in the layer's own box.
class CapaItem : public QGraphicsItem
{
public:
    // Everything the item is drawn from; an equal value means nothing to redo.
    struct Vista
    {
        CapaPtr capa;
        QSizeF panel;
        bool seleccionada = false;
        bool editando = false;
        // Where the tail's tip is, fractions of the panel; none for the art's own tail.
        std::optional<QPointF> punta{};
        bool operator==(const Vista &) const = default;
    };

    CapaItem(EstadoEditor &editor, RenderizadorSvg &svg, int indicePanel, QGraphicsItem *parent = nullptr);
    ~CapaItem() override;

    // Returns whether an in-place editor left the screen with this change.
    bool actualizar(const Vista &vista);
    const Vista &vista() const { return vista_; }
    EditorTexto *editorTexto() const { return editorTexto_; }
    MangoEsquina *mango() const;
    // The round handle at the tail's tip of a selected balloon.
    MangoEsquina *mangoCola() const;
    // The text as drawn: its size and what of it shows.
    const AjusteTexto::Resultado &ajuste() const;
    ContornoSeleccion *contorno() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *opcion, QWidget *widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *evento) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *evento) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *evento) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *evento) override;

private:
    // The box the layer asks for, and the box drawn: taller when its text needs it.
    QRectF cajaElegida() const;
    QRectF caja() const;
    // The drawn tail, in the layer's coordinates; empty for the art's own.
    QPainterPath cola() const;
    std::optional<QPointF> puntaLocal() const;
    // Where the tail handle goes, in the layer's coordinates.
    QPointF lugarMangoCola() const;
    void moverCola(double dx, double dy);
    double tamLetra() const;
    void colocar();
    // The selection's aids: the box's outline and its corner handle.
    void setAyudas(bool visible);
    bool setEditor(bool visible);
    void escalarDesdeMango(double dx, double dy);

    EstadoEditor &editor_;
    RenderizadorSvg &svg_;
    int indicePanel_;
    Vista vista_;
    // Not children, so that they stay above every layer; the scene may
    // delete them first when it goes.
    QPointer<MangoEsquina> mango_;
    QPointer<ContornoSeleccion> contorno_;
    QPointer<MangoEsquina> mangoCola_;
    // The text is fitted when first asked for, not at every change: a canvas
    // is sized several times while a board is laid out and draws only the last.
    mutable AjusteTexto::Peticion peticion_;
    mutable std::shared_ptr<const TextoAjustado> ajustado_;
    FormaBocadillo forma_;
    EditorTexto *editorTexto_ = nullptr;
    QPointF ultimaEscena_;
    bool arrastrando_ = false;
    // The press that followed a double click must not also count as a tap.
    bool tapAnulado_ = false;
};
