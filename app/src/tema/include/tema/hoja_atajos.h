#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QKeyEvent;

// The sheet of every keyboard shortcut of the program, grouped by where it
// works, in the words the user reads. F1 opens it from either page and the
// editor's "?" button too; Escape or "Cerrar" closes it.
class HojaAtajos : public QDialog
{
    Q_OBJECT

public:
    struct Atajo
    {
        QString teclas;
        QString accion;
    };
    struct Grupo
    {
        QString titulo;
        std::vector<Atajo> atajos;
    };

    static const std::vector<Grupo> &grupos();
    // Whether a key press asks for the sheet.
    static bool pide(const QKeyEvent &tecla);
    // Opens the sheet over a page, once: a second request while it is open
    // brings the open one forward.
    static HojaAtajos *abrir(QWidget *pagina);

    explicit HojaAtajos(QWidget *parent = nullptr);
};
