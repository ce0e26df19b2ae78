#pragma once

#include "datos/base_datos.h"
#include "datos/turno.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <vector>

class EstadoEditor;
class HojaHistorial;
class QStackedWidget;
class RenderizadorSvg;
class VistaVersion;

// The version history of the editor: the sheet over the inspector column and
// the read-only preview in place of the board. While a version is previewed
// the editing widgets are off; leaving the preview shows the storyboard as
// it was, and restoring is one undoable change of the editor state.
class HistorialVersiones : public QObject
{
    Q_OBJECT

public:
    // columna holds the inspector, centro the board: each gets its page here.
    // edicion lists what edits the storyboard outside those two.
    HistorialVersiones(EstadoEditor &editor, BaseDatos &baseDatos, RenderizadorSvg &svg, QStackedWidget *columna,
                       QStackedWidget *centro, std::vector<QPointer<QWidget>> edicion, QObject *parent = nullptr);

    bool abierto() const;
    bool previsualizando() const;
    // A listing is on its way.
    bool listando() const { return listados_.enCurso(); }
    HojaHistorial *hoja() const { return hoja_; }
    VistaVersion *vista() const { return vista_; }

    void alternar();
    void abrir();
    void cerrar();
    void volverALaActual();
    QCoro::Task<> previsualizar(ResumenVersion version);
    QCoro::Task<> restaurar(ResumenVersion version);
    // Opens the sheet, asks for a name and keeps what is on screen under it.
    QCoro::Task<> guardarConNombre();
    QCoro::Task<> quitarNombre(ResumenVersion version);

signals:
    // After a listing or a preview has been shown, or has failed.
    void listadoTerminado();
    void previaTerminada();
    // After a name has been given or taken away, or that has failed.
    void nombreTerminado();

private:
    QCoro::Task<> recargar();
    void restaurarVista();
    // The version's document, or null after showing why it cannot be read.
    QCoro::Task<GuionPtr> cargar(ResumenVersion version);
    void aplicar(GuionPtr version);
    void seguirEditor();
    void marcarActual();
    void setEdicion(bool activa);

    EstadoEditor &editor_;
    BaseDatos &baseDatos_;
    QStackedWidget *columna_;
    QStackedWidget *centro_;
    std::vector<QPointer<QWidget>> edicion_;
    HojaHistorial *hoja_;
    VistaVersion *vista_;
    QTimer marcar_;
    // Only the newest listing and the newest preview are shown.
    Turno listados_;
    Turno previas_;
    QDateTime guardadoVisto_;
    GuionPtr guionVisto_;
};
