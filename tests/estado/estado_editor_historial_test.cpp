/*
 * Checks the undo history of the editor state and its ties to the autosave, the change signal and
 * the selection. A table runs the operations on fresh states and compares how many steps, signals
 * and milliseconds of delay each one causes. The other tests follow longer sequences: the limit on
 * stored steps, gestures that collapse into one step, and undo across boards of different sizes.
 * The last two restore an older version, which counts as an ordinary edit that can be undone and
 * is saved as a new version.
 */
#include "entorno_editor.h"

#include <functional>

namespace {

using HistorialTest = EntornoEditor;

// One row of the table below: an operation and the effects expected from it, measured as
// differences from the moment after preparar has run.
struct EfectoOperacion
{
    const char *nombre = "";
    std::function<void(EstadoEditor &)> operacion{};
    // Change in the size of the undo stack, so it is negative for deshacer, which takes a step
    // off.
    int pasosDeshacer = 0;
    // 0 when the operation leaves the autosave alone.
    int esperaMs = 0;
    // Number of cambiado signals sent by the operation alone.
    int avisos = 0;
    // Brings the state to where the operation makes sense; not counted.
    std::function<void(EstadoEditor &)> preparar = [](EstadoEditor &) {};
};

} // namespace

TEST_F(HistorialTest, CadaOperacionRegistraProgramaYAvisaComoDebe)
{
    // Edits wait 900 ms, undo and redo 600. An added personaje sends two signals because it also
    // becomes selected, while an escena sends one. Note the uneven treatment of a missing layer:
    // eliminarCapa still records a step and marks the board dirty, whereas moverCapa and
    // setTextoVivo do nothing. capturaHistorial and empezarEdicionTexto are the reverse of
    // moverCapa: they record a step without arming the autosave.
    const std::vector<EfectoOperacion> casos{
        {"anadirActivo personaje", [](EstadoEditor &e) { e.anadirActivo(activo("personaje")); }, 1, 900, 2},
        {"anadirActivo escena", [](EstadoEditor &e) { e.anadirActivo(activo("escena")); }, 1, 900, 1},
        {"setFondo", [](EstadoEditor &e) { e.setFondo(activo("escena"), 1); }, 1, 900, 1},
        {"quitarFondo", [](EstadoEditor &e) { e.quitarFondo(); }, 1, 900, 2},
        {"eliminarCapa", [](EstadoEditor &e) { e.eliminarCapa("a"); }, 1, 900, 2},
        {"eliminarCapa sin esa capa", [](EstadoEditor &e) { e.eliminarCapa("nadie"); }, 1, 900, 2},
        {"duplicarCapa", [](EstadoEditor &e) { e.duplicarCapa("a"); }, 1, 900, 2,
         [](EstadoEditor &e) { e.seleccionarCapa(QStringLiteral("a")); }},
        {"duplicarCapa no seleccionada", [](EstadoEditor &e) { e.duplicarCapa("b"); }, 0, 0, 0,
         [](EstadoEditor &e) { e.seleccionarCapa(QStringLiteral("a")); }},
        {"setExpresion", [](EstadoEditor &e) { e.setExpresion("a", "alegre"); }, 1, 900, 1,
         [](EstadoEditor &e) { e.seleccionarCapa(QStringLiteral("a")); }},
        {"cambiarDistribucion", [](EstadoEditor &e) { e.cambiarDistribucion(2, 2); }, 1, 900, 2},
        {"restaurar", [](EstadoEditor &e) { e.restaurar(Guion::nuevo()->conDistribucion(1, 1)); }, 1, 900, 1},
        {"ordenarZ", [](EstadoEditor &e) { e.ordenarZ("a", true); }, 1, 900, 1},
        {"setVoltear", [](EstadoEditor &e) { e.setVoltear("a", true); }, 1, 900, 1},
        {"cambiarTitulo", [](EstadoEditor &e) { e.cambiarTitulo(""); }, 1, 900, 1},
        {"cambiarNota", [](EstadoEditor &e) { e.cambiarNota(1, "Plano general"); }, 1, 900, 1},
        {"cambiarDuracion", [](EstadoEditor &e) { e.cambiarDuracion(1, 4.5); }, 1, 900, 1},
        {"moverCapa", [](EstadoEditor &e) { e.moverCapa("a", 0.1, 0); }, 0, 900, 1},
        {"setTextoVivo", [](EstadoEditor &e) { e.setTextoVivo("a", "Hola"); }, 0, 900, 1},
        {"setTextoVivo sin esa capa", [](EstadoEditor &e) { e.setTextoVivo("nadie", "Hola"); }, 0, 0, 0},
        {"moverCapa sin esa capa", [](EstadoEditor &e) { e.moverCapa("nadie", 0.1, 0); }, 0, 0, 0},
        {"capturaHistorial", [](EstadoEditor &e) { e.capturaHistorial(); }, 1, 0, 1},
        {"empezarEdicionTexto", [](EstadoEditor &e) { e.empezarEdicionTexto("a"); }, 1, 0, 1},
        {"seleccionarPanel otro", [](EstadoEditor &e) { e.seleccionarPanel(1); }, 0, 0, 1},
        {"seleccionarPanel el mismo", [](EstadoEditor &e) { e.seleccionarPanel(0); }, 0, 0, 0},
        {"seleccionarCapa ninguna", [](EstadoEditor &e) { e.seleccionarCapa(std::nullopt); }, 0, 0, 0},
        {"terminarEdicionTexto sin edición", [](EstadoEditor &e) { e.terminarEdicionTexto(); }, 0, 0, 0},
        {"terminarEdicionTexto en edición", [](EstadoEditor &e) { e.terminarEdicionTexto(); }, 0, 0, 1,
         [](EstadoEditor &e) { e.empezarEdicionTexto("a"); }},
        {"deshacer sin pasos", [](EstadoEditor &e) { e.deshacer(); }, 0, 0, 0},
        {"deshacer", [](EstadoEditor &e) { e.deshacer(); }, -1, 600, 1,
         [](EstadoEditor &e) { e.cambiarTitulo("Uno"); }},
        {"rehacer", [](EstadoEditor &e) { e.rehacer(); }, 1, 600, 1,
         [](EstadoEditor &e) {
             // A redo needs an undone step. The title change adds one and the undo takes it off
             // again, so the stack is empty when rehacer runs and grows to 1.
             e.cambiarTitulo("Uno");
             e.deshacer();
         }},
    };
    for (const EfectoOperacion &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // A new state for each row, so that no timer, history or selection carries over from the
        // row before.
        EstadoEditor e(db);
        QSignalSpy spy(&e, &EstadoEditor::cambiado);
        esperar(e.abrir(tablero()));
        caso.preparar(e);
        const int pasosAntes = int(e.pilaDeshacer().size());
        // Forgets the signals sent by opening and by preparar, which are not part of the expected
        // count.
        spy.clear();
        caso.operacion(e);
        // The size is converted to int before subtracting, because an unsigned difference could
        // not give the -1 of the undo row.
        EXPECT_EQ(int(e.pilaDeshacer().size()) - pasosAntes, caso.pasosDeshacer);
        EXPECT_EQ(e.temporizadorGuardado().isActive(), caso.esperaMs != 0);
        if (caso.esperaMs != 0) {
            EXPECT_EQ(e.temporizadorGuardado().interval(), caso.esperaMs);
        }
        // The dirty flag and the timer go together here: an operation that leaves the autosave
        // alone must leave the board clean too.
        EXPECT_EQ(e.sucio(), caso.esperaMs != 0);
        EXPECT_EQ(spy.count(), caso.avisos);
    }
}

