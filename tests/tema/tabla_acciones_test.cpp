/*
 * Holds the table of keyboard shortcuts to its two uses: the sheet and tooltips that show keys to
 * the user, and the lookup from a key event to an action. The first tests compare the text built
 * from the rows with the Spanish wording. The later ones send made-up QKeyEvents through
 * accionDe(), first with chosen modifiers and then with every key the table lists, so that what is
 * shown and what is obeyed stay in step.
 */
#include "tema/tabla_acciones.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

// Finds a row by its exact description and returns the first match, or null. The pointer leads
// into the table behind grupos(), which must therefore outlive the call.
const TablaAcciones::Fila *filaDe(const QString &descripcion)
{
    for (const TablaAcciones::Grupo &grupo : TablaAcciones::grupos())
        for (const TablaAcciones::Fila &fila : grupo.filas)
            if (fila.descripcion == descripcion)
                return &fila;
    return nullptr;
}

// The sheet names keys the way a Spanish keyboard and its user do: arrows
// together, a second key for the same thing once, Shift as "Mayús".
TEST(TablaAccionesTest, LaHojaEscribeLasTeclasComoLasLeeElUsuario)
{
    const std::pair<const char *, const char *> casos[] = {
        {"Guardar una versión con nombre", "Ctrl+Mayús+S"},
        {"Rehacer", "Ctrl+Y, Ctrl+Mayús+Z"},
        {"Presentar el guion", "F5"},
        {"Seleccionar la capa siguiente o la anterior de la casilla", "Tab, Mayús+Tab"},
        {"Ir a la casilla vecina", "Ctrl+Alt+Flechas"},
        {"Mover un 1\u00a0%", "Flechas"},
        {"Mover un 5\u00a0%", "Mayús+Flechas"},
        {"Agrandar o reducir un 10\u00a0%", "+, -"},
        {"Girar 15° a la derecha o a la izquierda", "R, Mayús+R"},
        {"Traer al frente, enviar al fondo", "], ["},
        {"Duplicar", "Ctrl+D"},
        {"Eliminar", "Supr, Retroceso"},
        {"Escribir en el bocadillo o el texto", "Intro"},
        {"Dejar de escribir", "Esc"},
        {"Poner la imagen como fondo de la casilla", "Mayús+Soltar"},
        {"Cambiar el nombre de la imagen o quitarla", "Tecla de menú, Mayús+F10"},
        {"Restaurar la versión", "Ctrl+Intro"},
        {"Casilla siguiente (también con un clic)", "Derecha, Espacio, Av Pág"},
        {"Casilla anterior", "Izquierda, Re Pág"},
        {"Primera casilla, última casilla", "Inicio, Fin"},
        {"Abrir el guion", "Intro, Espacio"},
    };
    for (const auto &[descripcion, teclas] : casos) {
        const TablaAcciones::Fila *fila = filaDe(QString::fromUtf8(descripcion));
        // ASSERT rather than EXPECT, because the next line dereferences the row; a renamed
        // description ends the test here instead of crashing it.
        ASSERT_TRUE(fila) << descripcion;
        EXPECT_EQ(fila->teclas(), QString::fromUtf8(teclas)) << descripcion;
    }
}

// A button's tooltip names one key, the first the sheet gives its action.
TEST(TablaAccionesTest, UnBotonNombraLaPrimeraTeclaDeSuAccion)
{
    // Redo shows the difference from the sheet: its row reads "Ctrl+Y, Ctrl+Mayús+Z", while the
    // button gets "Ctrl+Y" alone.
    const std::pair<Accion, const char *> casos[] = {
        {Accion::deshacer, "Ctrl+Z"},
        {Accion::rehacer, "Ctrl+Y"},
        {Accion::historial, "Ctrl+H"},
        {Accion::presentar, "F5"},
    };
    for (const auto &[accion, tecla] : casos)
        EXPECT_EQ(TablaAcciones::teclaDe(accion), QString::fromUtf8(tecla));
}

