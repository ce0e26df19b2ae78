#include "tema/aplicar_tema.h"
#include "tema/hoja_estilo.h"
#include "tema/tema.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

namespace {

QStringList avisosQt;

// Qt reports a style sheet it cannot parse as a warning and then ignores it.
void guardarAviso(QtMsgType, const QMessageLogContext &, const QString &mensaje)
{
    if (mensaje.contains(QStringLiteral("style"), Qt::CaseInsensitive) || mensaje.contains(QStringLiteral("parse")))
        avisosQt << mensaje;
}

class AplicarTema : public ::testing::Test
{
protected:
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        qApp->setPalette(QPalette());
    }
};

TEST(HojaEstilo, CampoEnfocadoLlevaBordePrimarioDeUnoComaSeis)
{
    for (Brillo brillo : {Brillo::claro, Brillo::oscuro}) {
        const Tema tema = temaZorbalin(brillo);
        const QColor p = tema.colores.primario;
        const QString borde = QStringLiteral("border: 1.6px solid rgba(%1, %2, %3, 255);")
                                  .arg(p.red()).arg(p.green()).arg(p.blue());
        const QString hoja = hojaEstilo(tema);
        const qsizetype foco = hoja.indexOf(QStringLiteral("QLineEdit:focus"));
        ASSERT_GE(foco, 0);
        const qsizetype fin = hoja.indexOf(u'}', foco);
        EXPECT_TRUE(hoja.mid(foco, fin - foco).contains(borde)) << hoja.mid(foco, fin - foco).toStdString();
        EXPECT_FALSE(hoja.contains(u'{' + QStringLiteral("primario")));
    }
}

TEST_F(AplicarTema, QtAceptaLaHojaYElEstiloTomaElRetardo)
{
    avisosQt.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(guardarAviso);
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    capa->addWidget(new QPushButton(QStringLiteral("Uno")));
    capa->addWidget(new QLineEdit);
    ventana.show();
    aplicarTema(*qApp, temaZorbalin(Brillo::oscuro));
    QApplication::processEvents();
    qInstallMessageHandler(anterior);
    EXPECT_TRUE(avisosQt.isEmpty()) << avisosQt.join(u'\n').toStdString();

    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 450);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).rgba(), 0xFF14171Du);
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText).rgba(), 0xFFE7E3DAu);
    EXPECT_EQ(QApplication::font().pixelSize(), 14);
    // Segoe UI or its stand-in: a real sans-serif, never an empty family.
    EXPECT_FALSE(QFontInfo(QApplication::font()).family().isEmpty());
}

// Paints the field and reads the colour halfway down its left border.
QColor bordeIzquierdo(QLineEdit &campo)
{
    const QImage img = campo.grab().toImage();
    return img.pixelColor(0, img.height() / 2);
}

TEST_F(AplicarTema, ElFocoPintaElBordeEnPrimario)
{
    const Tema tema = temaZorbalin(Brillo::claro);
    aplicarTema(*qApp, tema);
    QWidget ventana;
    auto *capa = new QVBoxLayout(&ventana);
    auto *campo = new QLineEdit;
    auto *otro = new QLineEdit;
    capa->addWidget(campo);
    capa->addWidget(otro);
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));

    otro->setFocus();
    QApplication::processEvents();
    const QColor reposo = bordeIzquierdo(*campo);
    campo->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(campo->hasFocus());
    const QColor enfocado = bordeIzquierdo(*campo);

    EXPECT_EQ(enfocado.rgb(), tema.colores.primario.rgb());
    EXPECT_NE(reposo.rgb(), tema.colores.primario.rgb());
    // The idle border blends the outline-variant over the translucent fill.
    EXPECT_LT(std::abs(reposo.red() - tema.colores.contornoVariante.red()), 12);
}

} // namespace
