#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>

class QSessionManager;
class QWidget;
class ZorbalinApp;

// Keeps the main window open until what the user did is stored: a close
// (the title bar's button, Alt+F4) first writes the pending edits and waits
// for the store; when a write fails, the user is asked whether to retry,
// close anyway or stay. The end of the desktop session does the same,
// waiting in place since the session will not come back for an answer later.
class GuardiaCierre : public QObject
{
    Q_OBJECT

public:
    enum class Respuesta { reintentar, cerrarSinGuardar, cancelar };
    // Asked with the store's reason when the pending edits could not be written.
    using Pregunta = std::function<Respuesta(QWidget *ventana, const QString &motivo)>;

    GuardiaCierre(QWidget *ventana, ZorbalinApp &app, Pregunta pregunta = preguntarConDialogo);

    // A close is writing or asking right now.
    bool enCurso() const { return enCurso_; }
    void terminarSesion(QSessionManager &sesion);

    static Respuesta preguntarConDialogo(QWidget *ventana, const QString &motivo);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QCoro::Task<> cerrar();

    QPointer<QWidget> ventana_;
    QPointer<ZorbalinApp> app_;
    Pregunta pregunta_;
    // Lets the next close through: the one the guard itself sends.
    bool listo_ = false;
    bool enCurso_ = false;
};
