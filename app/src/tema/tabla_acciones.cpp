/*
 * Turns key presses into actions and names the same shortcuts for display, both from one constant
 * table. grupos() holds it as groups of rows, each group tied to an Ambito. accionDe() takes a key
 * event and the scope to search, and returns the action of the first shortcut that coincide()
 * accepts. teclaDe() goes the other way, from an action to the name of a key, and Fila::teclas()
 * names the keys of a whole row. Matching and naming read the same entries, so a shortcut edited
 * in the table changes in both.
 */
#include "tema/tabla_acciones.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

using Atajo = TablaAcciones::Atajo;

// Used both to build the arrow rows and to recognise them again when naming, so flechas() and
// nombreEnLaFila() agree on what a full set of arrows is.
constexpr std::array kFlechas{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};

Atajo tecla(QKeyCombination combinacion, Accion accion)
{
    return {.tecla = combinacion, .accion = accion};
}

// For keys that act the same with Shift held, such as "+", which needs Shift on some layouts. The
// combination passed in must not contain Shift itself: coincide() strips it from the event, so the
// two could never be equal.
Atajo conOSinMayus(QKeyCombination combinacion, Accion accion)
{
    return {.tecla = combinacion, .accion = accion, .conOSinMayus = true};
}

// The four entries share one action, so accionDe() does not tell which arrow was pressed; the
// direction has to be read from the key event.
std::vector<Atajo> flechas(Qt::KeyboardModifiers mods, Accion accion)
{
    std::vector<Atajo> atajos;
    for (const Qt::Key flecha : kFlechas)
        atajos.push_back(tecla(QKeyCombination(mods, flecha), accion));
    return atajos;
}

// The keypad and the third level (AltGr on many layouts, for "[" and "]")
// are part of typing a key, not a chord.
Qt::KeyboardModifiers modificadores(const QKeyEvent &tecla)
{
    // The keypad's Enter arrives as Key_Enter with KeypadModifier set, and on macOS the arrow keys
    // carry that modifier too. Left in, it would make the exact comparison in coincide() fail.
    return tecla.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
}

bool coincide(const Atajo &atajo, const QKeyEvent &tecla)
{
    // Apart from an indifferent Shift, modifiers must match exactly. Key_R and Shift+Key_R can
    // therefore turn opposite ways, while Key_H flips with or without Shift; Ctrl+H is no flip,
    // because Ctrl stays in the comparison.
    const Qt::KeyboardModifiers indiferentes = atajo.conOSinMayus ? Qt::ShiftModifier : Qt::NoModifier;
    return tecla.key() == int(atajo.tecla.key())
        && (modificadores(tecla) & ~indiferentes) == atajo.tecla.keyboardModifiers();
}

// The order is fixed as Ctrl, Alt, Mayús whatever order the table combines them in, so equal
// modifiers give equal text and teclas() can drop repeated names.
QString nombreModificadores(Qt::KeyboardModifiers mods)
{
    QString nombre;
    if (mods & Qt::ControlModifier)
        nombre += TablaAcciones::tr("Ctrl+");
    if (mods & Qt::AltModifier)
        nombre += TablaAcciones::tr("Alt+");
    if (mods & Qt::ShiftModifier)
        nombre += TablaAcciones::tr("Mayús+");
    return nombre;
}

