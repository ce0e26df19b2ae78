#pragma once

#include <QLabel>
#include <QStringList>

// The texts of every label below a widget, as a reader of the screen finds them.
inline QStringList textosEtiquetas(const QWidget *raiz)
{
    QStringList textos;
    for (const QLabel *etiqueta : raiz->findChildren<QLabel *>())
        textos << etiqueta->text();
    return textos;
}
