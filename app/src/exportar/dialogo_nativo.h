#pragma once

#include "exportar/dialogo_guardar.h"

// The platform's save dialog, opened in the user's documents folder.
class DialogoNativo : public DialogoGuardar
{
public:
    std::optional<QString> pedirRuta(QWidget *padre, const TipoArchivo &tipo, const QString &nombreSugerido) override;
};
