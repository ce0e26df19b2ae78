#pragma once

#include "datos/resumen_version.h"

#include <QFrame>
#include <QTimer>

#include <cstdint>
#include <optional>
#include <vector>

class EntradaVersion;
class QLabel;
class RenderizadorSvg;
class QListWidget;
class QPushButton;
class QToolButton;

// The side sheet of kept versions, newest first, under a heading for each day.
// Arrow keys move through the list, Enter or a click asks to preview the
// chosen version, Ctrl+Enter to restore it, Escape to leave; two buttons ask
// to keep what is on screen under a name and to take a chosen version's name
// away. What follows is the owner's business.
class HojaHistorial : public QFrame
{
    Q_OBJECT

public:
    explicit HojaHistorial(RenderizadorSvg &svg, QWidget *parent = nullptr);

    QListWidget *lista() const { return lista_; }
    QLabel *aviso() const { return aviso_; }
    QToolButton *botonCerrar() const { return cerrar_; }
    QPushButton *botonGuardarVersion() const { return guardar_; }
    QPushButton *botonQuitarNombre() const { return quitarNombre_; }
    // The version on that row; null for a day's heading.
    EntradaVersion *entrada(int fila) const;

    // Keeps the chosen line when it is still listed.
    // Days are told apart by the clock at the moment of the call.
    void setVersiones(const std::vector<ResumenVersion> &versiones);
    // Marks one line "Actual": the newest whose document has this fingerprint.
    // When the mark moves to another version, the highlight goes with it.
    void setActual(std::optional<std::size_t> huella);
    // A line under the title: loading, an empty history or an error; empty hides it.
    void setAviso(const QString &texto, bool error = false);
    // A notice that stays long enough to be read, even when the list is
    // listed again meanwhile; another notice replaces it.
    void avisarUnRato(const QString &texto);
    std::optional<ResumenVersion> elegida() const;

signals:
    void previsualizar(const ResumenVersion &version);
    void restaurar(const ResumenVersion &version);
    void salir();
    void cerrar();
    void guardarVersion();
    void quitarNombre(const ResumenVersion &version);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    void setIconos();
    void nombrar(int fila);
    void marcarActual();
    void anadirDia(const QString &texto);
    int anchoLineas() const;
    // Sizes the rows from the width the list gives them.
    void medir();
    void medir(int fila);
    // The newest version, first of the list.
    void irALaPrimera();
    void alElegir();

    RenderizadorSvg &svg_;
    QToolButton *cerrar_;
    QPushButton *guardar_;
    QPushButton *quitarNombre_;
    QLabel *aviso_;
    QListWidget *lista_;
    std::optional<std::size_t> huellaActual_;
    std::optional<std::int64_t> idActual_;
    QTimer avisoFijo_;
};
