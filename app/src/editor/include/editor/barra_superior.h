#pragma once

#include <QWidget>

#include <functional>

class BotonExportar;
class CampoConfirmable;
class EstadoEditor;
class QLabel;
class QPushButton;
class QToolButton;

// The editor's top bar: back, the storyboard title, the save status, undo,
// redo, the history, the presentation, save, the export menu and the shortcuts sheet. It follows the editor state on
// every notification.
class BarraSuperior : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kAlto = 56;
    static constexpr int kAnchoTitulo = 260;

    BarraSuperior(EstadoEditor &editor, std::function<void()> alVolver, std::function<void()> alGuardar,
                  QWidget *parent = nullptr);

    CampoConfirmable *titulo() const { return titulo_; }
    QLabel *estadoGuardado() const { return estado_; }
    QToolButton *botonDeshacer() const { return deshacer_; }
    QToolButton *botonRehacer() const { return rehacer_; }
    QPushButton *botonGuardar() const { return guardar_; }
    BotonExportar *botonExportar() const { return exportar_; }
    QToolButton *botonAtajos() const { return atajos_; }
    QToolButton *botonHistorial() const { return historial_; }
    QToolButton *botonPresentar() const { return presentar_; }

    // "No se pudo guardar", "Guardando…", "Sin cambios" or "Guardado HH:MM".
    static QString textoEstado(const EstadoEditor &editor);

signals:
    // The "?" button: the sheet of keyboard shortcuts.
    void pedirAtajos();

protected:
    void changeEvent(QEvent *evento) override;

private:
    void refrescar();
    void setIconos();
    QToolButton *botonIcono(const QString &ayuda);

    EstadoEditor &editor_;
    QToolButton *volver_;
    CampoConfirmable *titulo_;
    QLabel *estado_;
    QToolButton *deshacer_;
    QToolButton *rehacer_;
    QToolButton *historial_;
    QToolButton *presentar_;
    QPushButton *guardar_;
    BotonExportar *exportar_;
    QToolButton *atajos_;
};
