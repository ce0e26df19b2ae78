/*
 * Drives the editor page with real key and mouse events and checks what a screen reader would be
 * told about it. The fixture opens a script in an active window; the tests then take a canvas by
 * index, query its accessible interface and read the layers as that interface's children. One test
 * also records the toolkit's events through a handler that lives as long as a local object. The
 * others compare grabbed images of the focus frame, open and close the shortcut sheet, and walk
 * the page's widgets looking for empty names.
 */
#include "entorno_pagina.h"
#include "textos_etiquetas.h"

#include "datos/ejemplo.h"
#include "editor/barra_superior.h"
#include "editor/campo_confirmable.h"
#include "tema/hoja_atajos.h"
#include "tema/tabla_acciones.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace {

// The script leaves through destino because the task itself returns nothing. If guionDeEjemplo
// throws, the assignment is never reached and the caller's pointer keeps its old value. Both
// arguments must outlive the task, which holds only a reference and a pointer.
QCoro::Task<void> componerEjemplo(BaseDatos &db, GuionPtr *destino)
{
    *destino = co_await guionDeEjemplo(db);
}

class AccesibleTest : public EntornoPagina
{
protected:
    // Waits for activation because Qt gives keyboard focus only to widgets of the active window. A
    // failed ASSERT here returns from this helper, not from the calling test.
    void abrirActiva(const QString &id = QStringLiteral("guion-prueba"))
    {
        abrir(id);
        pagina->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pagina.get()));
    }

    // Null when the object has no accessible interface. Qt's own cache owns the result, so callers
    // must not delete it.
    static QAccessibleInterface *de(QObject *objeto) { return QAccessible::queryAccessibleInterface(objeto); }

    // The defaulted equality lets one expectation compare a whole list: count, order, roles and
    // names.
    struct Nodo
    {
        QAccessible::Role rol;
        QString nombre;
        bool operator==(const Nodo &) const = default;
    };
    // Reads the children in index order, so the comparison also fixes the order in which layers
    // are read.
    static std::vector<Nodo> hijos(QAccessibleInterface *padre)
    {
        std::vector<Nodo> nodos;
        for (int i = 0; i < padre->childCount(); ++i)
            nodos.push_back({padre->child(i)->role(), padre->child(i)->text(QAccessible::Name)});
        return nodos;
    }
};

