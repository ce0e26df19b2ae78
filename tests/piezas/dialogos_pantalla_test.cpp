#include "piezas/dialogo_accion.h"

#include "tema/hoja_atajos.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>
#include <vector>

namespace {

QRect enPantalla(const QWidget *w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

// Dialogs opened over a window; the test screen (800 × 600) is smaller than
// the tallest of them.
class DialogosPantallaTest : public ::testing::Test
{
protected:
    DialogosPantallaTest()
    {
        ventana.resize(640, 480);
        ventana.show();
    }

    // A dialog with a long content: taller than any screen.
    DialogoAccion *dialogoLargo()
    {
        auto *contenido = new QWidget;
        auto *columna = new QVBoxLayout(contenido);
        for (int i = 1; i <= 80; ++i)
            columna->addWidget(new QLabel(QStringLiteral("Línea %1").arg(i), contenido));
        auto *dialogo = new DialogoAccion(QStringLiteral("Largo"), contenido, QStringLiteral("Aceptar"),
                                          DialogoAccion::Tono::normal, &ventana);
        dialogo->abrir();
        return dialogo;
    }

    QWidget ventana;
};

// Whatever a dialog holds can be reached: its frame and buttons lie on the
// screen, and its content scrolls inside it down to the last line.
TEST_F(DialogosPantallaTest, LaHojaDeAtajosYUnDialogoLargoCabenEnLaPantallaYSeDesplazan)
{
    const std::vector<std::function<QDialog *()>> abrir{[this] { return HojaAtajos::abrir(&ventana); },
                                                        [this] { return dialogoLargo(); }};
    for (const auto &abrirDialogo : abrir) {
        QPointer<QDialog> dialogo = abrirDialogo();
        const QRect trabajo = dialogo->screen()->availableGeometry();
        EXPECT_TRUE(trabajo.contains(dialogo->frameGeometry())) << dialogo->frameGeometry().height();
        for (const QPushButton *boton : dialogo->findChildren<QPushButton *>())
            EXPECT_TRUE(trabajo.contains(enPantalla(boton))) << boton->text().toStdString();
        auto *area = dialogo->findChild<QScrollArea *>();
        ASSERT_NE(area, nullptr) << dialogo->windowTitle().toStdString();
        const QList<QLabel *> etiquetas = area->widget()->findChildren<QLabel *>();
        ASSERT_FALSE(etiquetas.isEmpty());
        QLabel *ultima = etiquetas.last();
        area->ensureWidgetVisible(ultima);
        EXPECT_TRUE(enPantalla(area->viewport()).intersects(enPantalla(ultima)));
        delete dialogo;
    }
}

// Where the screen holds it, a dialog keeps the size it was designed with.
TEST_F(DialogosPantallaTest, UnDialogoQueCabeConservaSuTamano)
{
    auto *dialogo = new DialogoAccion(QStringLiteral("Corto"), new QLabel(QStringLiteral("Una línea")),
                                      QStringLiteral("Aceptar"), DialogoAccion::Tono::normal, &ventana);
    dialogo->abrir();
    EXPECT_EQ(dialogo->size(), dialogo->sizeHint());
    delete dialogo;
}

} // namespace