TEST_F(HistorialTest, GuardaLosOchentaPasosMasRecientes)
{
    const GuionPtr inicial = estado.guion();
    // The 81 changes push the initial board and then titles "0" to "79", which is 81 steps. With
    // room for 80 the oldest, the initial board, is dropped, so the front is "0" and undoing
    // everything stops there.
    for (int i = 0; i < 81; ++i)
        estado.cambiarTitulo(QString::number(i));
    EXPECT_EQ(estado.pilaDeshacer().size(), 80u);
    EXPECT_EQ(estado.pilaDeshacer().front()->titulo, QStringLiteral("0"));
    while (estado.puedeDeshacer())
        estado.deshacer();
    EXPECT_EQ(estado.guion()->titulo, QStringLiteral("0"));
    EXPECT_NE(estado.guion(), inicial);
    EXPECT_EQ(estado.pilaRehacer().size(), 80u);
}

TEST_F(HistorialTest, UnPasoNuevoVaciaRehacer)
{
    // Three ways of recording a step, two of which do not change the board. Each must drop the
    // undone steps, since they no longer follow from the current history.
    const std::vector<std::pair<const char *, std::function<void(EstadoEditor &)>>> pasos{
        {"cambio", [](EstadoEditor &e) { e.cambiarSinopsis("Otra"); }},
        {"capturaHistorial", [](EstadoEditor &e) { e.capturaHistorial(); }},
        {"empezarEdicionTexto", [](EstadoEditor &e) { e.empezarEdicionTexto("b"); }},
    };
    for (const auto &[nombre, paso] : pasos) {
        SCOPED_TRACE(nombre);
        // The same state serves all rounds, so each one first makes an undone step of its own.
        estado.cambiarTitulo(QStringLiteral("Uno"));
        estado.deshacer();
        ASSERT_TRUE(estado.puedeRehacer());
        paso(estado);
        EXPECT_FALSE(estado.puedeRehacer());
    }
}

