#pragma once

#include <QPushButton>

class QMenu;

// The "Exportar" pill of the top bar and its menu: the board as PNG, the
// selected panel alone, the whole storyboard as PDF or as an animation.
class BotonExportar : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int kAlto = 40;

    explicit BotonExportar(QWidget *parent = nullptr);

    QMenu *menuExportar() const { return menu_; }

signals:
    void tableroPng();
    void casilla();
    void guionPdf();
    void animacionGif();

protected:
    void changeEvent(QEvent *evento) override;

private:
    void setIconos();

    QMenu *menu_;
};
