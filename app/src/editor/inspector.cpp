/*
 * Builds the column of controls for the storyboard, the selected panel and the selected layer, and
 * keeps it in step with the editor state. Data runs in a loop: a control hands its new value to
 * editor_, whose cambiado signal calls refrescar, which writes the current state back into the
 * controls. No control keeps a layer or panel of its own; the selection is looked up when an edit
 * arrives. While the column is hidden, refrescar only notes that it is behind, and showEvent
 * catches up.
 */
#include "editor/inspector.h"

#include "accion_inspector.h"
#include "editor/campo_confirmable.h"
#include "editor/campo_duracion.h"
#include "editor/deslizador.h"
#include "editor/distribuciones.h"
#include "editor/muestra_color.h"
#include "estado/estado_editor.h"
#include "fila_envolvente.h"
#include "filtro_rueda.h"
#include "interruptor.h"
#include "selector_cola.h"
#include "selector_expresiones.h"
#include "tema/fuente.h"
#include "tema/iconos.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMargen = 16;
constexpr int kEspacio = 10;
constexpr int kDebajoTitulo = 8;
constexpr int kIconoEscribir = 16;
// Limits of a layer's width as a fraction of the panel's: the size slider runs from 4 % to 120 %,
// so a layer may be wider than its panel. refrescarCapa clamps to the same two values.
constexpr double kTamanoMin = 0.04;
constexpr double kTamanoMax = 1.2;

// Fractions of the panel read as percentages, spaced as the letter size's " pt".
Deslizador::Opciones enPorCiento(double minimo, double maximo)
{
    // Only the reading is scaled: 0.04 shows as "4 %", while the limits, setMedida and the change
    // callbacks all stay in fractions.
    return {.minimo = minimo, .maximo = maximo, .escala = 100, .sufijo = QStringLiteral(" %")};
}

QFrame *divisor(QWidget *padre)
{
    auto *linea = new QFrame(padre);
    linea->setProperty("divisor", "horizontal");
    return linea;
}

// Installs the layout on the widget straight away, so parentWidget() of the returned column is
// that widget. deslizador relies on this to find the parent of what it creates.
QVBoxLayout *columnaSinMargen(QWidget *widget, int espacio)
{
    auto *columna = new QVBoxLayout(widget);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(espacio);
    return columna;
}

// Shows or hides only on a change: a widget never shown or hidden by name
// goes through the whole show path on every call, and the inspector asks
// on every notification, which is every step of a drag.
void mostrarSi(QWidget *widget, bool visible)
{
    // isHidden() is the widget's own state, whereas isVisible() is also false whenever an ancestor
    // is hidden and would call for a change that is not needed. Hidden and wanted: true == true,
    // so it is shown; already shown and wanted: false == true, so nothing happens.
    if (widget->isHidden() == visible)
        widget->setVisible(visible);
}

} // namespace

Inspector::Inspector(EstadoEditor &editor, QWidget *parent)
    : QScrollArea(parent)
    , editor_(editor)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAccessibleName(tr("Inspector"));
    // Its controls are the stops; the area scrolls to whichever takes the focus.
    setFocusPolicy(Qt::NoFocus);
    auto *contenido = new QWidget;
    contenido->setAutoFillBackground(false);
    auto *columna = new QVBoxLayout(contenido);
    columna->setContentsMargins(kMargen, kMargen, kMargen, kMargen);
    columna->setSpacing(kEspacio);
    // The sections create the widgets that the rest of the class dereferences without a check, so
    // they come before setWidget, setIconos and refrescar.
    seccionGuion(columna);
    columna->addSpacing(kEspacio);
    columna->addWidget(divisor(contenido));
    columna->addSpacing(kEspacio);
    seccionPanel(columna);
    columna->addWidget(seccionCapa_ = seccionCapa());
    // Takes up the spare height, so the sections stay together at the top when the column is
    // shorter than the viewport.
    columna->addStretch(1);
    // The area takes ownership of contenido here. The layout has to be in place by now, and
    // titulo_ too: the area starts filtering the events of contenido, and eventFilter reads
    // titulo_.
    setWidget(contenido);
    viewport()->setAutoFillBackground(false);
    setIconos();
    connect(&editor_, &EstadoEditor::cambiado, this, &Inspector::refrescar);
    // The widget is not visible yet, so this call only sets pendiente_; the first showEvent fills
    // the controls.
    refrescar();
}

