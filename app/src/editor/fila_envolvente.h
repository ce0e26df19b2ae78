#pragma once

#include <QLayout>

#include <vector>

// Lays its items left to right and starts a new line when the next one would
// not fit, so a row of chips or buttons follows the width of a narrow column;
// wrapped lines are evened out rather than leaving one item alone.
class FilaEnvolvente : public QLayout
{
public:
    FilaEnvolvente(int espacioH, int espacioV, QWidget *parent = nullptr);
    ~FilaEnvolvente() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem *itemAt(int indice) const override;
    QLayoutItem *takeAt(int indice) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override;
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Reparto
    {
        int lineas;
        int bajo; // where the last line ends
    };
    // Places the items in rect (only measures when colocar is false); the height used.
    int distribuir(const QRect &rect, bool colocar) const;
    // Lays the items out from origen in lines at most ancho wide.
    Reparto colocarEn(QPoint origen, int ancho, bool colocar) const;

    std::vector<QLayoutItem *> items_;
    int espacioH_;
    int espacioV_;
};