TEST_F(HistorialTest, UnGestoSeDeshaceDeUnaVez)
{
    // moverCapa records no steps, so this single capture before the gesture is what undo returns
    // to. Without it the thirty moves could not be undone.
    estado.capturaHistorial();
    for (int i = 0; i < 30; ++i)
        estado.moverCapa(QStringLiteral("a"), 0.01, -0.01);
    // Thirty additions of 0.01 to 0.5 gather rounding errors, hence the tolerance. After the undo
    // the comparison is exact, because the old value comes back untouched instead of being
    // computed.
    EXPECT_NEAR(capaActiva("a")->x, 0.8, 1e-9);
    estado.deshacer();
    EXPECT_EQ(capaActiva("a")->x, 0.5);
    EXPECT_EQ(capaActiva("a")->y, 0.6);
    EXPECT_FALSE(estado.puedeDeshacer());

    // Starting the edit records the step, so the three live texts after it are undone together,
    // and the undo also closes the edit.
    estado.empezarEdicionTexto(QStringLiteral("b"));
    for (const char *texto : {"H", "Ho", "Hola"})
        estado.setTextoVivo(QStringLiteral("b"), texto);
    EXPECT_EQ(capaActiva("b")->texto, QStringLiteral("Hola"));
    estado.deshacer();
    EXPECT_EQ(capaActiva("b")->texto, QString());
    EXPECT_EQ(estado.capaEnEdicion(), std::nullopt);
}

TEST_F(HistorialTest, DeshacerYRehacerAjustanLaSeleccion)
{
    estado.cambiarDistribucion(2, 3);
    estado.seleccionarPanel(5);
    estado.seleccionarCapa(QStringLiteral("x"));
    estado.deshacer();
    EXPECT_EQ(estado.guion()->paneles.size(), 2u);
    // Panel 5 does not exist on the two-panel board, so the selection falls back to the last one,
    // index 1. Redo brings the six panels back but not the old selection.
    EXPECT_EQ(estado.panelSeleccionado(), 1);
    EXPECT_EQ(estado.capaSeleccionadaId(), std::nullopt);
    estado.rehacer();
    EXPECT_EQ(estado.guion()->paneles.size(), 6u);
    EXPECT_EQ(estado.panelSeleccionado(), 1);
    EXPECT_FALSE(estado.puedeRehacer());
}