// Shift counts only where the table says so; the keypad and AltGr are part
// of typing a key; Alt and Meta make a key nobody's.
TEST(TablaAccionesTest, UnaTeclaPideSuAccionSoloConSusModificadores)
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers mayus = Qt::ShiftModifier;
    struct Caso
    {
        Ambito ambito;
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        // Empty when the key, with these modifiers, belongs to no action in that scope.
        std::optional<Accion> accion;
    };
    // Ctrl+S and Ctrl+Shift+S are two actions, so Shift must not be ignored there, whereas
    // Ctrl+Shift+D still duplicates. Plus accepts Shift because many layouts need it to type the
    // sign. Qt reports Shift+Tab as Key_Backtab, hence that row. Ctrl+Alt+Left works because the
    // table lists Alt for it; adding Shift leaves it without an action.
    const Caso casos[] = {
        {Ambito::editor, Qt::Key_S, ctrl, Accion::guardar},
        {Ambito::editor, Qt::Key_S, ctrl | mayus, Accion::guardarVersion},
        {Ambito::editor, Qt::Key_S, ctrl | Qt::KeypadModifier, Accion::guardar},
        {Ambito::editor, Qt::Key_Y, ctrl | mayus, std::nullopt},
        {Ambito::editor, Qt::Key_Z, ctrl | Qt::AltModifier, std::nullopt},
        {Ambito::editor, Qt::Key_F5, mayus, std::nullopt},
        {Ambito::editor, Qt::Key_H, Qt::NoModifier, std::nullopt},
        {Ambito::lienzo, Qt::Key_H, mayus, Accion::voltear},
        {Ambito::lienzo, Qt::Key_H, Qt::AltModifier, std::nullopt},
        {Ambito::lienzo, Qt::Key_H, ctrl, std::nullopt},
        {Ambito::lienzo, Qt::Key_Plus, mayus, Accion::agrandar},
        {Ambito::lienzo, Qt::Key_Equal, Qt::NoModifier, Accion::agrandar},
        {Ambito::lienzo, Qt::Key_R, mayus, Accion::girarIzquierda},
        {Ambito::lienzo, Qt::Key_BracketRight, Qt::GroupSwitchModifier, Accion::alFrente},
        {Ambito::lienzo, Qt::Key_Enter, Qt::KeypadModifier, Accion::escribir},
        {Ambito::lienzo, Qt::Key_D, ctrl | mayus, Accion::duplicar},
        {Ambito::lienzo, Qt::Key_Tab, ctrl, std::nullopt},
        {Ambito::lienzo, Qt::Key_Backtab, mayus, Accion::capaAnterior},
        {Ambito::lienzo, Qt::Key_Left, ctrl | Qt::AltModifier, Accion::casillaVecina},
        {Ambito::lienzo, Qt::Key_Left, ctrl | Qt::AltModifier | mayus, std::nullopt},
        {Ambito::lienzo, Qt::Key_Left, Qt::MetaModifier, std::nullopt},
        {Ambito::presentacion, Qt::Key_Space, mayus, Accion::casillaSiguiente},
        {Ambito::presentacion, Qt::Key_Right, ctrl, std::nullopt},
    };
    for (const Caso &caso : casos) {
        const QKeyEvent evento(QEvent::KeyPress, caso.tecla, caso.mods);
        EXPECT_EQ(TablaAcciones::accionDe(caso.ambito, evento), caso.accion)
            << QKeySequence(caso.mods | caso.tecla).toString().toStdString();
    }
}

// A key listed twice in one place would do only the first thing: every key
// of the table, Shift added where it may be, reaches its own action.
TEST(TablaAccionesTest, NingunaTeclaTapaAOtraDondeFunciona)
{
    for (const TablaAcciones::Grupo &grupo : TablaAcciones::grupos())
        for (const TablaAcciones::Fila &fila : grupo.filas)
            for (const TablaAcciones::Atajo &atajo : fila.atajos) {
                // The listed key is split into key and modifiers, since QKeyEvent takes them
                // apart.
                const Qt::KeyboardModifiers mods = atajo.tecla.keyboardModifiers();
                for (const Qt::KeyboardModifiers conMayus : {mods, mods | Qt::ShiftModifier}) {
                    // The Shift variant is tried only for keys that work with or without it. A key
                    // already listed with Shift yields the same modifiers twice, so it is not
                    // skipped, merely looked up twice.
                    if (conMayus != mods && !atajo.conOSinMayus)
                        continue;
                    const QKeyEvent evento(QEvent::KeyPress, atajo.tecla.key(), conMayus);
                    // The lookup stays within the group's own scope, so one key may serve two
                    // scopes: H with Ctrl is the history in the editor, and H flips on the canvas.
                    // A clash shows up as the other row's action coming back.
                    EXPECT_EQ(TablaAcciones::accionDe(grupo.ambito, evento), atajo.accion)
                        << QKeySequence(atajo.tecla).toString().toStdString() << " in " << grupo.titulo.toStdString();
                }
            }
}

} // namespace
