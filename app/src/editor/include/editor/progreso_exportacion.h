#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>

// Tells the user how far an export written on a worker thread has gone, in
// the page's transient notice, once the work has taken more than a moment.
// The worker counts the frames done into `hechos`, starting from 0 when it
// begins (negative until then: the save dialog may still be open).
class ProgresoExportacion : public QObject
{
    Q_OBJECT

public:
    static constexpr int kEsperaMs = 300;
    static constexpr int kMiradaMs = 100;

    ProgresoExportacion(QWidget *pagina, std::shared_ptr<std::atomic<int>> hechos, int total);

    // The text of the notice for n frames done.
    static QString texto(int hechos, int total);

private:
    void mirar();

    QPointer<QWidget> pagina_;
    std::shared_ptr<std::atomic<int>> hechos_;
    int total_;
    int mostrado_ = -1;
    QElapsedTimer desde_;
    QTimer reloj_;
};
