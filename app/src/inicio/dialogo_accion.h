#pragma once

#include "tema/tema.h"

#include <QDialog>

class QPushButton;

// A modal dialog with a heading, some content and two answers: "Cancelar"
// rejects, the confirm button accepts. A dangerous confirmation is drawn in
// the error colour.
class DialogoAccion : public QDialog
{
    Q_OBJECT
public:
    enum class Tono { normal, peligro };

    DialogoAccion(const QString &encabezado, QWidget *contenido, const QString &confirmar, Tono tono,
                  const Tema &tema, QWidget *parent);

    QPushButton *botonConfirmar() const { return confirmar_; }
    QPushButton *botonCancelar() const { return cancelar_; }

private:
    QPushButton *cancelar_;
    QPushButton *confirmar_;
};