// Records what the toolkit tells assistive technology while it is switched on.
class Oyente
{
public:
    // The event list is static and outlives each listener, so it is emptied first. The handler
    // goes in before accessibility is switched on, so that it is there for the first event.
    Oyente()
    {
        eventos().clear();
        QAccessible::installUpdateHandler(&Oyente::anotar);
        QAccessible::setActive(true);
    }
    // Undoes the constructor in reverse. A null handler gives event delivery back to the platform,
    // so later tests are not recorded.
    ~Oyente()
    {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    // Static because the toolkit takes a plain function pointer as handler, which has no object to
    // write to.
    static std::vector<std::pair<QAccessible::Event, QString>> &eventos()
    {
        static std::vector<std::pair<QAccessible::Event, QString>> todos;
        return todos;
    }

private:
    static void anotar(QAccessibleEvent *evento)
    {
        // The name is copied while the event is being delivered, since the layer may be gone when
        // the list is read. An event without an interface is kept with an empty name.
        QAccessibleInterface *quien = evento->accessibleInterface();
        eventos().emplace_back(evento->type(), quien ? quien->text(QAccessible::Name) : QString());
    }
};

TEST_F(AccesibleTest, LaPrimeraCasillaDelEjemploSeLeeCapaPorCapa)
{
    db.sincronizarCatalogo().waitForFinished();
    GuionPtr ejemplo;
    ASSERT_FALSE(esperarError(componerEjemplo(db, &ejemplo)));
    ASSERT_TRUE(ejemplo);
    // The page is opened by id alone, so the script has to be stored before that.
    db.guardar(ejemplo).waitForFinished();
    abrirActiva(ejemplo->id);

    QAccessibleInterface *casilla = de(lienzo(0));
    ASSERT_TRUE(casilla);
    EXPECT_EQ(casilla->role(), QAccessible::Canvas);
    EXPECT_EQ(casilla->text(QAccessible::Name), QStringLiteral("Casilla 1 de 6"));
    EXPECT_EQ(casilla->text(QAccessible::Description), ejemplo->paneles[0]->nota);
    EXPECT_EQ(de(lienzo(5))->text(QAccessible::Name), QStringLiteral("Casilla 6 de 6"));
    const std::vector<Nodo> esperado{
        {QAccessible::Graphic, QStringLiteral("Personaje Valeria · pose 05, neutral, abajo a la izquierda")},
        {QAccessible::Graphic, QStringLiteral("Personaje Mateo · pose 01, neutral, abajo a la derecha")},
        {QAccessible::Graphic,
         QStringLiteral("Bocadillo redondo, «Dicen que el cristal oscuro se esconde en el bosque.», arriba")},
    };
    EXPECT_EQ(hijos(casilla), esperado);
    // Parent and child must agree in both directions. Accessible rectangles are in screen
    // coordinates, so only the corner is mapped back to the canvas; the size stays as it is.
    for (int i = 0; i < casilla->childCount(); ++i) {
        EXPECT_EQ(casilla->child(i)->parent(), casilla);
        EXPECT_EQ(casilla->indexOfChild(casilla->child(i)), i);
        EXPECT_TRUE(lienzo(0)->rect().intersects(
            QRect(lienzo(0)->mapFromGlobal(casilla->child(i)->rect().topLeft()), casilla->child(i)->rect().size())));
    }
    // childAt also takes screen coordinates, so the balloon's own centre can be passed to it
    // unmapped.
    const QRect bocadillo = casilla->child(2)->rect();
    EXPECT_EQ(casilla->childAt(bocadillo.center().x(), bocadillo.center().y()), casilla->child(2));

    // A layout change renames every cell.
    estado().cambiarDistribucion(1, 2);
    // Read through the interface obtained before the change: 1 row of 2 makes the total 2, where
    // it was 6.
    EXPECT_EQ(casilla->text(QAccessible::Name), QStringLiteral("Casilla 1 de 2"));
}

TEST_F(AccesibleTest, ElegirUnaCapaSeAnunciaYLaCapaSeLeeSeleccionadaYEnfocada)
{
    abrirActiva();
    lienzo(0)->setFocus(Qt::OtherFocusReason);
    QAccessibleInterface *casilla = de(lienzo(0));
    ASSERT_EQ(casilla->childCount(), 2);
    // Created after the canvas takes the focus, so the list starts with what the Tab keys cause.
    Oyente oyente;

    QTest::keyClick(lienzo(0), Qt::Key_Tab);
    QTest::keyClick(lienzo(0), Qt::Key_Tab);

    const QString b = QStringLiteral("Bocadillo, «Hola», arriba a la derecha");
    EXPECT_EQ(casilla->child(1)->text(QAccessible::Name), b);
    // Without a bridge to assistive technology (as offscreen) the toolkit delivers no event.
    if (QAccessible::isActive()) {
        const auto &eventos = Oyente::eventos();
        // Both events must carry the layer's name; one announced for the canvas as a whole would
        // not match.
        EXPECT_NE(std::ranges::find(eventos, std::pair{QAccessible::Focus, b}), eventos.end());
        EXPECT_NE(std::ranges::find(eventos, std::pair{QAccessible::Selection, b}), eventos.end());
    }
    EXPECT_TRUE(casilla->child(1)->state().selected);
    EXPECT_TRUE(casilla->child(1)->state().focused);
    EXPECT_FALSE(casilla->child(0)->state().selected);

    // Deleting the layer lets its reading go; the other one is still read.
    QTest::keyClick(lienzo(0), Qt::Key_Delete);
    ASSERT_EQ(casilla->childCount(), 1);
    EXPECT_EQ(casilla->child(0)->text(QAccessible::Name), QStringLiteral("Personaje, a la izquierda"));
}

TEST_F(AccesibleTest, F1YElBotonDeAyudaAbrenLaHojaDeAtajosYEscapeLaCierra)
{
    abrirActiva();
    QToolButton *ayuda = pagina->barra()->botonAtajos();
    EXPECT_EQ(ayuda->toolTip(), QStringLiteral("Atajos de teclado"));
    EXPECT_EQ(ayuda->accessibleName(), QStringLiteral("Atajos de teclado"));

    // The sheet must open from the canvas, from the button and from inside the title field, where
    // a text box has the keyboard.
    for (const auto &abrirHoja : std::vector<std::function<void()>>{
             [&] { QTest::keyClick(lienzo(0), Qt::Key_F1); }, [&] { QTest::mouseClick(ayuda, Qt::LeftButton); },
             [&] { QTest::keyClick(pagina->barra()->titulo()->campo(), Qt::Key_F1); }}) {
        abrirHoja();
        // QPointer turns null when the sheet is destroyed, which the last check of each round
        // depends on.
        QPointer<HojaAtajos> hoja = pagina->findChild<HojaAtajos *>();
        ASSERT_TRUE(hoja);
        EXPECT_TRUE(hoja->isVisible());
        const QStringList textos = textosEtiquetas(hoja);
        for (const TablaAcciones::Grupo &grupo : TablaAcciones::grupos()) {
            EXPECT_TRUE(textos.contains(grupo.titulo)) << grupo.titulo.toStdString();
            for (const TablaAcciones::Fila &fila : grupo.filas)
                EXPECT_TRUE(textos.contains(fila.teclas()) && textos.contains(fila.descripcion));
        }
        QTest::keyClick(hoja.data(), Qt::Key_Escape);
        EXPECT_FALSE(hoja->isVisible());
        // Closing lets it go, so the next request makes one anew.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(hoja);
    }
}

// The focus is one mark along the panel's edge, where the selection frame
// goes: a frame of its own on another panel, the amber frame drawn thicker on
// the selected one. Nothing is drawn inside it, and it never reaches a capture.
TEST_F(AccesibleTest, LaCasillaConElFocoLlevaUnSoloMarcoQueNoSaleEnLaCaptura)
{
    abrirActiva();
    // Counts differing pixels, leaving out a border as wide as the focus frame. Both images must
    // have the same size, as the loops follow the first one.
    const auto distintosDentro = [](const QImage &a, const QImage &b) {
        const int borde = int(LienzoPanel::kGrosorFoco);
        int distintos = 0;
        for (int y = borde; y < a.height() - borde; ++y)
            for (int x = borde; x < a.width() - borde; ++x)
                distintos += a.pixel(x, y) != b.pixel(x, y);
        return distintos;
    };
    // Panel 2: neither selected nor holding the focus at first.
    QWidget *vp = lienzo(2)->viewport();
    // Taken before any focus change; it is the reference for the inner pixels and, at the end, for
    // the whole capture.
    const QImage sinFoco = vp->grab().toImage();
    lienzo(2)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage conFoco = vp->grab().toImage();
    EXPECT_EQ(estado().panelSeleccionado(), 0);
    // Column 0 at half height lies on the left edge, where the frame is drawn.
    EXPECT_EQ(conFoco.pixelColor(0, conFoco.height() / 2), LienzoPanel::colorFoco());
    EXPECT_EQ(distintosDentro(conFoco, sinFoco), 0);

    QWidget *seleccionado = lienzo(0)->viewport();
    const QImage marco = seleccionado->grab().toImage();
    lienzo(0)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage marcoConFoco = seleccionado->grab().toImage();
    const int medio = marco.height() / 2;
    // A column just past the normal frame: for a thickness of 2.5 it would be column 3, the first
    // one that frame does not touch. Only the thicker, focused frame may colour it.
    const int dentro = int(LienzoPanel::kGrosorMarco) + 1;
    EXPECT_NE(marco.pixelColor(dentro, medio), LienzoPanel::kColorSeleccion);
    EXPECT_EQ(marcoConFoco.pixelColor(dentro, medio), LienzoPanel::kColorSeleccion);
    EXPECT_EQ(distintosDentro(marcoConFoco, marco), 0);

    lienzo(2)->setFocus(Qt::TabFocusReason);
    lienzo(2)->setMostrarAyudas(false);
    // Compares the whole image, edge included: with the aids off, a focused panel looks just as it
    // did without focus.
    EXPECT_EQ(vp->grab().toImage(), sinFoco);
}

// What a screen reader finds when it walks the editor: every control that
// takes the keyboard has a name.
TEST_F(AccesibleTest, NingunControlDelEditorQueTomaElTecladoQuedaSinNombre)
{
    abrirActiva();
    QStringList sinNombre;
    for (QWidget *w : pagina->findChildren<QWidget *>()) {
        // isVisibleTo leaves out widgets hidden within the page. Testing the TabFocus bit also
        // admits StrongFocus and WheelFocus, but not controls that take focus by click alone.
        if (!w->isVisibleTo(pagina.get()) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface *i = de(w);
        // Names made only of spaces count as empty. Offenders are gathered so that one failure
        // lists them all, by class and object name.
        if (i && i->text(QAccessible::Name).trimmed().isEmpty())
            sinNombre << QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                                     w->objectName());
    }
    EXPECT_TRUE(sinNombre.isEmpty()) << sinNombre.join(QStringLiteral(", ")).toStdString();
}

} // namespace
