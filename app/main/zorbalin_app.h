#pragma once

#include "modo_tema.h"

#include "datos/estado_almacen.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <optional>

class BaseDatos;
class ModoSistema;
class PaginaInicio;
class QVBoxLayout;
class RenderizadorSvg;

// The root view: the theme in force and the one page that fills the window,
// the home page or the editor of one storyboard. Each page is built new under
// its own identity ("inicio-" and a generation counter, or "editor-" and the
// id), so coming back home always reloads the list.
class ZorbalinApp : public QWidget
{
    Q_OBJECT

public:
    ZorbalinApp(BaseDatos &baseDatos, RenderizadorSvg &svg, QWidget *parent = nullptr);
    ~ZorbalinApp() override;

    ModoTema modoTema() const { return modoTema_; }
    const std::optional<QString> &guionAbierto() const { return guionAbierto_; }
    int contador() const { return contador_; }
    // The page shown; its object name is its identity.
    QWidget *pagina() const { return pagina_; }

    static constexpr int kDuracionCambioTema = 200;
    // The smallest window in which the editor's side columns leave the board room to work.
    static constexpr QSize kTamanoMinimo{1024, 640};

    // What start-up found the store fit for; a store that cannot be written is
    // named on the home page for as long as the program runs.
    void setEstadoAlmacen(const EstadoAlmacen &estado);
    const QString &avisoAlmacen() const { return avisoAlmacen_; }

    // The two ways between pages: the home page opens a storyboard, the editor closes.
    void abrir(const QString &id);
    void cerrar();

    // Writes what the open storyboard has pending and waits for every store
    // call made before; the store's reason when it refused a write.
    QCoro::Task<std::optional<QString>> guardarPendiente();

signals:
    void paginaCambiada();

private:
    QCoro::Task<> _leerTema();
    QCoro::Task<> _cambiarTema(bool oscuro);
    bool _esOscuro() const;

    void construirPagina();
    void setModo(ModoTema modo);
    void aplicarTema(bool animado);

    BaseDatos &baseDatos_;
    RenderizadorSvg &svg_;
    ModoSistema *sistema_;
    QVBoxLayout *capa_;
    QPointer<QWidget> pagina_;
    QPointer<PaginaInicio> inicio_;
    QVariantAnimation animacion_;
    ModoTema modoTema_ = ModoTema::sistema;
    std::optional<QString> guionAbierto_;
    int contador_ = 0;
    std::optional<bool> oscuroAplicado_;
    QString avisoAlmacen_;
};