QString nombreTecla(Qt::Key tecla)
{
    switch (tecla) {
    case Qt::Key_Left: return TablaAcciones::tr("Izquierda");
    case Qt::Key_Right: return TablaAcciones::tr("Derecha");
    case Qt::Key_Up: return TablaAcciones::tr("Arriba");
    case Qt::Key_Down: return TablaAcciones::tr("Abajo");
    // Qt reports Shift+Tab as Key_Backtab. Naming it "Mayús+Tab" gives the same text as the
    // Shift+Tab entry beside it in the table, so the row shows the two as one.
    case Qt::Key_Backtab: return nombreModificadores(Qt::ShiftModifier) + nombreTecla(Qt::Key_Tab);
    case Qt::Key_Escape: return TablaAcciones::tr("Esc");
    case Qt::Key_Delete: return TablaAcciones::tr("Supr");
    case Qt::Key_Backspace: return TablaAcciones::tr("Retroceso");
    case Qt::Key_Return:
    case Qt::Key_Enter: return TablaAcciones::tr("Intro");
    case Qt::Key_Space: return TablaAcciones::tr("Espacio");
    case Qt::Key_PageDown: return TablaAcciones::tr("Av Pág");
    case Qt::Key_PageUp: return TablaAcciones::tr("Re Pág");
    case Qt::Key_Home: return TablaAcciones::tr("Inicio");
    case Qt::Key_End: return TablaAcciones::tr("Fin");
    case Qt::Key_Menu: return TablaAcciones::tr("Tecla de menú");
    // Letters, signs, Tab and the function keys read the same in Spanish.
    default: return QKeySequence(tecla).toString(QKeySequence::PortableText);
    }
}

// How the sheet names a key of a line: the four arrows with one set of
// modifiers are "Flechas".
QString nombreEnLaFila(const Atajo &atajo, const std::vector<Atajo> &fila)
{
    // The row must hold all four arrows with exactly these modifiers. Ctrl+Alt with each arrow
    // gives "Ctrl+Alt+Flechas" for every one of the four, whereas Key_Right in the presentation
    // row, which has no other arrow, stays "Derecha".
    const Qt::KeyboardModifiers mods = atajo.tecla.keyboardModifiers();
    const bool flecha = std::ranges::find(kFlechas, atajo.tecla.key()) != kFlechas.end();
    const bool lasCuatro = flecha && std::ranges::all_of(kFlechas, [&](Qt::Key otra) {
                               return std::ranges::find(fila, QKeyCombination(mods, otra), &Atajo::tecla) != fila.end();
                           });
    return nombreModificadores(mods) + (lasCuatro ? TablaAcciones::tr("Flechas") : nombreTecla(atajo.tecla.key()));
}

} // namespace

QString TablaAcciones::Fila::teclas() const
{
    // Rows worked with the mouse have a gesture text and no shortcuts, so the text stands in for
    // the key names.
    if (!gesto.isEmpty())
        return gesto;
    // Keys that read alike (Intro and the keypad's Enter) are named once.
    QStringList nombres;
    // Names keep the order of the table. Return and Enter give a single "Intro", four arrows a
    // single "Flechas", and the enlarge and reduce row reads "+, -", because "=" is matched but
    // marked as not for the sheet.
    for (const Atajo &atajo : atajos) {
        const QString nombre = nombreEnLaFila(atajo, atajos);
        if (atajo.enLaHoja && !nombres.contains(nombre))
            nombres.append(nombre);
    }
    return nombres.join(QStringLiteral(", "));
}

