#pragma once

#include "exportar/dialogo_guardar.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// Answers the save dialog in place of a person: with `respuesta` (nothing is
// a cancel), after running `mientras` as if the dialog were open. It keeps
// every question it was asked.
class DialogoFalso : public DialogoGuardar
{
public:
    struct Pregunta
    {
        QPointer<QWidget> padre;
        TipoArchivo tipo;
        QString nombre;
    };

    std::optional<QString> pedirRuta(QWidget *padre, const TipoArchivo &tipo, const QString &nombreSugerido) override
    {
        preguntas.push_back({padre, tipo, nombreSugerido});
        if (mientras)
            mientras();
        return respuesta;
    }

    std::optional<QString> respuesta;
    std::function<void()> mientras;
    std::vector<Pregunta> preguntas;
};
