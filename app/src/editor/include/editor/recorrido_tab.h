#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

// Tab and Shift+Tab across a page made of columns: every stop of the first
// column, then of the next, and round again, each column keeping its own
// order. The toolkit's single focus chain cannot promise that: widgets made
// later (the board's cells) join its end, and containers that hand their
// focus to a child cannot be moved in it.
class RecorridoTab
{
public:
    void setColumnas(std::vector<QWidget *> columnas);
    // Moves the focus to the next (or previous) stop; false when there is none.
    bool mover(bool adelante) const;

private:
    // The stops in the order Tab visits them.
    std::vector<QWidget *> paradas() const;

    std::vector<QPointer<QWidget>> columnas_;
};