// A measure and its unit are joined by a no-break space: "10 %" never
// breaks across lines.
const std::vector<TablaAcciones::Grupo> &TablaAcciones::grupos()
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlMayus = Qt::ControlModifier | Qt::ShiftModifier;
    // Built once, on the first call, so the tr() texts keep the wording they had at that moment.
    // Order matters: within a scope the first matching entry wins, and the first entry of an
    // action is the one teclaDe() names. A scope may be split over several groups, as
    // Ambito::lienzo is, to give each part its own heading.
    static const std::vector<Grupo> todos{
        {Ambito::editor,
         tr("En todo el editor"),
         {{{tecla(ctrl | Qt::Key_S, Accion::guardar)}, tr("Guardar")},
          {{tecla(ctrlMayus | Qt::Key_S, Accion::guardarVersion)}, tr("Guardar una versión con nombre")},
          {{tecla(ctrl | Qt::Key_Z, Accion::deshacer)}, tr("Deshacer")},
          {{tecla(ctrl | Qt::Key_Y, Accion::rehacer), tecla(ctrlMayus | Qt::Key_Z, Accion::rehacer)}, tr("Rehacer")},
          {{tecla(ctrl | Qt::Key_E, Accion::exportarPng)}, tr("Exportar el tablero en PNG")},
          {{tecla(ctrl | Qt::Key_H, Accion::historial)}, tr("Abrir o cerrar el historial de versiones")},
          {{tecla(Qt::Key_F5, Accion::presentar)}, tr("Presentar el guion")},
          {{tecla(Qt::Key_F1, Accion::verAtajos)}, tr("Ver estos atajos")}}},
        {Ambito::lienzo,
         tr("Tablero (con el foco en una casilla)"),
         {{{tecla(Qt::Key_Tab, Accion::capaSiguiente), tecla(Qt::ShiftModifier | Qt::Key_Tab, Accion::capaAnterior),
            conOSinMayus(Qt::Key_Backtab, Accion::capaAnterior)},
           tr("Seleccionar la capa siguiente o la anterior de la casilla")},
          {flechas(Qt::ControlModifier | Qt::AltModifier, Accion::casillaVecina), tr("Ir a la casilla vecina")},
          {{conOSinMayus(Qt::Key_Escape, Accion::quitarSeleccion)}, tr("Quitar la selección de la capa")}}},
        {Ambito::lienzo,
         tr("Capa seleccionada"),
         {{flechas(Qt::NoModifier, Accion::mover), tr("Mover un 1\u00a0%")},
          {flechas(Qt::ShiftModifier, Accion::moverLargo), tr("Mover un 5\u00a0%")},
          {{conOSinMayus(Qt::Key_Plus, Accion::agrandar),
            {.tecla = Qt::Key_Equal, .accion = Accion::agrandar, .conOSinMayus = true, .enLaHoja = false},
            conOSinMayus(Qt::Key_Minus, Accion::reducir)},
           tr("Agrandar o reducir un 10\u00a0%")},
          {{tecla(Qt::Key_R, Accion::girarDerecha), tecla(Qt::ShiftModifier | Qt::Key_R, Accion::girarIzquierda)},
           tr("Girar 15° a la derecha o a la izquierda")},
          {{conOSinMayus(Qt::Key_H, Accion::voltear)}, tr("Voltear")},
          {{conOSinMayus(Qt::Key_T, Accion::cambiarCola)},
           tr("Apuntar la cola del bocadillo al personaje siguiente, o quitarla")},
          {{conOSinMayus(Qt::Key_BracketRight, Accion::alFrente), conOSinMayus(Qt::Key_BracketLeft, Accion::alFondo)},
           tr("Traer al frente, enviar al fondo")},
          {{conOSinMayus(ctrl | Qt::Key_D, Accion::duplicar)}, tr("Duplicar")},
          {{conOSinMayus(Qt::Key_Delete, Accion::eliminar), conOSinMayus(Qt::Key_Backspace, Accion::eliminar)},
           tr("Eliminar")},
          {{conOSinMayus(Qt::Key_Return, Accion::escribir), conOSinMayus(Qt::Key_Enter, Accion::escribir)},
           tr("Escribir en el bocadillo o el texto")}}},
        {Ambito::escritura,
         tr("Escribiendo en el bocadillo"),
         {{{tecla(Qt::Key_Escape, Accion::dejarDeEscribir)}, tr("Dejar de escribir")}}},
        {Ambito::imagenes,
         tr("Mis imágenes"),
         {{{}, tr("Poner la imagen como capa; como fondo si la casilla está vacía"), tr("Soltar en una casilla")},
          {{}, tr("Poner la imagen como fondo de la casilla"), tr("Mayús+Soltar")},
          {{tecla(Qt::Key_Menu, Accion::opcionesImagen),
            tecla(Qt::ShiftModifier | Qt::Key_F10, Accion::opcionesImagen)},
           tr("Cambiar el nombre de la imagen o quitarla")}}},
        {Ambito::historial,
         tr("Historial de versiones"),
         {{flechas(Qt::NoModifier, Accion::recorrerVersiones), tr("Moverse entre las versiones")},
          {{tecla(Qt::Key_Return, Accion::verVersion), tecla(Qt::Key_Enter, Accion::verVersion)},
           tr("Ver la versión en el tablero")},
          {{tecla(ctrl | Qt::Key_Return, Accion::restaurarVersion),
            tecla(ctrl | Qt::Key_Enter, Accion::restaurarVersion)},
           tr("Restaurar la versión")},
          {{tecla(Qt::Key_Escape, Accion::volverALaActual)}, tr("Volver a la actual o cerrar el historial")}}},
        {Ambito::presentacion,
         tr("Presentación"),
         {{{conOSinMayus(Qt::Key_Right, Accion::casillaSiguiente),
            conOSinMayus(Qt::Key_Space, Accion::casillaSiguiente),
            conOSinMayus(Qt::Key_PageDown, Accion::casillaSiguiente)},
           tr("Casilla siguiente (también con un clic)")},
          {{conOSinMayus(Qt::Key_Left, Accion::casillaAnterior), conOSinMayus(Qt::Key_PageUp, Accion::casillaAnterior)},
           tr("Casilla anterior")},
          {{conOSinMayus(Qt::Key_Home, Accion::primeraCasilla), conOSinMayus(Qt::Key_End, Accion::ultimaCasilla)},
           tr("Primera casilla, última casilla")},
          {{conOSinMayus(Qt::Key_P, Accion::reproducir)}, tr("Reproducir o pausar, cada casilla con su duración")},
          {{conOSinMayus(Qt::Key_N, Accion::notas)}, tr("Mostrar u ocultar las notas")},
          {{conOSinMayus(Qt::Key_Escape, Accion::volverAlEditor)}, tr("Volver al editor")}}},
        {Ambito::inicio,
         tr("Mis guiones"),
         {{flechas(Qt::NoModifier, Accion::recorrerGuiones), tr("Moverse entre los guiones")},
          {{tecla(Qt::Key_Return, Accion::abrirGuion), tecla(Qt::Key_Enter, Accion::abrirGuion),
            tecla(Qt::Key_Space, Accion::abrirGuion)},
           tr("Abrir el guion")},
          {{tecla(Qt::Key_Menu, Accion::opcionesGuion), tecla(Qt::ShiftModifier | Qt::Key_F10, Accion::opcionesGuion)},
           tr("Opciones del guion")},
          {{tecla(Qt::Key_F5, Accion::actualizarLista)}, tr("Actualizar la lista")},
          {{tecla(Qt::Key_F1, Accion::verAtajos)}, tr("Ver estos atajos")}}},
        {Ambito::dialogos,
         tr("Diálogos"),
         {{{tecla(Qt::Key_Return, Accion::confirmar), tecla(Qt::Key_Enter, Accion::confirmar)}, tr("Confirmar")},
          {{tecla(Qt::Key_Escape, Accion::cancelar)}, tr("Cancelar o cerrar")}}},
    };
    return todos;
}

