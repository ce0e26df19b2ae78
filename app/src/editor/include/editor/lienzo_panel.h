#pragma once

#include "dominio/panel.h"
#include "editor/teclado_lienzo.h"

#include <QColor>
#include <QCoroTask>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QStringList>

#include <optional>

class CapaItem;
class EstadoEditor;
struct ColocacionActivo;
class RenderizadorSvg;

// The canvas of one panel: draws it at the size the board gives and turns
// pointer gestures, keys and dropped art into editor-state operations. After a
// notification it redraws only when what it shows changed: its panel value
// (compared by pointer), its selection, the layer in editing or the aids.
class LienzoPanel : public QGraphicsView
{
    Q_OBJECT

public:
    static inline const QColor kColorSeleccion = QColor::fromRgba(0xFFFFB020);
    static constexpr double kGrosorMarco = 2;
    static constexpr double kOpacidadResalte = 0.14;
    static constexpr double kMargenSoltar = 0.02;
    // The focus is the frame drawn thicker: one mark, never a second ring.
    static constexpr double kGrosorFoco = 4;
    // The surface of a panel without a scene: light in either theme, as the
    // paper the art was drawn for, so dark outlines and dashed edges show.
    static QColor colorPapel();
    // The frame of a panel that has the focus without being selected; it is
    // drawn on the panel, so it is chosen against the paper, not the theme.
    static QColor colorFoco();

    LienzoPanel(EstadoEditor &editor, RenderizadorSvg &svg, int indice, bool mostrarAyudas, QWidget *parent = nullptr);

    int indice() const { return indice_; }
    void setMostrarAyudas(bool mostrar);
    bool mostrarAyudas() const { return mostrarAyudas_; }
    // The item of a layer by id, for the board's own tests and tools.
    CapaItem *capaItem(const QString &id) const;
    EstadoEditor &editor() const { return editor_; }
    // The drawn layers' ids, bottom first.
    QStringList idsApilados() const;
    // A panel's layers in the order they are drawn: by z, ties in list order.
    static std::vector<CapaPtr> capasApiladas(const ::Panel &panel);

signals:
    // The keys moved the panel selection to another cell.
    void irACasilla(int indice);

protected:
    bool event(QEvent *evento) override;
    void focusInEvent(QFocusEvent *evento) override;
    void focusOutEvent(QFocusEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dragMoveEvent(QDragMoveEvent *evento) override;
    void dragLeaveEvent(QDragLeaveEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;

private:
    // What the canvas shows, apart from its size.
    struct Vista
    {
        PanelPtr panel;
        bool seleccionado = false;
        std::optional<QString> capaSeleccionada{};
        std::optional<QString> capaEnEdicion{};
        bool ayudas = true;
        bool operator==(const Vista &) const = default;
    };

    void refrescar();
    Vista vistaActual() const;
    void reconstruir(const Vista &vista);
    void setResalte(bool resalte);
    void setNombre();
    // Files from the desktop: imported, then placed at the drop point.
    QCoro::Task<> _soltarArchivos(QStringList archivos, ColocacionActivo donde);

    EstadoEditor &editor_;
    RenderizadorSvg &svg_;
    int indice_;
    bool mostrarAyudas_;
    QGraphicsScene escena_;
    Vista vista_;
    QHash<QString, CapaItem *> capas_;
    bool resalte_ = false;
    bool tapEnFondo_ = false;
    TecladoLienzo teclado_;
    // The number of panels the accessible name was made for.
    std::size_t totalNombrado_ = 0;
};
