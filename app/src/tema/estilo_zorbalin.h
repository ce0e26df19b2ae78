#pragma once

#include <QProxyStyle>

// Fusion with the theme's own timings; the style sheet wraps it.
class EstiloZorbalin : public QProxyStyle
{
    Q_OBJECT
public:
    EstiloZorbalin();

    void setRetardoAyuda(int ms) { retardoAyudaMs_ = ms; }

    int styleHint(StyleHint hint, const QStyleOption *opcion = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *retorno = nullptr) const override;

private:
    int retardoAyudaMs_ = 450;
};
