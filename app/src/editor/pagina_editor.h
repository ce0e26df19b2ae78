#pragma once

#include "datos/base_datos.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class AreaTablero;
class BarraSuperior;
class EstadoEditor;
class HistorialVersiones;
class LienzoPanel;
class QStackedLayout;
class Tablero;

// The screen on which one stored storyboard is edited. It loads the
// storyboard, owns its editing state for as long as it lives, lays out the top
// bar, the board of panel canvases and the side columns, binds the keyboard
// shortcuts, and saves on request and on leaving.
class PaginaEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kAnchoBiblioteca = 288;
    static constexpr int kAnchoInspector = 312;

    PaginaEditor(QString guionId, std::function<void()> alCerrar, BaseDatos &baseDatos = BaseDatos::instancia(),
                 QWidget *parent = nullptr);
    ~PaginaEditor() override;

    EstadoEditor &editor() const { return *_editor; }
    bool cargando() const { return _cargando; }
    const std::optional<QString> &error() const { return _error; }
    BarraSuperior *barra() const { return barra_; }
    HistorialVersiones *historial() const { return historial_; }
    // The canvas of a panel, or null when the board has no such cell.
    LienzoPanel *lienzo(int indice) const;
    // Capture keys: the drawn board, and each panel canvas by index.
    QWidget *claveTablero() const { return _claveTablero; }
    QWidget *claveCasilla(int indice) const;
    // Confirms a field being typed into and writes every edit not yet stored,
    // edits made meanwhile included; the store's reason when it refused.
    QCoro::Task<std::optional<QString>> guardarPendiente();

signals:
    // Loading ended, with the editor or with the error view.
    void cargaTerminada();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    enum class Atajo { guardar, deshacer, rehacer, historial };

    QCoro::Task<> _cargar();
    // Whether the explicit save went through.
    QCoro::Task<bool> guardarAhora();
    QCoro::Task<std::optional<QString>> escribirTodo();
    QCoro::Task<> _guardar();
    QCoro::Task<> _salir();
    void _aviso(const QString &texto);
    QWidget *_tableroWidget();
    QWidget *_casilla(int indice);

    QWidget *vistaCarga();
    QWidget *vistaError();
    QWidget *vistaEditor();
    void mostrar(QWidget *vista);
    void refrescar();
    static std::optional<Atajo> atajoDe(const QKeyEvent &tecla);
    void ejecutar(Atajo atajo);

    QString guionId_;
    std::function<void()> alCerrar_;
    BaseDatos &baseDatos_;

    EstadoEditor *_editor;
    QPointer<QWidget> _claveTablero;
    std::map<int, QPointer<QWidget>> _clavesCasilla;
    bool _cargando = true;
    std::optional<QString> _error;

    QStackedLayout *pila_;
    QWidget *contenido_ = nullptr;
    BarraSuperior *barra_ = nullptr;
    Tablero *tablero_ = nullptr;
    AreaTablero *area_ = nullptr;
    HistorialVersiones *historial_ = nullptr;
};
