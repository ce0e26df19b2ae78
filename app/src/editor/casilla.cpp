/*
 * Shows one panel of the script as a canvas with a footer strip below it for the panel's note. The
 * constructor and each cambiado signal run refrescarPie, which caches the footer in pie_ and asks
 * for a repaint only when it differs. paintEvent draws from that cache.
 */
#include "editor/casilla.h"

#include "editor/lienzo_panel.h"
#include "estado/estado_editor.h"
#include "tema/fuente.h"

#include <QPainter>

Casilla::Casilla(EstadoEditor &editor, RenderizadorSvg &svg, int indice, bool mostrarAyudas, QWidget *parent)
    : QWidget(parent)
    , editor_(editor)
    , indice_(indice)
    , lienzo_(new LienzoPanel(editor, svg, indice, mostrarAyudas, this))
{
    setFont(fuentePx(this, kLetraPie, QFont::Normal));
    connect(&editor_, &EstadoEditor::cambiado, this, &Casilla::refrescarPie);
    refrescarPie();
}

QRect Casilla::marco() const
{
    return {0, 0, width(), std::max(0, height() - kAltoPie)};
}

void Casilla::resizeEvent(QResizeEvent *)
{
    // The outline takes one pixel on every side; the canvas fills the rest.
    lienzo_->setGeometry(marco().adjusted(1, 1, -1, -1));
}

void Casilla::refrescarPie()
{
    const auto &paneles = editor_.guion()->paneles;
    // The cast turns a negative index into a huge one, so this test rejects both ends; the last
    // footer then stays.
    if (std::size_t(indice_) >= paneles.size())
        return;
    const QString &nota = paneles[std::size_t(indice_)]->nota;
    // Index 0 with the note "Lluvia" gives "1. Lluvia". The note is substituted last, so a "%1"
    // inside it stays as typed.
    const QString pie = nota.isEmpty() ? QString() : QStringLiteral("%1. %2").arg(indice_ + 1).arg(nota);
    if (pie == pie_)
        return;
    pie_ = pie;
    lienzo_->setAccessibleDescription(nota);
    update(0, height() - kAltoPie, width(), kAltoPie);
}

void Casilla::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Midlight));
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, hence the
    // -1.
    p.drawRect(marco().adjusted(0, 0, -1, -1));
    if (pie_.isEmpty())
        return;
    p.setPen(palette().color(QPalette::WindowText));
    const QRect linea(0, height() - kAltoPie + kSeparacionPie, width(), kAltoPie - kSeparacionPie);
    const QString texto = fontMetrics().elidedText(pie_, Qt::ElideRight, linea.width());
    p.drawText(linea, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texto);
}
