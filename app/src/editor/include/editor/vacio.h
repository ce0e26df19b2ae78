#pragma once

#include <QWidget>

class QLabel;

// What the library shows when a query found nothing: an icon above a centred
// message. The message may hold whatever the user typed, of any length, so it
// is shown as plain text and never asks for more room than the body has.
class Vacio : public QWidget
{
    Q_OBJECT
public:
    explicit Vacio(QWidget *parent = nullptr);

    void mostrar(const QString &nombreIcono, const QString &mensaje);
    QString mensaje() const;

protected:
    void changeEvent(QEvent *evento) override;

private:
    void setIcono();

    QString nombreIcono_;
    QLabel *icono_;
    QLabel *mensaje_;
};
