#include "editor/campo_confirmable.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A field in a window beside a button that can take the focus.
class CampoTest : public ::testing::Test
{
protected:
    void crear(int lineas)
    {
        campo = new CampoConfirmable(
            QStringLiteral("A"), [this](const QString &t) { confirmados << t; }, {.lineas = lineas}, &ventana);
        otro = new QLineEdit(&ventana);
        auto *columna = new QVBoxLayout(&ventana);
        columna->addWidget(campo);
        columna->addWidget(otro);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        ventana.activateWindow();
        campo->campo()->setFocus();
    }

    QWidget ventana;
    CampoConfirmable *campo = nullptr;
    QLineEdit *otro = nullptr;
    QStringList confirmados;
};

TEST_F(CampoTest, EnterConfirmaUnaVezYSalirDespuesNoRepite)
{
    crear(1);
    auto *linea = qobject_cast<QLineEdit *>(campo->campo());
    linea->selectAll();
    QTest::keyClicks(linea, QStringLiteral("B"));
    QTest::keyClick(linea, Qt::Key_Return);
    QTest::keyClick(linea, Qt::Key_Return);
    EXPECT_TRUE(linea->hasFocus());
    otro->setFocus();
    EXPECT_EQ(confirmados, QStringList{QStringLiteral("B")});
}

TEST_F(CampoTest, SalirSinCambioOVolviendoAlValorNoConfirmaNada)
{
    crear(1);
    otro->setFocus();
    campo->campo()->setFocus();
    QTest::keyClicks(campo->campo(), QStringLiteral("xy"));
    QTest::keyClick(campo->campo(), Qt::Key_Backspace);
    QTest::keyClick(campo->campo(), Qt::Key_Backspace);
    otro->setFocus();
    EXPECT_TRUE(confirmados.isEmpty());
}

TEST_F(CampoTest, SigueAlDuenoSoloSinFoco)
{
    crear(1);
    QTest::keyClicks(campo->campo(), QStringLiteral("!"));
    campo->setContenido(QStringLiteral("C"));
    EXPECT_EQ(campo->texto(), QStringLiteral("A!"));
    // What the user typed is committed against the owner's new value.
    otro->setFocus();
    EXPECT_EQ(confirmados, QStringList{QStringLiteral("A!")});
    campo->setContenido(QStringLiteral("D"));
    EXPECT_EQ(campo->texto(), QStringLiteral("D"));
}

TEST_F(CampoTest, VariasLineasEnterSaltaDeLineaYConfirmaAlSalir)
{
    crear(3);
    auto *texto = qobject_cast<QPlainTextEdit *>(campo->campo());
    ASSERT_TRUE(texto);
    texto->moveCursor(QTextCursor::End);
    QTest::keyClick(texto, Qt::Key_Return);
    QTest::keyClicks(texto, QStringLiteral("b"));
    EXPECT_TRUE(confirmados.isEmpty());
    otro->setFocus();
    EXPECT_EQ(confirmados, QStringList{QStringLiteral("A\nb")});
}

// A screen reader or voice control may set the text of a field it never
// focused: no focus-out will follow, so the change is committed as it lands.
TEST_F(CampoTest, TextoPuestoPorUnLectorSinFocoSeConfirmaAlMomento)
{
    for (const int lineas : {1, 3}) {
        SCOPED_TRACE(lineas);
        confirmados.clear();
        crear(lineas);
        otro->setFocus();
        QAccessibleInterface *acceso = QAccessible::queryAccessibleInterface(campo->campo());
        ASSERT_TRUE(acceso && acceso->editableTextInterface());
        acceso->editableTextInterface()->replaceText(0, 1, QStringLiteral("Hola"));
        QCoreApplication::processEvents();
        EXPECT_EQ(confirmados, QStringList{QStringLiteral("Hola")});
        campo->campo()->setFocus();
        otro->setFocus();
        EXPECT_EQ(confirmados, QStringList{QStringLiteral("Hola")});
        delete campo;
        delete otro;
        delete ventana.layout();
        // Shown again with the next field, so that its new children show too.
        ventana.hide();
    }
}

} // namespace