QLabel *Inspector::titulo(const QString &texto, QWidget *padre)
{
    auto *rotulo = new QLabel(texto, padre);
    rotulo->setFont(fuentePx(this, 14, QFont::Bold, 0.3));
    // Adds 8 - 10 / 2 = 3 px under the text, on top of the spacing of the column it goes in: 13 px
    // in all where that spacing is kEspacio.
    rotulo->setContentsMargins(0, 0, 0, kDebajoTitulo - kEspacio / 2);
    rotulo->setWordWrap(true);
    return rotulo;
}

QLabel *Inspector::etiqueta(const QString &texto, QWidget *padre)
{
    auto *rotulo = new QLabel(texto, padre);
    rotulo->setFont(fuentePx(this, 11.5, QFont::Normal));
    rotulo->setProperty("tono", "tenue");
    return rotulo;
}

void Inspector::seccionGuion(QVBoxLayout *columna)
{
    QWidget *padre = columna->parentWidget();
    columna->addWidget(titulo(tr("Guión"), padre));
    titulo_ = new CampoConfirmable(
        {}, [this](const QString &texto) { editor_.cambiarTitulo(texto); }, {.etiqueta = tr("Título")}, padre);
    sinopsis_ = new CampoConfirmable(
        {}, [this](const QString &texto) { editor_.cambiarSinopsis(texto); }, {.etiqueta = tr("Sinopsis"), .lineas = 3},
        padre);
    distribucion_ = new QComboBox(padre);
    distribucion_->setAccessibleName(tr("Distribución"));
    distribucion_->setFont(fuentePx(this, 13, QFont::Normal));
    // A wheel turned to scroll the column must not choose another layout.
    FiltroRueda::instalar(distribucion_);
    // Focus by Tab or click but not by the wheel, so scrolling past the box does not take the
    // focus from another field.
    distribucion_->setFocusPolicy(Qt::StrongFocus);
    // Items go in the order of distribuciones, so an item's index is also its index in that array.
    // The handler below and refrescar both count on it.
    for (const Distribucion &d : distribuciones)
        distribucion_->addItem(d.etiqueta());
    // activated comes only from a choice of the user. The setCurrentIndex in refrescar does not
    // emit it, so showing the state never writes a layout back to the editor.
    connect(distribucion_, &QComboBox::activated, this, [this](int indice) {
        // Checked while still signed: -1 turned into size_t would be a huge index.
        if (indice < 0 || indice >= int(distribuciones.size()))
            return;
        const Distribucion &d = distribuciones[std::size_t(indice)];
        editor_.cambiarDistribucion(d.filas, d.columnas);
    });
    // Labelled like the text fields above it: its value alone would not say what it sets.
    auto *rotulo = new QLabel(tr("Distribución"), padre);
    rotulo->setProperty("rol", "etiquetaCampo");
    rotulo->setBuddy(distribucion_);
    // As tall as the text fields around it, whatever the theme makes of them.
    titulo_->campo()->installEventFilter(this);
    columna->addWidget(titulo_);
    columna->addWidget(sinopsis_);
    columna->addWidget(rotulo);
    columna->addWidget(distribucion_);
}

