/*
 * Shows the keyboard shortcuts from the table of actions in a dialog, two groups to a row. Opening
 * it again on the same page raises the sheet already there instead of building a second one. The
 * constructor first measures the widest key text over all groups, then hands that width to each
 * group's grid and puts the groups into a scrolling area between the title and the button.
 */
#include "tema/hoja_atajos.h"

#include "tema/area_desplazable.h"
#include "tema/fuente.h"
#include "tema/marco_ventana.h"
#include "tema/tabla_acciones.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kColumnasGrupos = 2;

QFont letraTeclas(const QWidget *widget)
{
    return fuentePx(widget, 13, 600);
}

// One width for the keys of every group, so the actions start on one line
// down each column of the sheet.
int anchoTeclas(const QWidget *widget)
{
    // Must be the font the key labels get in vistaGrupo, or the width would not fit them.
    const QFontMetrics medidas(letraTeclas(widget));
    int ancho = 0;
    for (const TablaAcciones::Grupo &grupo : TablaAcciones::grupos())
        for (const TablaAcciones::Fila &fila : grupo.filas)
            ancho = std::max(ancho, medidas.boundingRect(QRect(), Qt::TextSingleLine, fila.teclas()).width());
    return ancho;
}

QWidget *vistaGrupo(const TablaAcciones::Grupo &grupo, int columnaTeclas, QWidget *padre)
{
    auto *caja = new QWidget(padre);
    auto *rejilla = new QGridLayout(caja);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(16);
    rejilla->setVerticalSpacing(6);
    auto *titulo = new QLabel(grupo.titulo, caja);
    titulo->setFont(fuentePx(titulo, 15, 700));
    rejilla->addWidget(titulo, 0, 0, 1, 2);
    int fila = 1;
    for (const TablaAcciones::Fila &linea : grupo.filas) {
        auto *teclas = new QLabel(linea.teclas(), caja);
        teclas->setFont(letraTeclas(teclas));
        auto *accion = new QLabel(linea.descripcion, caja);
        accion->setWordWrap(true);
        rejilla->addWidget(teclas, fila, 0, Qt::AlignTop);
        rejilla->addWidget(accion, fila, 1, Qt::AlignTop);
        ++fila;
    }
    rejilla->setColumnMinimumWidth(0, columnaTeclas);
    rejilla->setColumnStretch(1, 1);
    // fila is now one past the last action. This empty row takes the spare height, so a short
    // group beside a taller one keeps its lines together at the top.
    rejilla->setRowStretch(fila, 1);
    return caja;
}

} // namespace

HojaAtajos *HojaAtajos::abrir(QWidget *pagina)
{
    if (auto *abierta = pagina->findChild<HojaAtajos *>(QString(), Qt::FindDirectChildrenOnly)) {
        abierta->raise();
        abierta->activateWindow();
        return abierta;
    }
    auto *hoja = new HojaAtajos(pagina);
    // Without this a closed sheet would stay a child of the page, and the search above would find
    // it and raise it while hidden.
    hoja->setAttribute(Qt::WA_DeleteOnClose);
    encajarEnPantalla(*hoja);
    // Returns at once, with the sheet modal to its window, so the caller gets the pointer while it
    // is still open.
    hoja->open();
    return hoja;
}

HojaAtajos::HojaAtajos(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Atajos de teclado"));
    setAccessibleName(windowTitle());
    auto *titulo = new QLabel(windowTitle(), this);
    titulo->setFont(fuentePx(titulo, 22, 600));

    // Needs no parent here: the scroll area takes ownership below.
    auto *contenido = new QWidget;
    auto *rejilla = new QGridLayout(contenido);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(40);
    rejilla->setVerticalSpacing(22);
    const auto &todos = TablaAcciones::grupos();
    const int teclas = anchoTeclas(contenido);
    // Fills row by row: group 3 goes to row 3 / 2 = 1, column 3 % 2 = 1.
    for (std::size_t i = 0; i < todos.size(); ++i)
        rejilla->addWidget(vistaGrupo(todos[i], teclas, contenido), int(i) / kColumnasGrupos, int(i) % kColumnasGrupos);
    // Cut to a small screen, the groups scroll and the title and "Cerrar" stay.
    auto *area = new AreaDesplazable(contenido, this);
    area->setAccessibleName(tr("Lista de atajos"));

    auto *botones = new QDialogButtonBox(this);
    QPushButton *cerrar = botones->addButton(tr("Cerrar"), QDialogButtonBox::RejectRole);
    cerrar->setDefault(true);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(28, 24, 28, 20);
    columna->setSpacing(0);
    columna->addWidget(titulo);
    columna->addSpacing(18);
    columna->addWidget(area, 1);
    columna->addSpacing(22);
    columna->addWidget(botones);
    cerrar->setFocus();
}
