#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// A text field that reports its text once per confirmation (Enter in a
// one-line field, or leaving the field) and only when it differs from the
// committed value, so every commit is one editing operation and one undo step.
// Text that arrives while the field has no focus (an assistive tool setting
// it) is committed without waiting for a focus-out. It follows the owner's value unless the user has
// typed into it since the last commit: only typed text is ever committed, so an undo while the field
// has the focus shows the restored value and leaving does not undo the undo.
class CampoConfirmable : public QWidget
{
    Q_OBJECT

public:
    struct Opciones
    {
        std::optional<QString> etiqueta{};
        int lineas = 1;
        std::optional<QFont> estilo{};
        // false: a bare inline field, no border, 4 px above and below.
        bool relleno = true;
    };

    CampoConfirmable(QString contenido, std::function<void(const QString &)> alConfirmar, Opciones opciones,
                     QWidget *parent = nullptr);

    // The owner's committed value after a rebuild.
    void setContenido(const QString &contenido);
    QString contenido() const { return contenido_; }
    QString texto() const;
    // The focusable editor inside, for focus chains and accessibility.
    QWidget *campo() const;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void _confirmar();
    void setTexto(const QString &texto);
    void alEscribir();
    void ajustarAlto();

    QString contenido_;
    // Typed into since the last commit or the last value shown from the owner.
    bool editado_ = false;
    bool poniendo_ = false;
    bool confirmacionPendiente_ = false;
    std::function<void(const QString &)> alConfirmar_;
    QLabel *etiqueta_ = nullptr;
    QLineEdit *linea_ = nullptr;
    QPlainTextEdit *varias_ = nullptr;
    int lineas_ = 1;
};
