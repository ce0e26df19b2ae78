#include "datos/vigia.h"

#include <utility>

Vigia::Vigia(QObject *receptor)
    : receptor_(receptor)
{
}

Vigia::Vigia(QObject *receptor, std::shared_ptr<Cuenta> cuenta)
    : receptor_(receptor)
    , cuenta_(std::move(cuenta))
    , numero_(cuenta_->ultima)
{
}

Vigia::~Vigia()
{
    // The newest request is under way until the wait that holds it ends, however it ends.
    if (cuenta_ && cuenta_->ultima == numero_)
        cuenta_->enCurso = false;
}

Vigia::operator bool() const
{
    return vive() && (!cuenta_ || cuenta_->ultima == numero_);
}