std::optional<Accion> TablaAcciones::accionDe(Ambito ambito, const QKeyEvent &tecla)
{
    // The search goes on after a group of the right scope, since another may share it: the plain
    // arrows of Ambito::lienzo are in its second group. Scope is what separates equal keys; Escape
    // cancels in Ambito::dialogos but ends typing in Ambito::escritura. Gesture rows hold no
    // shortcuts and so can't match.
    for (const Grupo &grupo : grupos()) {
        if (grupo.ambito != ambito)
            continue;
        for (const Fila &fila : grupo.filas)
            for (const Atajo &atajo : fila.atajos)
                if (coincide(atajo, tecla))
                    return atajo.accion;
    }
    return std::nullopt;
}

QString TablaAcciones::teclaDe(Accion accion)
{
    // Takes the first entry in table order, whatever its scope: Accion::rehacer gives "Ctrl+Y",
    // not "Ctrl+Mayús+Z". enLaHoja is not consulted, so an entry hidden from the sheet should come
    // after a visible one of the same action, as "=" comes after "+". An action without a key
    // gives an empty string.
    for (const Grupo &grupo : grupos())
        for (const Fila &fila : grupo.filas)
            for (const Atajo &atajo : fila.atajos)
                if (atajo.accion == accion)
                    return nombreEnLaFila(atajo, fila.atajos);
    return {};
}
