#include "editor/entrada_version.h"
#include "editor/tiempo_relativo.h"
#include "recursos/recursos.h"
#include "tema/renderizador_svg.h"

#include <QCoreApplication>
#include <QLabel>

#include <vector>

#include <gtest/gtest.h>

TEST(TiempoRelativoTest, NombraElMomentoComoLoDiriaAlguien)
{
    const QDateTime ahora(QDate(2026, 12, 15), QTime(10, 30, 0));
    struct Caso
    {
        QDateTime momento;
        const char *esperado;
    };
    const std::vector<Caso> casos{
        {ahora.addSecs(-59), "hace un momento"},
        {ahora.addSecs(-3 * 60 - 5), "hace 3 min"},
        {ahora.addSecs(-59 * 60), "hace 59 min"},
        {QDateTime(QDate(2026, 12, 15), QTime(9, 5)), "hoy a las 09:05"},
        {QDateTime(QDate(2026, 12, 14), QTime(18, 5)), "ayer a las 18:05"},
        {QDateTime(QDate(2026, 3, 3), QTime(18, 5)), "el 3 de marzo a las 18:05"},
        {QDateTime(QDate(2025, 12, 31), QTime(23, 59)), "el 31 de diciembre de 2025 a las 23:59"},
        // The clock went back since: the date, never "hace -2 min".
        {ahora.addSecs(120), "el 15 de diciembre a las 10:32"},
        {QDateTime(), "sin fecha"},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(tiempoRelativo(caso.momento, ahora), QString::fromUtf8(caso.esperado)) << caso.esperado;
    EXPECT_EQ(fechaExacta(QDateTime(QDate(2026, 12, 14), QTime(18, 5, 12))), QStringLiteral("14/12/2026 18:05:12"));
}

// The list sizes each line before it knows which one is on screen; the mark
// that comes afterwards must not squeeze a wrapped text into one line and cut it.
TEST(EntradaVersionTest, LaLineaActualMuestraSusTextosEnteros)
{
    Recursos recursos{QStringLiteral(ZORBALIN_DATA_FUENTE)};
    RenderizadorSvg svg{recursos};
    struct Caso
    {
        const char *creada;
        int ancho;
    };
    // The sheet's narrowest width, where a date of another year wraps, and a roomy one.
    const std::vector<Caso> casos{
        {"2024-06-05T18:05:00.000", 260},
        {"2024-12-31T23:59:59.000", 260},
        {"2024-06-05T18:05:00.000", 420},
        {"no es una fecha", 260},
    };
    for (const Caso &caso : casos) {
        const ResumenVersion version{
            .id = 1, .creada = QString::fromUtf8(caso.creada), .titulo = QStringLiteral("Un título"), .filas = 2};
        EntradaVersion linea(version, nullptr, svg);
        linea.resize(caso.ancho, linea.heightForWidth(caso.ancho));
        linea.setActual(true);
        linea.show();
        QCoreApplication::processEvents();
        for (const QLabel *texto : linea.findChildren<QLabel *>())
            if (texto->isVisible())
                EXPECT_GE(texto->height(), texto->heightForWidth(texto->width()))
                    << caso.creada << " a " << caso.ancho << ": " << texto->text().toStdString();
    }
}

// Under a day's heading a line names only the time; the heading names the day.
TEST(TiempoRelativoTest, BajoElEncabezadoDeSuDiaSoloLaHora)
{
    const QDateTime ahora(QDate(2026, 12, 15), QTime(10, 30, 0));
    struct Caso
    {
        QDateTime momento;
        const char *hora;
        const char *dia;
    };
    const std::vector<Caso> casos{
        {ahora.addSecs(-30), "hace un momento", "Hoy"},
        {ahora.addSecs(-59 * 60), "hace 59 min", "Hoy"},
        {QDateTime(QDate(2026, 12, 15), QTime(9, 5)), "a las 09:05", "Hoy"},
        {QDateTime(QDate(2026, 12, 14), QTime(23, 59)), "a las 23:59", "Ayer"},
        {QDateTime(QDate(2026, 3, 3), QTime(18, 5)), "a las 18:05", "3 de marzo"},
        {QDateTime(QDate(2025, 12, 31), QTime(8, 0)), "a las 08:00", "31 de diciembre de 2025"},
        // Ahead of now (the clock went back): its hour, under its own date.
        {QDateTime(QDate(2026, 12, 16), QTime(9, 0)), "a las 09:00", "16 de diciembre"},
        {QDateTime(), "sin fecha", "Sin fecha"},
    };
    for (const Caso &caso : casos) {
        EXPECT_EQ(tiempoBajoSuDia(caso.momento, ahora), QString::fromUtf8(caso.hora)) << caso.hora;
        EXPECT_EQ(grupoDeFecha(caso.momento.date(), ahora.date()), QString::fromUtf8(caso.dia)) << caso.dia;
    }
}
