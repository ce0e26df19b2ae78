#pragma once

#include "datos/vigia.h"

#include <memory>

// Requests of one kind that a receiver makes again and again, a search per
// keystroke or a preview per click, of which only the newest may show its
// answer. Each request keeps the Vigia it was given across its waits.
class Turno
{
public:
    Turno();
    Turno(const Turno &) = delete;
    Turno &operator=(const Turno &) = delete;

    // Starts a request for `receptor`: every earlier one stops being the newest.
    Vigia pedir(QObject *receptor);
    // Whatever is on its way is dropped when it arrives.
    void anular();
    // The newest request has not ended yet.
    bool enCurso() const { return cuenta_->enCurso; }

private:
    const std::shared_ptr<Vigia::Cuenta> cuenta_;
};
