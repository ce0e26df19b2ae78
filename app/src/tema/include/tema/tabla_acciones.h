#pragma once

#include <QCoreApplication>
#include <QKeyCombination>
#include <QString>

#include <optional>
#include <vector>

class QKeyEvent;

// Where a key works. The editor page's keys work whatever has the focus in
// it; the canvas's need a panel canvas with the focus.
enum class Ambito { editor, lienzo, escritura, imagenes, historial, presentacion, inicio, dialogos };

// What a key does, one name for each thing the shortcut sheet says. Where a
// row of arrows does one thing in four directions, the arrow gives the way.
enum class Accion {
    guardar,
    guardarVersion,
    deshacer,
    rehacer,
    exportarPng,
    historial,
    presentar,
    verAtajos,

    capaSiguiente,
    capaAnterior,
    casillaVecina,
    quitarSeleccion,
    mover,
    moverLargo,
    agrandar,
    reducir,
    girarDerecha,
    girarIzquierda,
    voltear,
    cambiarCola,
    alFrente,
    alFondo,
    duplicar,
    eliminar,
    escribir,

    dejarDeEscribir,

    opcionesImagen,

    recorrerVersiones,
    verVersion,
    restaurarVersion,
    volverALaActual,

    casillaSiguiente,
    casillaAnterior,
    primeraCasilla,
    ultimaCasilla,
    reproducir,
    notas,
    volverAlEditor,

    recorrerGuiones,
    abrirGuion,
    opcionesGuion,
    actualizarLista,

    confirmar,
    cancelar,
};

// Every key of the program: which action it asks for, where, and the words
// of the shortcut sheet for it. The sheet is drawn from it and the editor's
// keys are looked up in it, so a key changes here and nowhere else.
class TablaAcciones
{
    Q_DECLARE_TR_FUNCTIONS(TablaAcciones)

public:
    struct Atajo
    {
        QKeyCombination tecla;
        Accion accion;
        // Shift held or not, the same action: it is part of typing some keys
        // ("+" on many layouts), and where nothing else takes Shift it changes nothing.
        bool conOSinMayus = false;
        // Another key for the same thing, which the sheet leaves out.
        bool enLaHoja = true;
    };
    // One line of the sheet.
    struct Fila
    {
        std::vector<Atajo> atajos;
        QString descripcion;
        // Written in place of the keys for a gesture that is no key, such as a drop.
        QString gesto = {};

        // The keys as the sheet writes them: "Ctrl+Mayús+S", "Tab, Mayús+Tab", "Flechas".
        QString teclas() const;
    };
    struct Grupo
    {
        Ambito ambito;
        QString titulo;
        std::vector<Fila> filas;
    };

    static const std::vector<Grupo> &grupos();
    // An action's first key as the sheet writes it, for a button's tooltip.
    static QString teclaDe(Accion accion);
    // The action a key press asks for where it was pressed, if any.
    static std::optional<Accion> accionDe(Ambito ambito, const QKeyEvent &tecla);
};
