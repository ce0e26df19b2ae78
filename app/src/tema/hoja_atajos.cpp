#include "tema/hoja_atajos.h"

#include "tema/area_desplazable.h"
#include "tema/fuente.h"
#include "tema/marco_ventana.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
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
    const QFontMetrics medidas(letraTeclas(widget));
    int ancho = 0;
    for (const HojaAtajos::Grupo &grupo : HojaAtajos::grupos())
        for (const HojaAtajos::Atajo &atajo : grupo.atajos)
            ancho = std::max(ancho, medidas.boundingRect(QRect(), Qt::TextSingleLine, atajo.teclas).width());
    return ancho;
}

QWidget *vistaGrupo(const HojaAtajos::Grupo &grupo, int columnaTeclas, QWidget *padre)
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
    for (const HojaAtajos::Atajo &atajo : grupo.atajos) {
        auto *teclas = new QLabel(atajo.teclas, caja);
        teclas->setFont(letraTeclas(teclas));
        auto *accion = new QLabel(atajo.accion, caja);
        accion->setWordWrap(true);
        rejilla->addWidget(teclas, fila, 0, Qt::AlignTop);
        rejilla->addWidget(accion, fila, 1, Qt::AlignTop);
        ++fila;
    }
    rejilla->setColumnMinimumWidth(0, columnaTeclas);
    rejilla->setColumnStretch(1, 1);
    rejilla->setRowStretch(fila, 1);
    return caja;
}

} // namespace

// A measure and its unit are joined by a no-break space: "10 %" never
// breaks across lines.
const std::vector<HojaAtajos::Grupo> &HojaAtajos::grupos()
{
    static const std::vector<Grupo> todos{
        {tr("En todo el editor"),
         {{tr("Ctrl+S"), tr("Guardar")},
          {tr("Ctrl+Mayús+S"), tr("Guardar una versión con nombre")},
          {tr("Ctrl+Z"), tr("Deshacer")},
          {tr("Ctrl+Y, Ctrl+Mayús+Z"), tr("Rehacer")},
          {tr("Ctrl+E"), tr("Exportar el tablero en PNG")},
          {tr("Ctrl+H"), tr("Abrir o cerrar el historial de versiones")},
          {tr("F5"), tr("Presentar el guion")},
          {tr("F1"), tr("Ver estos atajos")}}},
        {tr("Tablero (con el foco en una casilla)"),
         {{tr("Tab, Mayús+Tab"), tr("Seleccionar la capa siguiente o la anterior de la casilla")},
          {tr("Ctrl+Alt+Flechas"), tr("Ir a la casilla vecina")},
          {tr("Esc"), tr("Quitar la selección de la capa")}}},
        {tr("Capa seleccionada"),
         {{tr("Flechas"), tr("Mover un 1\u00a0%")},
          {tr("Mayús+Flechas"), tr("Mover un 5\u00a0%")},
          {tr("+, -"), tr("Agrandar o reducir un 10\u00a0%")},
          {tr("R, Mayús+R"), tr("Girar 15° a la derecha o a la izquierda")},
          {tr("H"), tr("Voltear")},
          {tr("T"), tr("Apuntar la cola del bocadillo al personaje siguiente, o quitarla")},
          {tr("], ["), tr("Traer al frente, enviar al fondo")},
          {tr("Ctrl+D"), tr("Duplicar")},
          {tr("Supr, Retroceso"), tr("Eliminar")},
          {tr("Intro"), tr("Escribir en el bocadillo o el texto")}}},
        {tr("Escribiendo en el bocadillo"), {{tr("Esc"), tr("Dejar de escribir")}}},
        {tr("Mis imágenes"),
         {{tr("Soltar en una casilla"), tr("Poner la imagen como capa; como fondo si la casilla está vacía")},
          {tr("Mayús+Soltar"), tr("Poner la imagen como fondo de la casilla")},
          {tr("Tecla de menú, Mayús+F10"), tr("Cambiar el nombre de la imagen o quitarla")}}},
        {tr("Historial de versiones"),
         {{tr("Flechas"), tr("Moverse entre las versiones")},
          {tr("Intro"), tr("Ver la versión en el tablero")},
          {tr("Ctrl+Intro"), tr("Restaurar la versión")},
          {tr("Esc"), tr("Volver a la actual o cerrar el historial")}}},
        {tr("Presentación"),
         {{tr("Derecha, Espacio, Av Pág"), tr("Casilla siguiente (también con un clic)")},
          {tr("Izquierda, Re Pág"), tr("Casilla anterior")},
          {tr("Inicio, Fin"), tr("Primera casilla, última casilla")},
          {tr("P"), tr("Reproducir o pausar, cada casilla con su duración")},
          {tr("N"), tr("Mostrar u ocultar las notas")},
          {tr("Esc"), tr("Volver al editor")}}},
        {tr("Mis guiones"),
         {{tr("Flechas"), tr("Moverse entre los guiones")},
          {tr("Intro, Espacio"), tr("Abrir el guion")},
          {tr("Tecla de menú, Mayús+F10"), tr("Opciones del guion")},
          {tr("F5"), tr("Actualizar la lista")},
          {tr("F1"), tr("Ver estos atajos")}}},
        {tr("Diálogos"), {{tr("Intro"), tr("Confirmar")}, {tr("Esc"), tr("Cancelar o cerrar")}}},
    };
    return todos;
}

bool HojaAtajos::pide(const QKeyEvent &tecla)
{
    return tecla.key() == Qt::Key_F1 && !(tecla.modifiers() & ~Qt::KeypadModifier);
}

HojaAtajos *HojaAtajos::abrir(QWidget *pagina)
{
    if (auto *abierta = pagina->findChild<HojaAtajos *>(QString(), Qt::FindDirectChildrenOnly)) {
        abierta->raise();
        abierta->activateWindow();
        return abierta;
    }
    auto *hoja = new HojaAtajos(pagina);
    hoja->setAttribute(Qt::WA_DeleteOnClose);
    encajarEnPantalla(*hoja);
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

    auto *contenido = new QWidget;
    auto *rejilla = new QGridLayout(contenido);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rejilla->setHorizontalSpacing(40);
    rejilla->setVerticalSpacing(22);
    const auto &todos = grupos();
    const int teclas = anchoTeclas(contenido);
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
