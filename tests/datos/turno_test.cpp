#include "datos/turno.h"

#include "datos/esperar_para.h"

#include "esperar.h"

#include <gtest/gtest.h>

#include <QPromise>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace {

// A view that searches again at every keystroke.
struct Vista : QObject
{
    Turno turno;
};

// What the searches did, kept apart from the view, which a test may free.
struct Registro
{
    QStringList mostrado;
    QStringList avisos;
};

// What a view does with a search: asks, waits, and shows the answer only
// while it is the newest.
QCoro::Task<> buscar(Vista *vista, QFuture<QString> respuesta, Registro *registro)
{
    const Vigia vez = vista->turno.pedir(vista);
    const AlFallar fallo{"Buscar", [registro](const QString &e) { registro->avisos << e; }};
    const std::optional<QString> texto = co_await esperarPara(vista, std::move(respuesta), fallo);
    if (texto && vez)
        registro->mostrado << *texto;
}

// The store's answer, given when the test says.
struct Respuesta
{
    Respuesta() { promesa.start(); }
    QFuture<QString> futuro() { return promesa.future(); }
    void dar(const QString &texto)
    {
        promesa.addResult(texto);
        promesa.finish();
    }
    void fallar(const char *motivo)
    {
        promesa.setException(std::make_exception_ptr(std::runtime_error(motivo)));
        promesa.finish();
    }

    QPromise<QString> promesa;
};

} // namespace

TEST(TurnoTest, SoloLaPeticionMasNuevaMuestraSuRespuestaLlegueCuandoLlegue)
{
    for (const bool nuevaAntes : {true, false}) {
        SCOPED_TRACE(nuevaAntes ? "la nueva llega antes" : "la antigua llega antes");
        Vista vista;
        Registro registro;
        Respuesta antigua;
        Respuesta nueva;
        const QCoro::Task<> tareaAntigua = buscar(&vista, antigua.futuro(), &registro);
        const QCoro::Task<> tareaNueva = buscar(&vista, nueva.futuro(), &registro);
        if (nuevaAntes) {
            nueva.dar(QStringLiteral("gato"));
            esperar(tareaNueva);
            EXPECT_FALSE(vista.turno.enCurso());
            antigua.dar(QStringLiteral("ga"));
            esperar(tareaAntigua);
        } else {
            antigua.dar(QStringLiteral("ga"));
            esperar(tareaAntigua);
            // The older one has ended; the newest is still on its way.
            EXPECT_TRUE(vista.turno.enCurso());
            EXPECT_TRUE(registro.mostrado.isEmpty());
            nueva.dar(QStringLiteral("gato"));
            esperar(tareaNueva);
        }
        EXPECT_EQ(registro.mostrado, QStringList{QStringLiteral("gato")});
        EXPECT_FALSE(vista.turno.enCurso());
    }
}

TEST(TurnoTest, UnFalloDeLaPeticionMasNuevaSeAvisaYLaTermina)
{
    Vista vista;
    Registro registro;
    Respuesta respuesta;
    const QCoro::Task<> tarea = buscar(&vista, respuesta.futuro(), &registro);
    respuesta.fallar("disco lleno");
    esperar(tarea);
    EXPECT_EQ(registro.avisos, QStringList{QStringLiteral("disco lleno")});
    EXPECT_TRUE(registro.mostrado.isEmpty());
    EXPECT_FALSE(vista.turno.enCurso());
}

// The view, and the turn it owns, go while both answers are on their way:
// neither the answer nor the failure reaches what was freed.
TEST(TurnoTest, UnaVistaQueSeVaMientrasEsperaNoRecibeNada)
{
    auto vista = std::make_unique<Vista>();
    Registro registro;
    Respuesta antigua;
    Respuesta nueva;
    const QCoro::Task<> tareaAntigua = buscar(vista.get(), antigua.futuro(), &registro);
    const QCoro::Task<> tareaNueva = buscar(vista.get(), nueva.futuro(), &registro);
    vista.reset();
    nueva.dar(QStringLiteral("gato"));
    antigua.fallar("disco lleno");
    esperar(tareaNueva);
    esperar(tareaAntigua);
    EXPECT_TRUE(registro.mostrado.isEmpty());
    EXPECT_TRUE(registro.avisos.isEmpty());
}

TEST(TurnoTest, AnularDejaSinMostrarLoQueEstaEnCamino)
{
    Vista vista;
    Registro registro;
    Respuesta respuesta;
    const QCoro::Task<> tarea = buscar(&vista, respuesta.futuro(), &registro);
    vista.turno.anular();
    EXPECT_FALSE(vista.turno.enCurso());
    respuesta.dar(QStringLiteral("gato"));
    esperar(tarea);
    EXPECT_TRUE(registro.mostrado.isEmpty());
}

// A superseded request may still have work of its own to finish on a living
// receiver; a Vigia with no turn only asks about the receiver.
TEST(TurnoTest, UnaPeticionSuperadaSabeQueSuReceptorSigueVivo)
{
    auto receptor = std::make_unique<QObject>();
    Turno turno;
    const Vigia antigua = turno.pedir(receptor.get());
    const Vigia nueva = turno.pedir(receptor.get());
    const Vigia sinTurno(receptor.get());
    EXPECT_TRUE(antigua.vive());
    EXPECT_FALSE(antigua);
    EXPECT_TRUE(nueva);
    EXPECT_TRUE(sinTurno);
    receptor.reset();
    EXPECT_FALSE(nueva.vive());
    EXPECT_FALSE(nueva);
    EXPECT_FALSE(sinTurno);
}
