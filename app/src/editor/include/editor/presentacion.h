#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

enum class Accion;
class EstadoEditor;
class LienzoPanel;
class RenderizadorSvg;

// The storyboard told in time: full screen on the screen of the window it
// opens from, one panel at a time at the largest size that fits, centred on
// a dark backdrop, its note below and its number in a corner that fades.
// Keys and clicks step through the panels; P plays them, each for its
// duration, under a thin line that shows the time left. It only reads the
// editor state: leaving with Escape finds the editor as it was.
class Presentacion : public QWidget
{
    Q_OBJECT

public:
    static inline const QColor kFondo = QColor(0x12, 0x14, 0x18);
    static constexpr int kMargen = 32;
    static constexpr int kAltoNota = 72;
    static constexpr int kGrosorAvance = 3;
    // How long the panel number stays before it fades, and the fade.
    static constexpr int kNumeroVisibleMs = 2000;
    static constexpr int kFundidoMs = 600;

    // forma: the panels' width over their height, as the board draws them.
    Presentacion(EstadoEditor &editor, RenderizadorSvg &svg, double forma, QWidget *parent = nullptr);

    // Opens over the window of `desde`, on its screen, at panel `inicio`.
    static Presentacion *abrir(EstadoEditor &editor, RenderizadorSvg &svg, double forma, QWidget *desde, int inicio);

    int actual() const { return actual_; }
    int total() const;
    bool reproduciendo() const { return reproduciendo_; }
    bool notasVisibles() const { return notas_; }
    LienzoPanel *lienzo() const { return lienzo_; }
    // Where the panel goes: the largest rectangle of its shape that fits.
    QRect marcoPanel() const;
    // What a step to another panel redraws: the panel, its number, its note
    // and the line; the backdrop around them stays.
    QRegion zonaDePaso() const;

    void ir(int indice);
    void siguiente();
    void anterior();
    void alternarReproduccion();
    void alternarNotas();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    // Whether the action was the presentation's.
    bool hacer(Accion accion);
    void mostrarPanel();
    void anunciar();
    void programarPaso();
    double opacidadNumero() const;
    QRect zonaNota() const;
    QRect zonaAvance() const;

    EstadoEditor &editor_;
    RenderizadorSvg &svg_;
    double forma_;
    int actual_ = 0;
    bool notas_ = true;
    bool reproduciendo_ = false;
    LienzoPanel *lienzo_ = nullptr;
    // Playback: one shot per panel, and a tick that redraws the line.
    QTimer paso_;
    QTimer tic_;
    QElapsedTimer enPanel_;
    qint64 restanteMs_ = 0;
    // Since the number last appeared.
    QElapsedTimer numero_;
    QTimer fundido_;
    QPointer<QWidget> focoAnterior_;
};
