#pragma once

#include <QWidget>

// The value text beside a slider: one short right-aligned line that changes
// on every step of a drag. Each text is laid out and drawn once into the
// application's pixmap cache, so a step copies it instead of shaping it again.
class TextoValor : public QWidget
{
public:
    explicit TextoValor(QWidget *parent = nullptr);

    QString text() const { return texto_; }
    void setText(const QString &texto);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    QString texto_;
    // What the look depends on besides the text and the pixel ratio; made
    // again only when one of those changes.
    QString prefijo_;
};
