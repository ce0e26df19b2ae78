/*
 * Hands out numbered Vigias; a new request or a cancellation advances the shared count, outdating
 * earlier ones.
 */
#include "datos/turno.h"

Turno::Turno()
    : cuenta_(std::make_shared<Vigia::Cuenta>())
{
}

Vigia Turno::pedir(QObject *receptor)
{
    ++cuenta_->ultima;
    cuenta_->enCurso = true;
    return Vigia(receptor, cuenta_);
}

void Turno::anular()
{
    ++cuenta_->ultima;
    cuenta_->enCurso = false;
}
