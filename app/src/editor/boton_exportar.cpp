/*
 * Offers the export choices as a button with a menu. Picking an entry only emits the matching
 * signal, so the exporting itself belongs to whoever is connected. One table gives each entry its
 * icon, text and signal, and the icons are drawn again when the palette changes.
 */
#include "editor/boton_exportar.h"

#include "tema/iconos.h"

#include <QEvent>
#include <QMenu>

namespace {

constexpr int kIcono = 18;
constexpr int kIconoMenu = 20;

// The entries in menu order: icon, text and the signal they send.
struct Entrada
{
    const char *icono;
    const char *texto;
    void (BotonExportar::*senal)();
};
constexpr Entrada kEntradas[] = {
    {"image", QT_TRANSLATE_NOOP("BotonExportar", "Tablero en PNG"), &BotonExportar::tableroPng},
    {"crop", QT_TRANSLATE_NOOP("BotonExportar", "Solo esta casilla"), &BotonExportar::casilla},
    {"picture_as_pdf", QT_TRANSLATE_NOOP("BotonExportar", "Guion completo en PDF"), &BotonExportar::guionPdf},
    {"movie", QT_TRANSLATE_NOOP("BotonExportar", "Animación (GIF)"), &BotonExportar::animacionGif},
};

} // namespace

BotonExportar::BotonExportar(QWidget *parent)
    : QPushButton(tr("Exportar"), parent)
    , menu_(new QMenu(this))
{
    setProperty("estilo", "pastilla");
    setToolTip(tr("Exportar"));
    setAccessibleName(tr("Exportar"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kAlto);
    setIconSize({kIcono, kIcono});
    // A signal connected to a signal: triggering the action emits the button's own, with no slot
    // between.
    for (const Entrada &entrada : kEntradas)
        connect(menu_->addAction(tr(entrada.texto)), &QAction::triggered, this, entrada.senal);
    setMenu(menu_);
    setIconos();
}

void BotonExportar::setIconos()
{
    setIcon(icono(QStringLiteral("share"), palette().color(QPalette::ButtonText), kIcono));
    const QColor color = palette().color(QPalette::WindowText);
    const QList<QAction *> acciones = menu_->actions();
    // Pairs actions with table rows by position, so the menu must hold exactly these entries in
    // this order.
    for (qsizetype i = 0; i < acciones.size(); ++i)
        acciones[i]->setIcon(icono(QString::fromLatin1(kEntradas[i].icono), color, kIconoMenu));
}

void BotonExportar::changeEvent(QEvent *evento)
{
    if (evento->type() == QEvent::PaletteChange)
        setIconos();
    QPushButton::changeEvent(evento);
}
