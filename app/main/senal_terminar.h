#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Turns SIGTERM and SIGHUP, with which some desktops and shutdowns end a
// program, into a call on the UI thread, so the program closes its window
// the orderly way (pending edits written first) instead of dying mid-write.
// Nothing on Windows, where the session's end arrives as a message.
class SenalTerminar : public QObject
{
    Q_OBJECT

public:
    explicit SenalTerminar(std::function<void()> alTerminar, QObject *parent = nullptr);
    ~SenalTerminar() override;

private:
    std::function<void()> alTerminar_;
    QSocketNotifier *aviso_ = nullptr;
};
