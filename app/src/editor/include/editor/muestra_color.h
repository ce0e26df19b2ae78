#pragma once

#include <QAbstractButton>

// A round colour swatch 22 px across; the one in use wears a strong ring in
// the primary colour, the others a thin outline.
class MuestraColor : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int kDiametro = 22;

    MuestraColor(quint32 argb, const QString &nombre, QWidget *parent = nullptr);

    quint32 argb() const { return argb_; }
    bool activa() const { return activa_; }
    void setActiva(bool activa);
    QSize sizeHint() const override { return {kDiametro, kDiametro}; }

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    quint32 argb_;
    bool activa_ = false;
};
