#pragma once

#include "datos/activo.h"
#include "datos/imagenes_usuario.h"
#include "datos/turno.h"

#include <QCoroTask>
#include <QFuture>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class BaseDatos;
class EstadoEditor;
class IndicadorCircular;
class ModeloActivos;
class Pastilla;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class RejillaActivos;
class RenderizadorSvg;
class TiraCategorias;
class Vacio;

// The art library, the left column of the editor: the pieces indexed in the
// store, browsed by kind, category and words, and after them the pictures the
// user imported ("Mis imágenes"), which it imports, renames and removes. A
// click on a card adds its piece to the selected panel; a card dragged onto a
// panel's canvas places it there. It reads the store directly and changes the
// storyboard only through anadirActivo; it does not follow the storyboard's changes.
class BibliotecaActivos : public QWidget
{
    Q_OBJECT
public:
    struct Tipo
    {
        QString clave, etiqueta, icono;
    };
    // The four kinds of the art pack, in tab order.
    static const std::vector<Tipo> &tipos();
    // The tab after them: the pictures the user imported.
    static const Tipo &tipoImagenes();

    BibliotecaActivos(EstadoEditor &editor, BaseDatos &baseDatos, RenderizadorSvg &svg, QWidget *parent = nullptr);

    const QString &tipo() const { return _tipo; }
    const std::optional<QString> &categoria() const { return _categoria; }
    const QStringList &categorias() const { return _categorias; }
    bool cargando() const { return _cargando; }
    int totalActivos() const { return _totalActivos; }
    const std::vector<Activo> &piezas() const;

    QLineEdit *buscador() const { return buscador_; }
    const std::vector<Pastilla *> &pestanas() const { return pestanas_; }
    TiraCategorias *tira() const { return tira_; }
    RejillaActivos *rejilla() const { return rejilla_; }
    Vacio *vacio() const { return vacio_; }
    IndicadorCircular *indicador() const { return indicador_; }
    QLabel *total() const { return total_; }
    QPushButton *botonImportar() const { return importar_; }

    // Imports the files into the store's pictures and shows them.
    QCoro::Task<> importar(QStringList archivos);
    // Asks before it removes the picture from the store.
    void quitarImagen(const Activo &imagen);
    void renombrarImagen(const Activo &imagen);

protected:
    void changeEvent(QEvent *evento) override;
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;

private:
    QCoro::Task<> _refrescar();
    QCoro::Task<> _contar();
    // The characters' heads, asked once: a pose is shown with its neutral one.
    QCoro::Task<> _cabezas();
    void _cambiarTipo(const QString &tipo);
    void elegirCategoria(const std::optional<QString> &categoria);
    void buscar(const QString &texto);
    void aplicar(QStringList categorias, std::vector<Activo> piezas);
    std::vector<Activo> conMiniaturas(const std::vector<ImagenUsuario> &imagenes);

    QWidget *cabecera();
    QWidget *campoBusqueda();
    QWidget *filaPestanas();
    void setIconos();
    void mostrarTotal();
    void mostrarPestanas();
    void mostrarCategorias();
    void mostrarCuerpo();
    void mostrarIndicador();
    bool enImagenes() const { return _tipo == tipoImagenes().clave; }
    QCoro::Task<> _pedirImportar();
    QCoro::Task<> _cambiarImagen(QFuture<void> cambio);
    void menuImagen(const QPoint &donde);

    EstadoEditor &editor_;
    BaseDatos &baseDatos_;
    RenderizadorSvg &svg_;

    QString _tipo = QStringLiteral("escena");
    std::optional<QString> _categoria;
    QString _busqueda;
    QStringList _categorias;
    bool _cargando = true;
    int _totalActivos = 0;
    // Only the newest refresh may show its results.
    Turno turno_;
    // The kind _categorias belong to; none until the first refresh brings them.
    std::optional<QString> tipoCategorias_;
    // The body keeps what it shows while a refresh is quick; the progress
    // indicator replaces it only when this runs out first.
    QTimer esperaIndicador_;

    QLabel *total_ = nullptr;
    QPushButton *importar_ = nullptr;
    QLineEdit *buscador_ = nullptr;
    QAction *lupa_ = nullptr;
    QAction *borrar_ = nullptr;
    std::vector<Pastilla *> pestanas_;
    TiraCategorias *tira_ = nullptr;
    QStackedWidget *cuerpo_ = nullptr;
    IndicadorCircular *indicador_ = nullptr;
    Vacio *vacio_ = nullptr;
    RejillaActivos *rejilla_ = nullptr;
    ModeloActivos *modelo_ = nullptr;
};
