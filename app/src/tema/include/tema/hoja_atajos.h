#pragma once

#include <QDialog>

// The sheet of every keyboard shortcut of the program, grouped by where it
// works, in the words the user reads: the lines of TablaAcciones. F1 opens it
// from either page and the editor's "?" button too; Escape or "Cerrar" closes it.
class HojaAtajos : public QDialog
{
    Q_OBJECT

public:
    // Opens the sheet over a page, once: a second request while it is open
    // brings the open one forward.
    static HojaAtajos *abrir(QWidget *pagina);

    explicit HojaAtajos(QWidget *parent = nullptr);
};
