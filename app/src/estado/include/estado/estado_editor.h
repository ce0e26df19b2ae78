#pragma once

#include "datos/base_datos.h"
#include "estado/descripcion_capa.h"
#include "estado/ediciones.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <optional>

// Where art dropped on the board lands; absent values fall back to the
// selected panel and the kind's default place.
struct ColocacionActivo
{
    std::optional<int> panel{};
    std::optional<double> fx{};
    std::optional<double> fy{};
    // Asked for as the background (Shift held): taken by an imported picture (ediciones::alFondo).
    bool fondo = false;
};

// A position set from the inspector; an absent coordinate keeps its value.
struct PosicionCapa
{
    std::optional<double> x{};
    std::optional<double> y{};
};

// The storyboard being edited, its selection, undo history and autosave.
// Views read it through the getters, call its operations and rebuild on
// cambiado(), which reaches listeners synchronously in connection order.
class EstadoEditor : public QObject
{
    Q_OBJECT

public:
    static constexpr std::size_t kMaximoDeshacer = 80;
    static constexpr int kEsperaTrasCambioMs = 900;
    static constexpr int kEsperaTrasHistorialMs = 600;
    // After a failed write the store is tried again by itself, waiting twice
    // as long after each refusal, up to the last wait.
    static constexpr int kPrimerReintentoMs = 2000;
    static constexpr int kUltimoReintentoMs = 60000;

    using CambioCapa = ediciones::CambioCapa;

    explicit EstadoEditor(BaseDatos &baseDatos, QObject *parent = nullptr);

    BaseDatos &baseDatos() const { return baseDatos_; }
    const GuionPtr &guion() const { return guion_; }
    int panelSeleccionado() const { return panelSeleccionado_; }
    const std::optional<QString> &capaSeleccionadaId() const { return capaSeleccionadaId_; }
    const std::optional<QString> &capaEnEdicion() const { return capaEnEdicion_; }
    const CabezasPorGrupo &mapaCabezas() const { return mapaCabezas_; }
    // What describing the panels needs from the library, as read when the storyboard was opened.
    ArteConocido arteConocido() const { return {mapaCabezas_, nombresEscenas_}; }
    const std::deque<GuionPtr> &pilaDeshacer() const { return pilaDeshacer_; }
    const std::deque<GuionPtr> &pilaRehacer() const { return pilaRehacer_; }
    // Active while an autosave is pending.
    const QTimer &temporizadorGuardado() const { return temporizador_; }
    const std::optional<QDateTime> &ultimoGuardado() const { return ultimoGuardado_; }
    bool sucio() const { return sucio_; }
    // Why the last write failed, in the user's words, until a write goes through.
    const std::optional<QString> &errorGuardado() const { return errorGuardado_; }

    const PanelPtr &panelActivo() const;
    CapaPtr capaSeleccionada() const;
    bool puedeDeshacer() const { return !pilaDeshacer_.empty(); }
    bool puedeRehacer() const { return !pilaRehacer_.empty(); }
    static CapaPtr capaEn(const Panel &panel, const std::optional<QString> &id) { return ediciones::capaEn(panel, id); }

    QCoro::Task<void> abrir(GuionPtr g);
    QCoro::Task<void> guardar();
    QCoro::Task<void> guardarAhora();
    // Writes until the store holds the last edit, edits made during a write
    // included; what leaves the storyboard (back, closing) waits for it.
    QCoro::Task<void> guardarTodo();
    void capturaHistorial();
    void deshacer();
    void rehacer();
    // Puts a stored version in place of the storyboard as one undoable change;
    // the storyboard keeps its id, so the next save writes over its own row.
    void restaurar(GuionPtr version);
    void soltar();

    void anadirActivo(const Activo &activo, ColocacionActivo donde = {});
    // The shape the board draws its panels at, width over height, which new
    // characters and objects take so that their art shows undistorted. It is
    // how the storyboard is seen, not part of it: nothing is recorded or notified.
    void setFormaPanel(double anchoSobreAlto) { formaPanel_ = anchoSobreAlto; }
    double formaPanel() const { return formaPanel_; }
    void setFondo(const Activo &activo, std::optional<int> panel = std::nullopt);
    void quitarFondo();
    void eliminarCapa(const QString &id);
    void duplicarCapa(const QString &id);
    void ordenarZ(const QString &id, bool alFrente);
    static double topeZ(const Panel &panel) { return ediciones::topeZ(panel); }
    void moverCapa(const QString &id, double dx, double dy);
    void escalarCapa(const QString &id, double factor);
    void setPosicion(const QString &id, PosicionCapa posicion);
    void setTamano(const QString &id, double alto, double ancho);
    void setRotacion(const QString &id, double grados);
    void setVoltear(const QString &id, bool voltear);
    void setTamTexto(const QString &id, double tam);
    void setColorTexto(const QString &id, quint32 color);
    // One undo step; a drag of the tail's tip calls capturaHistorial first and
    // then moverCola, which records nothing.
    void setCola(const QString &id, const ColaBocadillo &cola);
    void moverCola(const QString &id, double x, double y);
    // The selected balloon's tail aimed at what comes next (ediciones::siguienteCola).
    void siguienteCola(const QString &id);
    void setExpresion(const QString &id, const QString &expresion);
    QStringList expresionesDe(const Capa &capa) const { return ediciones::expresionesDe(capa, mapaCabezas_); }
    static QString grupoDe(const Capa &capa) { return ediciones::grupoDe(capa); }
    void empezarEdicionTexto(const QString &id);
    void setTextoVivo(const QString &id, const QString &texto);
    void terminarEdicionTexto();
    void cambiarTitulo(const QString &titulo);
    void cambiarSinopsis(const QString &sinopsis);
    void cambiarNota(int indice, const QString &nota);
    void cambiarDuracion(int indice, double segundos);
    void cambiarDistribucion(int filas, int columnas);
    void seleccionarPanel(int indice);
    void seleccionarCapa(const std::optional<QString> &id);

signals:
    void cambiado();
    // Something the user should know about a write that went through: another
    // program had changed or deleted the storyboard meanwhile.
    void aviso(const QString &texto);

private:
    void registrarPaso();
    // Records the step, installs the value and notifies; the caller builds the
    // value first, so an edit that throws leaves the history as it was.
    void _mutar(GuionPtr nuevo);
    void _marcarSucio();
    void _postHistorial();
    void _capa(const QString &id, const CambioCapa &cambio, bool historial = true);
    QCoro::Task<void> autoguardar();
    void anotarFallo(const QString &motivo);
    int esperaReintento() const;
    void limitarPanelSeleccionado();
    std::size_t indiceActivo() const { return std::size_t(panelSeleccionado_); }

    BaseDatos &baseDatos_;
    GuionPtr guion_;
    int panelSeleccionado_ = 0;
    std::optional<QString> capaSeleccionadaId_{};
    std::optional<QString> capaEnEdicion_{};
    CabezasPorGrupo mapaCabezas_{};
    std::map<QString, QString> nombresEscenas_{};
    std::deque<GuionPtr> pilaDeshacer_{};
    std::deque<GuionPtr> pilaRehacer_{};
    QTimer temporizador_;
    std::optional<QDateTime> ultimoGuardado_{};
    std::optional<QString> errorGuardado_{};
    bool sucio_ = false;
    double formaPanel_ = 1;
    // Counts every change that makes the state dirty, so that a write can tell
    // whether the storyboard moved on while it was running.
    quint64 cambios_ = 0;
    // Failed writes since the last one that went through.
    int fallosSeguidos_ = 0;
};
