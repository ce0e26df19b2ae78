/*
 * Filters the whole application's events and turns a plain Enter on an enabled button inside the
 * page into an animated click, swallowing the key.
 */
#include "tema/intro_pulsa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

IntroPulsa::IntroPulsa(QWidget *pagina)
    : QObject(pagina)
    , pagina_(pagina)
{
    qApp->installEventFilter(this);
}

bool IntroPulsa::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress || !pagina_)
        return false;
    const auto *tecla = static_cast<QKeyEvent *>(evento);
    const bool intro = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // The keypad's Enter carries its own modifier, so that one is let through; a held key presses
    // only once.
    if (!intro || (tecla->modifiers() & ~Qt::KeypadModifier) || tecla->isAutoRepeat())
        return false;
    auto *boton = qobject_cast<QAbstractButton *>(objeto);
    if (!boton || !boton->isEnabled() || !pagina_->isAncestorOf(boton) || qobject_cast<QDialog *>(boton->window()))
        return false;
    boton->animateClick();
    return true;
}
