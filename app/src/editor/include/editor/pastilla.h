#pragma once

#include <QAbstractButton>

// A pill-shaped choice: a kind tab of the library, or a category chip. The
// current one is filled with the primary colour and has a bold label; the
// others are muted. It changes state only when its owner says so (setActual),
// so that a click on the current choice leaves it current; a screen reader
// that toggles it chooses it as a click does.
class Pastilla : public QAbstractButton
{
    Q_OBJECT
public:
    // An empty icon name gives a label alone.
    Pastilla(const QString &texto, const QString &nombreIcono, int alto, double tamLetra, QWidget *parent = nullptr);

    void setActual(bool actual);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void elegida();

protected:
    void paintEvent(QPaintEvent *evento) override;
    void nextCheckState() override { }

private:
    QFont letra(bool negrita) const;

    QString nombreIcono_;
    int alto_;
    double tamLetra_;
};
