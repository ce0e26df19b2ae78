#pragma once

#include <QScrollArea>

// A scroll area that asks for room for all of its content, where the
// toolkit's own asks for a small window onto it: a sheet keeps its designed
// size where the screen holds it and scrolls only when cut to the screen.
// Content narrower than the area is laid out to its width, never scrolled
// sideways.
class AreaDesplazable : public QScrollArea
{
    Q_OBJECT

public:
    explicit AreaDesplazable(QWidget *contenido, QWidget *parent = nullptr);

    QSize sizeHint() const override;
};
