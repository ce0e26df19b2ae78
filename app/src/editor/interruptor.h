#pragma once

#include <QAbstractButton>

// A switch row: the label at the left and an on/off track at the right; a
// press anywhere on the row flips it.
class Interruptor : public QAbstractButton
{
    Q_OBJECT

public:
    explicit Interruptor(const QString &texto, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *evento) override;
};
