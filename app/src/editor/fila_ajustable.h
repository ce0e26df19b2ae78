#pragma once

#include <QLayout>
#include <QList>

// A row of widgets that continues on a new line when the width runs out,
// each line starting at the left.
class FilaAjustable : public QLayout
{
public:
    FilaAjustable(int huecoHorizontal, int huecoVertical, QWidget *parent = nullptr);
    ~FilaAjustable() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem *itemAt(int indice) const override { return items_.value(indice); }
    QLayoutItem *takeAt(int indice) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int ancho) const override;
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;
    void setGeometry(const QRect &caja) override;

private:
    // Lays the items out in the box (or only measures, when colocar is false);
    // the height they take.
    int distribuir(const QRect &caja, bool colocar) const;

    QList<QLayoutItem *> items_;
    int huecoHorizontal_;
    int huecoVertical_;
};
