#pragma once

#include "datos/resumen_proyecto.h"
#include "tema/tema.h"

#include <QWidget>

class MiniTablero;
class QMenu;
class QToolButton;

// One stored storyboard in the home grid: its miniature, title, cell count and
// last change. The grid reuses cards while scrolling, so everything shown
// comes from setResumen.
class TarjetaGuion : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAlto = 208;

    TarjetaGuion(const Tema &tema, QWidget *parent = nullptr);

    void setResumen(const ResumenProyecto &resumen);
    const ResumenProyecto &resumen() const { return resumen_; }
    void setTema(const Tema &tema);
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
    bool event(QEvent *evento) override;

private:
    static QString _fecha(const QString &actualizado);
    QString _detalle() const;
    // "Título, 6 casillas · 05/03/2025 · 09:07": what a screen reader says of the card.
    void _nombrar();
    void _mostrarMenu();
    void _elegir(const QString &valor);
    int _altoInferior() const;

    Tema tema_;
    ResumenProyecto resumen_;
    MiniTablero *mini_;
    QToolButton *opciones_;
    QMenu *menu_;
    QPoint inicioPulsacion_;
    bool pulsada_ = false;
};
