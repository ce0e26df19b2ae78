#pragma once

#include "datos/base_datos.h"
#include "editor/recorrido_tab.h"
#include "exportar/dialogo_guardar.h"
#include "exportar/exportador.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

enum class Accion;
class AreaTablero;
class Inspector;
class BarraSuperior;
class EstadoEditor;
class HistorialVersiones;
class LienzoPanel;
class QStackedLayout;
class RenderizadorSvg;
class Tablero;

// The screen on which one stored storyboard is edited. It loads the
// storyboard, owns its editing state for as long as it lives, lays out the top
// bar, the board of panel canvases and the side columns, binds the keyboard
// shortcuts, saves on request and on leaving, and exports the board, one
// panel or the whole storyboard.
class PaginaEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kAnchoBiblioteca = 288;
    static constexpr int kAnchoInspector = 312;

    static constexpr double kRatioTablero = 2.5;
    static constexpr double kRatioCasilla = 3;

    PaginaEditor(QString guionId, std::function<void()> alCerrar, BaseDatos &baseDatos, RenderizadorSvg &svg,
                 DialogoGuardar &dialogoGuardar = DialogoGuardar::nativo(), QWidget *parent = nullptr);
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
    // Whether an export is under way, with the editing aids hidden.
    bool capturando() const { return _capturando > 0; }
    // Confirms a field being typed into and writes every edit not yet stored,
    // edits made meanwhile included; the store's reason when it refused.
    QCoro::Task<std::optional<QString>> guardarPendiente();

signals:
    // Loading ended, with the editor or with the error view.
    void cargaTerminada();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    bool focusNextPrevChild(bool adelante) override;

private:
    using Exportacion = std::function<QCoro::Task<std::optional<QString>>()>;

    QCoro::Task<> _cargar();
    // Whether the explicit save went through.
    QCoro::Task<bool> guardarAhora();
    QCoro::Task<std::optional<QString>> escribirTodo();
    QCoro::Task<> _guardar();
    QCoro::Task<> _salir();
    void _aviso(const QString &texto);
    QCoro::Task<std::optional<QString>> _sinAyudas(Exportacion accion);
    void mostrarAyudas(bool mostrar);
    QCoro::Task<> exportar(Exportacion accion, QString avisoLogrado);
    void _exportarPng();
    void _exportarPanel();
    void _exportarPdf();
    QCoro::Task<> _exportarGif();
    std::map<int, Exportador::Clave> clavesPaneles() const;
    // The panels' width over their height as the board draws them; 0 before it has.
    double formaPaneles() const;
    void _presentar();
    QWidget *_tableroWidget();
    QWidget *_casilla(int indice);

    QWidget *vistaCarga();
    QWidget *vistaError();
    QWidget *vistaEditor();
    void mostrar(QWidget *vista);
    void refrescar();
    void ejecutar(Accion accion);

    QString guionId_;
    std::function<void()> alCerrar_;
    BaseDatos &baseDatos_;
    RenderizadorSvg &svg_;
    DialogoGuardar &dialogoGuardar_;

    EstadoEditor *_editor;
    QPointer<QWidget> _claveTablero;
    std::map<int, QPointer<QWidget>> _clavesCasilla;
    bool _cargando = true;
    std::optional<QString> _error;
    // Exports under way: the aids stay hidden until the last one ends.
    int _capturando = 0;

    QStackedLayout *pila_;
    QWidget *contenido_ = nullptr;
    BarraSuperior *barra_ = nullptr;
    Tablero *tablero_ = nullptr;
    AreaTablero *area_ = nullptr;
    HistorialVersiones *historial_ = nullptr;
    RecorridoTab recorrido_;
};
