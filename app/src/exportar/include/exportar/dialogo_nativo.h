#pragma once

#include "exportar/dialogo_guardar.h"

#include <QFuture>

class BaseDatos;

// The platform's save dialog. It opens in the folder the user last saved
// in, kept in the program's own settings in the store, else in the user's
// documents folder, else in the home folder. Qt's own memory of the dialog,
// shared by every Qt program, is left as it was.
class DialogoNativo : public DialogoGuardar
{
public:
    static inline const QString kClaveCarpeta = QStringLiteral("carpetaExportar");

    // Without a store the last folder is kept for the run only.
    explicit DialogoNativo(BaseDatos *almacen = nullptr);

    // The one the editor uses unless it is given another (DialogoGuardar::nativo).
    static DialogoNativo &delPrograma();

    std::optional<QString> pedirRuta(QWidget *padre, const TipoArchivo &tipo, const QString &nombreSugerido) override;

    // Keeps the last folder in this store from now on, starting from the one it holds.
    void recordarEn(BaseDatos &almacen);

    // Where the next dialog opens.
    QString carpetaInicial() const;

private:
    void recordar(const QString &carpeta);

    BaseDatos *almacen_ = nullptr;
    QFuture<std::optional<QString>> guardada_;
    std::optional<QString> ultima_;
};
