#pragma once

#include <QString>

#include <optional>

class QWidget;

// The one kind of file a save dialog offers: its label and its extension
// without the dot.
struct TipoArchivo
{
    QString etiqueta;
    QString extension;
};

// Asks the user where to save a file. The exports go through this so that
// tests can answer in place of a person.
class DialogoGuardar
{
public:
    virtual ~DialogoGuardar() = default;

    // The path the user chose, as given, or nothing when they cancelled.
    virtual std::optional<QString> pedirRuta(QWidget *padre, const TipoArchivo &tipo,
                                             const QString &nombreSugerido) = 0;

    // The platform's own save dialog.
    static DialogoGuardar &nativo();
};
