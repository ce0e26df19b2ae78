#pragma once

#include <QObject>
#include <QPointer>
#include <QtGlobal>

#include <memory>

class Turno;

// Kept across a wait by whoever will use what the wait brings, on the UI
// thread: it says whether that may still be used. The receiver must live;
// a request that took a turn (Turno) must also still be the newest of it,
// as an older answer arriving later would put stale work on screen.
class Vigia
{
public:
    explicit Vigia(QObject *receptor);
    ~Vigia();
    Vigia(const Vigia &) = delete;
    Vigia &operator=(const Vigia &) = delete;

    // The receiver lives, whether or not a newer request has started.
    bool vive() const { return !receptor_.isNull(); }
    // The receiver lives and no newer request of the same turn has started.
    explicit operator bool() const;

private:
    friend class Turno;
    // Shared with the turn: the receiver that owns the turn may be freed
    // while a request still waits, and its Vigia ends after it.
    struct Cuenta
    {
        quint64 ultima = 0;
        bool enCurso = false;
    };
    Vigia(QObject *receptor, std::shared_ptr<Cuenta> cuenta);

    const QPointer<QObject> receptor_;
    const std::shared_ptr<Cuenta> cuenta_;
    const quint64 numero_ = 0;
};