void Inspector::seccionPanel(QVBoxLayout *columna)
{
    QWidget *padre = columna->parentWidget();
    // Left empty here; refrescar writes the panel's number and the count.
    tituloPanel_ = titulo({}, padre);
    // Read when the field commits: the note goes to the panel selected then.
    nota_ = new CampoConfirmable(
        {}, [this](const QString &texto) { editor_.cambiarNota(editor_.panelSeleccionado(), texto); },
        {.etiqueta = tr("Nota al pie (acción, cámara, duración…)"), .lineas = 2}, padre);
    duracion_ = new CampoDuracion(padre);
    connect(duracion_, &CampoDuracion::cambiada, this,
            [this](double segundos) { editor_.cambiarDuracion(editor_.panelSeleccionado(), segundos); });
    auto *filaFondo = new QHBoxLayout;
    filaFondo->setSpacing(8);
    fondo_ = new QLabel(padre);
    fondo_->setFont(fuentePx(this, 12, QFont::Normal));
    fondo_->setProperty("tono", "tenue");
    quitar_ = new AccionInspector(QStringLiteral("layers_clear"), tr("Quitar"), false, padre);
    connect(quitar_, &QToolButton::clicked, &editor_, &EstadoEditor::quitarFondo);
    filaFondo->addWidget(fondo_);
    filaFondo->addWidget(quitar_);
    filaFondo->addStretch(1);
    pista_ = new QLabel(tr("Pulsa un dibujo del tablero para ajustar su tamaño, giro y capas."), padre);
    pista_->setFont(fuentePx(this, 12.5, QFont::Normal));
    pista_->setProperty("tono", "tenue");
    pista_->setWordWrap(true);
    // 14 - 10 = 4 px which, with the column's spacing of 10, leave 14 px above the hint.
    pista_->setContentsMargins(0, 14 - kEspacio, 0, 0);
    columna->addWidget(tituloPanel_);
    columna->addWidget(nota_);
    columna->addWidget(duracion_);
    columna->addLayout(filaFondo);
    columna->addWidget(pista_);
}

// Everything that needs a selected layer sits in this one widget, so refrescar shows or hides it
// whole, its divider included. It is made without a parent and gets one when the constructor adds
// it to the column.
QWidget *Inspector::seccionCapa()
{
    auto *seccion = new QWidget;
    QVBoxLayout *columna = columnaSinMargen(seccion, 6);
    columna->addSpacing(kEspacio);
    columna->addWidget(divisor(seccion));
    columna->addSpacing(kEspacio);
    tituloCapa_ = titulo({}, seccion);
    columna->addWidget(tituloCapa_);
    expresiones_ = new SelectorExpresiones(
        [this](const QString &nombre) { enCapa([&](const QString &id) { editor_.setExpresion(id, nombre); }); },
        seccion);
    columna->addWidget(expresiones_);
    x_ = deslizador(columna, tr("Posición X"), enPorCiento(0, 1),
                    [this](const QString &id, double v) { editor_.setPosicion(id, {.x = v}); });
    y_ = deslizador(columna, tr("Posición Y"), enPorCiento(0, 1),
                    [this](const QString &id, double v) { editor_.setPosicion(id, {.y = v}); });
    tamano_ =
        deslizador(columna, tr("Tamaño"), enPorCiento(kTamanoMin, kTamanoMax), [this](const QString &id, double v) {
            // The slider gives only a width; the layer works out the height that goes with it. The
            // dereference holds because enCapa runs this callback only while a layer is selected.
            editor_.setTamano(id, editor_.capaSeleccionada()->altoConAncho(v), v);
        });
    rotacion_ = deslizador(columna, tr("Rotación"), {.minimo = -180, .maximo = 180, .sufijo = QStringLiteral("°")},
                           [this](const QString &id, double v) { editor_.setRotacion(id, v); });
    columna->addSpacing(4);
    voltear_ = new Interruptor(tr("Voltear horizontal"), seccion);
    connect(voltear_, &Interruptor::clicked, this,
            [this](bool activo) { enCapa([&](const QString &id) { editor_.setVoltear(id, activo); }); });
    columna->addWidget(voltear_);
    columna->addWidget(texto_ = controlesTexto());
    columna->addSpacing(12);
    columna->addWidget(acciones());
    return seccion;
}

