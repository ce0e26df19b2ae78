#pragma once

#include "editor/deslizador.h"

#include <QScrollArea>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class AccionInspector;
class CampoConfirmable;
class CampoDuracion;
class EstadoEditor;
class Interruptor;
class MuestraColor;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SelectorCola;
class SelectorExpresiones;
struct Capa;

// The property column at the right of the editor: the storyboard, the
// selected panel and the selected layer. It keeps no state of its own: every
// notification of the editor puts the state of that moment into the controls
// it already has, so a control in use (a held slider, a field being typed
// into) carries on undisturbed, and every control calls one editor operation.
class Inspector : public QScrollArea
{
    Q_OBJECT

public:
    struct ColorPaleta
    {
        quint32 argb;
        const char *nombre;
    };
    // The text colours, in order; the first is the colour of new layers.
    static constexpr std::array<ColorPaleta, 6> kPaleta = {{
        {0xFF10151C, QT_TR_NOOP("Negro")},
        {0xFFFFFFFF, QT_TR_NOOP("Blanco")},
        {0xFFB3261E, QT_TR_NOOP("Rojo")},
        {0xFF1F4FB3, QT_TR_NOOP("Azul")},
        {0xFF2E6B45, QT_TR_NOOP("Verde")},
        {0xFFF2A33C, QT_TR_NOOP("Naranja")},
    }};

    explicit Inspector(EstadoEditor &editor, QWidget *parent = nullptr);

    void refrescar();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    void seccionGuion(QVBoxLayout *columna);
    void seccionPanel(QVBoxLayout *columna);
    QWidget *seccionCapa();
    QWidget *controlesTexto();
    QWidget *acciones();
    Deslizador *deslizador(QVBoxLayout *columna, const QString &nombre, Deslizador::Opciones opciones,
                           std::function<void(const QString &id, double v)> alCambiar);
    QLabel *titulo(const QString &texto, QWidget *padre);
    QLabel *etiqueta(const QString &texto, QWidget *padre);
    // Runs an operation on the layer selected when the user acts.
    void enCapa(const std::function<void(const QString &id)> &operacion);
    void refrescarCapa(const Capa &capa);
    void setIconos();

    EstadoEditor &editor_;
    // A rebuild asked for while hidden waits until the column shows.
    bool pendiente_ = false;

    CampoConfirmable *titulo_ = nullptr;
    CampoConfirmable *sinopsis_ = nullptr;
    QComboBox *distribucion_ = nullptr;
    QLabel *tituloPanel_ = nullptr;
    std::pair<int, int> casillaVista_{-1, -1}; // (selected panel, panels) its text shows
    std::optional<bool> conFondoVisto_;
    CampoConfirmable *nota_ = nullptr;
    CampoDuracion *duracion_ = nullptr;
    QLabel *fondo_ = nullptr;
    AccionInspector *quitar_ = nullptr;
    QLabel *pista_ = nullptr;
    QWidget *seccionCapa_ = nullptr;
    QLabel *tituloCapa_ = nullptr;
    SelectorExpresiones *expresiones_ = nullptr;
    Deslizador *x_ = nullptr;
    Deslizador *y_ = nullptr;
    Deslizador *tamano_ = nullptr;
    Deslizador *rotacion_ = nullptr;
    Interruptor *voltear_ = nullptr;
    QWidget *texto_ = nullptr;
    Deslizador *letra_ = nullptr;
    std::array<MuestraColor *, kPaleta.size()> muestras_{};
    QPushButton *escribir_ = nullptr;
    SelectorCola *cola_ = nullptr;
};
