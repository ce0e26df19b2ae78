/*
 * Runs prepararConsola() against a simulated system and compares the log of its calls with the
 * expected sequence. Each Situacion supplies the answers, and the callbacks from sistemaSimulado()
 * append their names to one shared string, so a missing, extra or misplaced call changes the
 * result.
 */
#include "consola.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Situacion
{
    const char *nombre;
    // Answers to calls that are not reached have no effect: with a parent console the rest may be
    // true and still only "adjuntar " is logged.
    bool padre;
    bool depurador;
    bool crear;
    bool reabrirSalida;
    bool reabrirError;
    const char *llamadas;
};

// The system's part played from a table; every call is written down in order.
OperacionesConsola sistemaSimulado(const Situacion &s, std::string &registro)
{
    // The callbacks hold references to the case and the log, so both must outlive the returned
    // object.
    return {
        [&] {
            registro += "adjuntar ";
            return s.padre;
        },
        [&] {
            registro += "depurador ";
            return s.depurador;
        },
        [&] {
            registro += "crear ";
            return s.crear;
        },
        [&](int d) {
            // Descriptor 1 is standard output; the other one used here, 2, is standard error.
            registro += "reabrir" + std::to_string(d) + " ";
            return d == 1 ? s.reabrirSalida : s.reabrirError;
        },
        [&](int d) { registro += "duplicar" + std::to_string(d) + " "; },
        [&] { registro += "sincronizar"; },
    };
}

void PrintTo(const Situacion &caso, std::ostream *salida)
{
    *salida << caso.nombre;
}

class ReglaConsolaTest : public testing::TestWithParam<Situacion>
{
};

TEST_P(ReglaConsolaTest, CallsTheSystemInOrder)
{
    std::string registro;
    prepararConsola(sistemaSimulado(GetParam(), registro));
    EXPECT_EQ(registro, GetParam().llamadas);
}

// A stream that cannot be reopened is duplicated at once, before the next is tried: reabrir1
// fails, duplicar1 follows, then reabrir2.
INSTANTIATE_TEST_SUITE_P(
    Casos, ReglaConsolaTest,
    testing::Values(Situacion{"ParentConsole", true, true, true, true, true, "adjuntar "},
                    Situacion{"NoParentNoDebugger", false, false, true, true, true, "adjuntar depurador "},
                    Situacion{"DebuggerButNoNewConsole", false, true, false, true, true, "adjuntar depurador crear "},
                    Situacion{"DebuggerNewConsole", false, true, true, true, true,
                              "adjuntar depurador crear reabrir1 reabrir2 sincronizar"},
                    Situacion{"OutputCannotReopen", false, true, true, false, true,
                              "adjuntar depurador crear reabrir1 duplicar1 reabrir2 sincronizar"},
                    Situacion{"ErrorCannotReopen", false, true, true, true, false,
                              "adjuntar depurador crear reabrir1 reabrir2 duplicar2 sincronizar"}),
    [](const testing::TestParamInfo<Situacion> &info) { return std::string(info.param.nombre); });

} // namespace