// The controls for layers that hold text. refrescarCapa shows the group for speech bubbles and
// plain texts, and the tail selector inside it for bubbles alone.
QWidget *Inspector::controlesTexto()
{
    auto *grupo = new QWidget;
    QVBoxLayout *columna = columnaSinMargen(grupo, 6);
    letra_ =
        deslizador(columna, tr("Letra"),
                   {.minimo = Capa::kTamTextoMinimo, .maximo = Capa::kTamTextoMaximo, .sufijo = QStringLiteral(" pt")},
                   [this](const QString &id, double v) { editor_.setTamTexto(id, v); });
    auto *colores = new FilaEnvolvente(7, 7);
    // muestras_ is filled by palette index, so it needs a slot for each entry of kPaleta.
    for (std::size_t i = 0; i < kPaleta.size(); ++i) {
        const quint32 argb = kPaleta[i].argb;
        muestras_[i] = new MuestraColor(argb, tr(kPaleta[i].nombre), grupo);
        // The colour is captured by value, since the click comes long after the loop's variable is
        // gone.
        connect(muestras_[i], &MuestraColor::clicked, this,
                [this, argb] { enCapa([&](const QString &id) { editor_.setColorTexto(id, argb); }); });
        colores->addWidget(muestras_[i]);
    }
    columna->addSpacing(4);
    columna->addLayout(colores);
    columna->addSpacing(6);
    escribir_ = new QPushButton(tr("Escribir en el bocadillo"), grupo);
    escribir_->setAccessibleName(escribir_->text());
    connect(escribir_, &QPushButton::clicked, this,
            [this] { enCapa([&](const QString &id) { editor_.empezarEdicionTexto(id); }); });
    columna->addWidget(escribir_);
    cola_ = new SelectorCola(
        [this](const ColaBocadillo &cola) { enCapa([&](const QString &id) { editor_.setCola(id, cola); }); }, grupo);
    columna->addSpacing(4);
    columna->addWidget(cola_);
    return grupo;
}

QWidget *Inspector::acciones()
{
    auto *grupo = new QWidget;
    auto *fila = new FilaEnvolvente(6, 6, grupo);
    // The operation is a plain function pointer, so the lambdas passed below must capture nothing;
    // they get the editor and the layer's id as arguments. The click handler copies the pointer
    // and holds no reference to the locals of this method.
    const auto accion = [&](const char *icono, const QString &etiqueta, bool destructiva,
                            void (*operacion)(EstadoEditor &, const QString &)) {
        auto *boton = new AccionInspector(QString::fromLatin1(icono), etiqueta, destructiva, grupo);
        connect(boton, &QToolButton::clicked, this,
                [this, operacion] { enCapa([&](const QString &id) { operacion(editor_, id); }); });
        fila->addWidget(boton);
    };
    accion("flip_to_front", tr("Traer"), false, [](EstadoEditor &e, const QString &id) { e.ordenarZ(id, true); });
    accion("flip_to_back", tr("Enviar"), false, [](EstadoEditor &e, const QString &id) { e.ordenarZ(id, false); });
    accion("content_copy", tr("Duplicar"), false, [](EstadoEditor &e, const QString &id) { e.duplicarCapa(id); });
    accion("delete_outline", tr("Borrar"), true, [](EstadoEditor &e, const QString &id) { e.eliminarCapa(id); });
    return grupo;
}

// Adds a labelled slider for one property of the selected layer. The caller gives the range and
// what to do with a value; the history snapshot at the start of a change and the lookup of the
// layer are added here, the same for every slider.
Deslizador *Inspector::deslizador(QVBoxLayout *columna, const QString &nombre, Deslizador::Opciones opciones,
                                  std::function<void(const QString &id, double v)> alCambiar)
{
    QWidget *padre = columna->parentWidget();
    QLabel *rotulo = etiqueta(nombre, padre);
    opciones.alEmpezar = [this] { editor_.capturaHistorial(); };
    // The callback is moved into the closure because the parameter ends with this method, while
    // the slider goes on calling it.
    opciones.alCambiar = [this, alCambiar = std::move(alCambiar)](double v) {
        enCapa([&](const QString &id) { alCambiar(id, v); });
    };
    auto *control = new Deslizador(nombre, std::move(opciones), padre);
    rotulo->setBuddy(control->slider());
    columna->addWidget(rotulo);
    columna->addWidget(control);
    return control;
}

void Inspector::enCapa(const std::function<void(const QString &id)> &operacion)
{
    // Asks for the selection on each call, so a control acts on the layer selected at that moment,
    // and does nothing when there is none. The operation runs before this returns, which is why
    // callers may capture their arguments by reference.
    if (const CapaPtr capa = editor_.capaSeleccionada())
        operacion(capa->id);
}

bool Inspector::eventFilter(QObject *objeto, QEvent *evento)
{
    // Copies the title field's new height to the layout box: a field resized to 36 px high fixes
    // the box at 36. The event is only watched and still goes on to the base class, which has
    // filtering of its own to do.
    if (objeto == titulo_->campo() && evento->type() == QEvent::Resize)
        distribucion_->setFixedHeight(static_cast<QResizeEvent *>(evento)->size().height());
    return QScrollArea::eventFilter(objeto, evento);
}