TEST_F(HistorialTest, ElAutoguardadoEsperaSegunElUltimoCambio)
{
    estado.cambiarTitulo(QStringLiteral("Uno"));
    estado.deshacer();
    EXPECT_EQ(estado.temporizadorGuardado().interval(), 600);
    estado.rehacer();
    EXPECT_EQ(estado.temporizadorGuardado().interval(), 600);
    estado.moverCapa(QStringLiteral("a"), 0.1, 0);
    EXPECT_EQ(estado.temporizadorGuardado().interval(), 900);
    // An interval of 900 alone would not show that the wait began anew; more than 600 ms left
    // does, as long as the lines above run in under 300 ms.
    EXPECT_GT(estado.temporizadorGuardado().remainingTime(), 600);
    EXPECT_EQ(versiones(), 0);
}

TEST_F(HistorialTest, RestaurarEsUnPasoQueDeshacerYRehacerRecorren)
{
    estado.cambiarDistribucion(2, 3);
    estado.seleccionarPanel(5);
    const GuionPtr antes = estado.guion();
    const GuionPtr version = Guion::nuevo(QStringLiteral("Vieja"))->conDistribucion(1, 2);

    estado.restaurar(version);
    EXPECT_EQ(estado.guion()->id, antes->id) << "the storyboard keeps its id";
    // Everything comes from the restored version except the id, which stays so that later saves go
    // to the same project.
    EXPECT_EQ(*estado.guion(), *version->copia({.id = antes->id}));
    EXPECT_EQ(estado.panelSeleccionado(), 1);
    EXPECT_TRUE(estado.sucio());

    estado.deshacer();
    // Compares pointers: undo gives back the very same board object, not an equal copy.
    EXPECT_EQ(estado.guion(), antes);
    estado.rehacer();
    EXPECT_EQ(estado.guion()->titulo, QStringLiteral("Vieja"));
    EXPECT_EQ(estado.guion()->paneles.size(), 2u);

    // A stored board without panels comes back with one, as when it is opened.
    estado.restaurar(Guion::nuevo()->copia({.filas = 0, .paneles = std::vector<PanelPtr>{}}));
    // Zero rows count as one, as in the 0 x 3 case of opening, so the three panels are the columns
    // of that single row.
    EXPECT_EQ(estado.guion()->paneles.size(), 3u);
}

TEST_F(HistorialTest, RestaurarYAutoguardarEscribeUnaVersionNuevaYConservaLasDemas)
{
    for (const char *titulo : {"Uno", "Dos", "Tres"}) {
        estado.cambiarTitulo(QString::fromUtf8(titulo));
        ASSERT_FALSE(esperarError(estado.guardarAhora()));
    }
    const std::vector<ResumenVersion> antes = db.versiones(estado.guion()->id).result();
    ASSERT_EQ(antes.size(), 3u);
    // The list runs from newest to oldest, so the last entry is "Uno", the first one saved.
    const GuionPtr primera = db.cargarVersion(antes.back().id).result();

    estado.restaurar(primera);
    vencerTemporizador();
    esperarHasta([&] { return !estado.sucio(); });

    const std::vector<ResumenVersion> despues = db.versiones(estado.guion()->id).result();
    ASSERT_EQ(despues.size(), 4u);
    // Skips the new version at the front; the three older ones must be exactly as before.
    EXPECT_EQ(std::vector(despues.begin() + 1, despues.end()), antes);
    // The restored board has the same content as the oldest version, and so the same huella, yet
    // it is stored as a separate entry.
    EXPECT_EQ(despues.front().huella, antes.back().huella);
    EXPECT_EQ(guardado()->titulo, QStringLiteral("Uno"));
    EXPECT_EQ(db.proyectos().result().front().titulo, QStringLiteral("Uno")) << "the row's title follows";
}
