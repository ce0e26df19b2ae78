#pragma once

#include <QVariantMap>

// Qt's file dialog keeps its history, sidebar and last folder in the user's
// Qt settings, shared by every Qt program; the program keeps what it needs
// in its own store instead. Held while a file dialog is open. Elsewhere
// those settings are a file: pointed where no folder can be made, it is
// never written. On Windows they are in the registry, which no path
// reaches: what the dialog writes there is put back as it was once the
// dialog is gone.
class MemoriaDeQtIntacta
{
public:
    MemoriaDeQtIntacta();
    ~MemoriaDeQtIntacta();
    MemoriaDeQtIntacta(const MemoriaDeQtIntacta &) = delete;
    MemoriaDeQtIntacta &operator=(const MemoriaDeQtIntacta &) = delete;

private:
#ifdef Q_OS_WIN
    QVariantMap antes_;
#endif
};
