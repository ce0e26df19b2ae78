#include "zorbalin_app.h"

#include "datos/base_datos.h"
#include "inicio/pagina_inicio.h"
#include "tema/tema.h"

#include "carpeta_temporal.h"
#include "esperar.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>

namespace {

class ZorbalinAppTest : public ::testing::Test
{
protected:
    CarpetaTemporal tmp;
    BaseDatos db{tmp.ruta()};

    void guardarTema(const QString &valor) { db.guardarAjuste(QStringLiteral("tema"), valor).waitForFinished(); }

    // The stored mode is read asynchronously; a later store call finishing means it arrived.
    void esperarLectura()
    {
        const QFuture<std::vector<ResumenProyecto>> despues = db.proyectos();
        esperarHasta([&] { return despues.isFinished(); });
        QCoreApplication::processEvents();
    }

    static QAbstractButton *botonTema(QWidget *pagina)
    {
        for (auto *boton : pagina->findChildren<QAbstractButton *>()) {
            if (boton->toolTip().startsWith(QStringLiteral("Cambiar a tema")))
                return boton;
        }
        return nullptr;
    }

    static QColor fondoVentana() { return qApp->palette().color(QPalette::Window); }
};

} // namespace

TEST_F(ZorbalinAppTest, ValorGuardadoDecideElModo)
{
    const std::pair<std::optional<QString>, ModoTema> casos[] = {
        {std::nullopt, ModoTema::sistema},
        {QStringLiteral("oscuro"), ModoTema::oscuro},
        {QStringLiteral("claro"), ModoTema::claro},
        {QStringLiteral("Oscuro"), ModoTema::sistema},
        {QStringLiteral("noche"), ModoTema::sistema},
    };
    for (const auto &[valor, modo] : casos) {
        if (valor)
            guardarTema(*valor);
        ZorbalinApp app(db);
        esperarLectura();
        EXPECT_EQ(app.modoTema(), modo) << valor.value_or(QStringLiteral("(none)")).toStdString();
    }
}

TEST_F(ZorbalinAppTest, CambiarTemaSeGuardaYSeLeeAlVolver)
{
    ZorbalinApp app(db);
    esperarLectura();
    // Toggle through the home page's theme button, as a user would.
    QAbstractButton *boton = botonTema(app.pagina());
    ASSERT_NE(boton, nullptr);
    const bool antes = app.modoTema() == ModoTema::oscuro;
    boton->click();
    EXPECT_EQ(app.modoTema(), antes ? ModoTema::claro : ModoTema::oscuro);
    esperarLectura();
    EXPECT_EQ(db.ajuste(QStringLiteral("tema")).result(), antes ? QStringLiteral("claro") : QStringLiteral("oscuro"));
    const QColor superficie = temaZorbalin(antes ? Brillo::claro : Brillo::oscuro).colores.superficie;
    esperarHasta([&] { return fondoVentana() == superficie; });
    EXPECT_EQ(fondoVentana(), superficie) << "the theme change ends on the new surface colour";

    ZorbalinApp otra(db);
    esperarLectura();
    EXPECT_EQ(otra.modoTema(), app.modoTema()) << "the choice is read back at the next start";
}

TEST_F(ZorbalinAppTest, CadaPaginaNaceConSuIdentidad)
{
    ZorbalinApp app(db);
    EXPECT_EQ(app.pagina()->objectName(), QStringLiteral("inicio-0"));
    QPointer<QWidget> primera = app.pagina();
    app.abrir(QStringLiteral("guion-1"));
    EXPECT_EQ(app.pagina()->objectName(), QStringLiteral("editor-guion-1"));
    EXPECT_EQ(app.guionAbierto(), QStringLiteral("guion-1"));
    app.cerrar();
    EXPECT_EQ(app.pagina()->objectName(), QStringLiteral("inicio-1"));
    app.abrir(QStringLiteral("guion-1"));
    app.cerrar();
    EXPECT_EQ(app.pagina()->objectName(), QStringLiteral("inicio-2"));
    EXPECT_EQ(app.contador(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primera.isNull()) << "a page left behind is gone, not hidden";
}
