#pragma once

#include "datos/resumen_proyecto.h"
#include "tema/tema.h"

#include <QFont>
#include <QFontMetrics>
#include <QPixmap>
#include <QWidget>

class MiniTablero;
class QMenu;
class RenderizadorSvg;
class QToolButton;

// One stored storyboard in the home grid: its miniature, title, cell count and
// last change. The grid reuses cards while scrolling, so everything shown
// comes from setResumen.
class TarjetaGuion : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAlto = 208;

    explicit TarjetaGuion(RenderizadorSvg &svg, QWidget *parent = nullptr);

    void setResumen(const ResumenProyecto &resumen);
    const ResumenProyecto &resumen() const { return resumen_; }
    QToolButton *botonOpciones() const { return opciones_; }

signals:
    void alAbrir();
    void alRenombrar();
    void alDuplicar();
    void alBorrar();

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    bool event(QEvent *evento) override;

private:
    // Measured once per font rather than on every paint of every card.
    struct Letras
    {
        QFont titulo;
        QFont detalle;
        QFontMetrics mTitulo;
        QFontMetrics mDetalle;
    };
    Letras letras() const;
    static QString _fecha(const QString &actualizado);
    QString detalle() const;
    // "Título, 6 casillas · 05/03/2025 · 09:07": what a screen reader says of the card.
    void nombrar();
    void mostrarMenu();
    void elegir(const QString &valor);
    int altoInferior() const;
    QPixmap marco() const;
    void setIconoOpciones();

    Tema tema_;
    ResumenProyecto resumen_;
    QString detalle_;
    MiniTablero *mini_;
    QToolButton *opciones_;
    QMenu *menu_;
    Letras letras_;
    QPoint inicioPulsacion_;
    bool pulsada_ = false;
};
