#pragma once

#include "datos/resumen_version.h"

#include <QDateTime>
#include <QWidget>

class MiniTablero;
class QLabel;
class RenderizadorSvg;

// One line of the history list: the miniature of the version's board, the
// name the user kept it under (first, when it has one), the time it was saved
// (the list's heading above it names the day), what changed since the version
// before it (anterior, null for the oldest listed), and the mark of the
// version on screen. Its height follows its width (heightForWidth).
class EntradaVersion : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kAnchoMiniatura = 72;
    static constexpr int kAltoMiniatura = 50;

    EntradaVersion(ResumenVersion version, const ResumenVersion *anterior, RenderizadorSvg &svg,
                   QWidget *parent = nullptr);

    const ResumenVersion &version() const { return version_; }
    void setActual(bool actual);
    bool actual() const { return actual_; }
    // "hace 3 min", "ayer a las 18:05"… measured from ahora.
    QString cuando(const QDateTime &ahora = QDateTime::currentDateTime()) const;
    // The exact date and time, for the tooltip.
    QString exacta() const;
    // What a screen reader says of the line: its time, its changes and whether it is on screen.
    QString nombreAccesible() const;
    void actualizarTiempo();

protected:
    void changeEvent(QEvent *evento) override;

private:
    void setTema();

    ResumenVersion version_;
    bool actual_ = false;
    MiniTablero *mini_;
    QLabel *nombre_;
    QLabel *tiempo_;
    QLabel *detalle_;
    QLabel *marca_;
};
