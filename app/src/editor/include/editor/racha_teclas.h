#pragma once

#include "dominio/guion.h"

#include <QElapsedTimer>
#include <QString>

class EstadoEditor;

// Makes a run of presses of one key on one layer a single undo step, as a
// drag is: the first press records the step, and the presses that follow
// without a pause change the layer live. A held key repeats its press, so it
// never pauses; letting go starts the pause. Another key, another layer, or
// any other change of the storyboard in between starts a new step.
class RachaTeclas
{
public:
    static constexpr int kPausaMs = 500;

    explicit RachaTeclas(EstadoEditor &editor);

    // Before the live change of a press: records the undo step when the
    // press starts a run.
    void pulsar(int tecla, const QString &capa);
    // After that change: what the run left behind.
    void hecho();
    // A key let go; the run of that key may go on only until the pause ends.
    void soltar(int tecla);

private:
    bool continua(int tecla, const QString &capa) const;

    EstadoEditor &editor_;
    int tecla_ = 0;
    QString capa_;
    int panel_ = -1;
    // The storyboard the step recorded, and the one the last press left.
    GuionPtr inicio_;
    GuionPtr dejado_;
    QElapsedTimer reloj_;
};