void Inspector::showEvent(QShowEvent *evento)
{
    // The widget already counts as visible when this event arrives, so refrescar does its full
    // work instead of putting it off again.
    QScrollArea::showEvent(evento);
    if (pendiente_)
        refrescar();
}

void Inspector::changeEvent(QEvent *evento)
{
    // The icon is drawn in the palette's highlight colour, so it has to be made again when the
    // palette changes.
    if (evento->type() == QEvent::PaletteChange)
        setIconos();
    QScrollArea::changeEvent(evento);
}

void Inspector::setIconos()
{
    escribir_->setIcon(icono(QStringLiteral("edit"), palette().color(QPalette::Highlight), kIconoEscribir));
}

void Inspector::refrescar()
{
    // A hidden column does no work per notification; showing it catches up.
    pendiente_ = !isVisible();
    if (pendiente_)
        return;
    const Guion &guion = *editor_.guion();
    titulo_->setContenido(guion.titulo);
    sinopsis_->setContenido(guion.sinopsis);
    // A grid that matches none of the offered layouts gives -1, which leaves the box with nothing
    // chosen.
    distribucion_->setCurrentIndex(indiceDistribucion(guion.filas, guion.columnas).value_or(-1));

    // The :: is needed: inside this class a bare Panel would name the frame shape inherited from
    // QFrame.
    const ::Panel &panel = *editor_.panelActivo();
    // Formatted only when they change: a drag notifies on every step.
    const std::pair casilla(editor_.panelSeleccionado() + 1, int(guion.paneles.size()));
    // The pair counts from 1 for the reader: index 0 among 6 panels gives (1, 6), "Casilla 1 de
    // 6".
    if (casilla != casillaVista_) {
        casillaVista_ = casilla;
        tituloPanel_->setText(tr("Casilla %1 de %2").arg(casilla.first).arg(casilla.second));
    }
    nota_->setContenido(panel.nota);
    duracion_->setSegundos(panel.segundos());
    const bool conFondo = !panel.fondoRuta.isEmpty();
    if (conFondo != conFondoVisto_) {
        conFondoVisto_ = conFondo;
        fondo_->setText(conFondo ? tr("Fondo colocado") : tr("Sin fondo"));
        quitar_->setVisible(conFondo);
    }

    // The hint and the layer section take turns: exactly one of them is meant to show, depending
    // on whether a layer is selected.
    const CapaPtr capa = editor_.capaSeleccionada();
    mostrarSi(pista_, !capa);
    mostrarSi(seccionCapa_, bool(capa));
    if (capa)
        refrescarCapa(*capa);
}

void Inspector::refrescarCapa(const Capa &capa)
{
    tituloCapa_->setText(capa.nombre.isEmpty() ? tr("Capa") : capa.nombre);
    // Layers that are not characters get an empty list, which also clears the names left by a
    // character selected before.
    expresiones_->setNombres(capa.tipo == TipoCapa::personaje ? editor_.expresionesDe(capa) : QStringList());
    x_->setMedida(capa.x);
    y_->setMedida(capa.y);
    // Only the reading is clamped: a layer 1.5 wide shows as 120 % and keeps its width until the
    // slider is moved.
    tamano_->setMedida(std::clamp(capa.ancho, kTamanoMin, kTamanoMax));
    rotacion_->setMedida(capa.rotacion);
    voltear_->setChecked(capa.voltear);
    const bool conTexto = capa.tipo == TipoCapa::bocadillo || capa.tipo == TipoCapa::texto;
    mostrarSi(texto_, conTexto);
    // The text controls keep old values while hidden; they are written again on the next refresh
    // with a text layer selected.
    if (!conTexto)
        return;
    letra_->setMedida(std::clamp(capa.tamTexto, Capa::kTamTextoMinimo, Capa::kTamTextoMaximo));
    // The match is exact, so a colour from outside the palette leaves every swatch unmarked.
    for (MuestraColor *muestra : muestras_)
        muestra->setActiva(muestra->argb() == capa.colorTexto);
    mostrarSi(cola_, capa.tipo == TipoCapa::bocadillo);
    if (capa.tipo == TipoCapa::bocadillo)
        cola_->mostrar(*editor_.panelActivo(), capa);
}
