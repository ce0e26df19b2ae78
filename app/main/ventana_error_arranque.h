#pragma once

#include <QMessageBox>

#include <exception>

struct EstadoAlmacen;

// The program's resources folder that start-up did not find.
struct FaltanRecursos
{
    QString raiz;
};

// The store at ruta, held by another start of the program that did not answer.
struct AlmacenOcupado
{
    QString ruta;
};

// The window shown when the program cannot start as it is: what happened in
// plain words, the store's technical text in the details area below and, for
// a store that cannot be read, the offer to set the file aside (renamed, never
// deleted) and start with an empty one. Closing is the default answer.
class VentanaErrorArranque : public QMessageBox
{
public:
    // A store that is not a database or is damaged.
    explicit VentanaErrorArranque(const EstadoAlmacen &ilegible, QWidget *parent = nullptr);
    // Any other failure of the store at ruta: its reason in the user's words,
    // the store's own text in the details.
    VentanaErrorArranque(const QString &ruta, const std::exception &fallo, QWidget *parent = nullptr);
    explicit VentanaErrorArranque(const AlmacenOcupado &ocupado, QWidget *parent = nullptr);
    // An installation without its resources folder: nothing to offer but closing.
    explicit VentanaErrorArranque(const FaltanRecursos &faltan, QWidget *parent = nullptr);

    // The offer to set the file aside; null when there is none.
    QAbstractButton *botonApartar() const { return apartar_; }
    bool apartarElegido() const { return apartar_ && clickedButton() == apartar_; }

private:
    void preparar(const QString &titulo, const QString &explicacion, const QString &detalle);

    QAbstractButton *apartar_ = nullptr;
};
