#pragma once

#include <QToolButton>

// A text button of the inspector with a small icon before its label; a
// destructive one is drawn in the scheme's error colour.
class AccionInspector : public QToolButton
{
    Q_OBJECT

public:
    AccionInspector(QString icono, const QString &etiqueta, bool destructiva = false, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *evento) override;

private:
    void setIcono();

    QString icono_;
    bool destructiva_;
};
