#pragma once

#include <QScrollArea>
#include <QStringList>

#include <optional>
#include <vector>

class FundidoBorde;
class Pastilla;
class QHBoxLayout;

// The strip of category chips of the library: "Todo" first, then one chip per
// category in the order given. It scrolls sideways, by the wheel too, and
// follows the keyboard focus; an edge past which chips lie fades out, with a
// chevron that scrolls on when clicked.
class TiraCategorias : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr int kAlto = 30;

    explicit TiraCategorias(QWidget *parent = nullptr);

    // Rebuilds the chips only when the categories changed, and says whether it
    // did; marks the current one (none: "Todo").
    bool mostrar(const QStringList &categorias, const std::optional<QString> &actual);
    const std::vector<Pastilla *> &chips() const { return chips_; }

signals:
    // None for "Todo".
    void elegida(const std::optional<QString> &categoria);

protected:
    void wheelEvent(QWheelEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    Pastilla *nuevoChip(const QString &texto, std::optional<QString> categoria);
    // The fades over the left and the right edge, shown while chips lie past them.
    void mostrarBordes();

    QWidget *contenido_;
    QHBoxLayout *fila_;
    QStringList categorias_;
    std::vector<Pastilla *> chips_;
    FundidoBorde *izquierdo_ = nullptr;
    FundidoBorde *derecho_ = nullptr;
};
