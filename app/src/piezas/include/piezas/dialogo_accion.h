#pragma once

#include <QCoroTask>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>

#include <optional>

class QPushButton;

// A dialog with a heading, some content and two answers: "Cancelar" rejects,
// the confirm button accepts. A dangerous confirmation is drawn in the error
// colour, and then "Cancelar" is the default answer and takes the focus, so
// Enter never destroys anything by accident. While it is open a veil covers
// the window below; a click on the veil, like Escape, closes the dialog.
class DialogoAccion : public QDialog
{
    Q_OBJECT
public:
    enum class Tono { normal, peligro };

    DialogoAccion(const QString &encabezado, QWidget *contenido, const QString &confirmar, Tono tono, QWidget *parent);
    ~DialogoAccion() override;

    QPushButton *botonConfirmar() const { return confirmar_; }
    QPushButton *botonCancelar() const { return cancelar_; }
    // The veil over the window below while the dialog is open.
    QWidget *velo() const { return velo_; }

    // Shows the dialog and its veil; finished() tells the answer.
    void abrir();

protected:
    void changeEvent(QEvent *evento) override;

private:
    void alTocarVelo();
    void setColores();

    QPushButton *cancelar_;
    QPushButton *confirmar_;
    Tono tono_;
    QPointer<QWidget> velo_;
    // The second click of the double click that opened the dialog is no
    // click outside it.
    QElapsedTimer abierto_;
};

// One line of text asked for in a DialogoAccion, with a label that names the
// field for screen readers too.
struct PreguntaTexto
{
    QString encabezado;
    QString etiqueta;
    QString confirmar;
    QString inicial{};
    // Characters the field takes at most; 0 for no limit.
    int largoMaximo = 0;
};

// The text, spaces at the ends dropped; none when the dialog is cancelled
// (Escape, the veil, "Cancelar"), the text is left empty or padre goes away.
QCoro::Task<std::optional<QString>> pedirTexto(QWidget *padre, PreguntaTexto pregunta);
