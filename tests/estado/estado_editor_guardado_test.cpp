/*
 * Checks when edits reach the store and what the editor state reports about it. An edit marks the
 * state dirty and arms a timer; the tests fire that timer by hand or call a save directly, wait
 * for the store, and then compare the stored title, the number of versions and the dirty flag.
 * Other cases make the store refuse writes, hold it while another edit comes in, or drop the state
 * before its write ends. The last tests cover opening a board, which resets selection and history
 * and loads the heads.
 */
#include "entorno_editor.h"

#include "almacen_controlado.h"

namespace {

using GuardadoTest = EntornoEditor;

} // namespace

TEST_F(GuardadoTest, ElTemporizadorEscribeElUltimoValor)
{
    estado.cambiarTitulo(QStringLiteral("Uno"));
    estado.cambiarTitulo(QStringLiteral("Dos"));
    // Half the delay is too short for the timer to fire. dejarCorrer also waits for calls queued
    // in the store, so a count of 0 means that no write was requested, not that one is still
    // pending.
    dejarCorrer(EstadoEditor::kEsperaTrasCambioMs / 2);
    EXPECT_EQ(versiones(), 0) << "a burst of changes waits for the timer";
    // Drops the signals of the two title changes, so the single one counted below belongs to the
    // finished write.
    avisos.clear();
    vencerTemporizador();
    esperarHasta([&] { return !estado.sucio(); });
    EXPECT_FALSE(estado.sucio());
    EXPECT_TRUE(estado.ultimoGuardado().has_value());
    EXPECT_EQ(avisos.count(), 1);
    EXPECT_EQ(versiones(), 1);
    EXPECT_EQ(guardado()->titulo, QStringLiteral("Dos"));
}

TEST_F(GuardadoTest, GuardarAhoraSiempreEscribeYGuardarSoloSiHayCambios)
{
    // The board was opened but not edited, so guardar has nothing to do: no version appears and no
    // save time is set.
    esperar(estado.guardar());
    EXPECT_EQ(versiones(), 0);
    EXPECT_FALSE(estado.ultimoGuardado().has_value());

    estado.moverCapa(QStringLiteral("a"), 0.1, 0);
    ASSERT_FALSE(esperarError(estado.guardarAhora()));
    EXPECT_FALSE(estado.temporizadorGuardado().isActive());
    // Nothing changed since the previous save, yet guardarAhora writes again, which is why two
    // versions are expected from one edit.
    ASSERT_FALSE(esperarError(estado.guardarAhora()));
    EXPECT_EQ(versiones(), 2);
    EXPECT_FALSE(estado.sucio());
    // guardado() builds a new object from the store, so the contents are compared, not the
    // pointers.
    EXPECT_EQ(*guardado(), *estado.guion());
}

TEST_F(GuardadoTest, UnaEscrituraFallidaDejaElEstadoSucio)
{
    ASSERT_FALSE(esperarError(estado.guardarAhora()));
    // Kept to show that a failed write does not move the time of the last successful one.
    const std::optional<QDateTime> antes = estado.ultimoGuardado();
    estado.cambiarTitulo(QStringLiteral("Sin escribir"));
    soloLectura(db, true);

    avisos.clear();
    vencerTemporizador();
    // The worker runs writes in order, so the explicit save fails after the timer's one.
    const std::exception_ptr error = esperarError(estado.guardarAhora());
    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), ErrorSqlite);
    EXPECT_TRUE(estado.sucio());
    EXPECT_EQ(estado.ultimoGuardado(), antes);
    ASSERT_TRUE(estado.errorGuardado());
    EXPECT_EQ(*estado.errorGuardado(), QStringLiteral("El archivo de datos es de solo lectura."))
        << "the status says it in the user's words";
    EXPECT_GE(avisos.count(), 1) << "the views learn that the write failed";

    soloLectura(db, false);
    // Only the synopsis changes here, but the title from the failed attempts must be stored with
    // it: a save writes the whole current board.
    estado.cambiarSinopsis(QStringLiteral("Otra"));
    vencerTemporizador();
    esperarHasta([&] { return !estado.sucio(); });
    EXPECT_EQ(guardado()->titulo, QStringLiteral("Sin escribir"));
    EXPECT_FALSE(estado.errorGuardado());
}

// The store refused for a while, then came back: the edit is written without
// the user changing anything more, and the store is asked less and less often.
TEST_F(GuardadoTest, UnaEscrituraFallidaSeReintentaSinOtroCambio)
{
    estado.cambiarTitulo(QStringLiteral("Pendiente"));
    soloLectura(db, true);
    // The wait doubles after each failure: kPrimerReintentoMs after the first, twice that after
    // the second. The second round can only fire the timer because the first failure armed it
    // again.
    for (const int espera : {EstadoEditor::kPrimerReintentoMs, 2 * EstadoEditor::kPrimerReintentoMs}) {
        vencerTemporizador();
        // vencerTemporizador stopped the timer, so finding it active again means that the failure
        // has been handled and a retry is planned.
        esperarHasta([&] { return estado.temporizadorGuardado().isActive(); });
        ASSERT_TRUE(estado.temporizadorGuardado().isActive()) << "nothing tries the write again";
        EXPECT_EQ(estado.temporizadorGuardado().interval(), espera);
        EXPECT_TRUE(estado.errorGuardado());
    }
    soloLectura(db, false);
    vencerTemporizador();
    esperarHasta([&] { return !estado.sucio(); });
    EXPECT_FALSE(estado.errorGuardado());
    EXPECT_EQ(guardado()->titulo, QStringLiteral("Pendiente"));
    EXPECT_FALSE(estado.temporizadorGuardado().isActive());
}

TEST_F(GuardadoTest, SiOtroProgramaCambioElGuionSeGuardanAmbosYSeDice)
{
    ASSERT_FALSE(esperarError(estado.guardarAhora()));
    // A second connection to the same folder plays the other program. It stores a copy with the
    // same id and another title, after this state's own last write.
    BaseDatos otro(tmp.ruta());
    otro.guardar(estado.guion()->copia({.titulo = QStringLiteral("Del otro")})).waitForFinished();
    QSignalSpy dichos(&estado, &EstadoEditor::aviso);

    estado.cambiarTitulo(QStringLiteral("Mío"));
    ASSERT_FALSE(esperarError(estado.guardarAhora()));
    ASSERT_EQ(dichos.count(), 1);
    EXPECT_EQ(dichos[0][0].toString(),
              QStringLiteral("Otro programa cambió este guion mientras lo editabas: se han "
                             "guardado tus cambios y su versión queda en el historial."));
    EXPECT_EQ(guardado()->titulo, QStringLiteral("Mío"));
    // By now the stored board is the one this state wrote, so the next save finds no foreign
    // change and the notice count stays at 1.
    estado.cambiarTitulo(QStringLiteral("Después"));
    ASSERT_FALSE(esperarError(estado.guardarAhora()));
    EXPECT_EQ(dichos.count(), 1) << "said once";
}

TEST_F(GuardadoTest, GuardarTodoTerminaConLaUltimaEdicion)
{
    estado.cambiarTitulo(QStringLiteral("Antes"));
    // Holds the store until soltar, so that the second title arrives while the first write is
    // still under way.
    Bloqueo bloqueo(db);
    const QCoro::Task<void> escritura = estado.guardarTodo();
    estado.cambiarTitulo(QStringLiteral("Durante"));
    bloqueo.soltar();
    esperar(escritura);
    // Unlike guardarAhora in the next test, guardarTodo does not finish with the board it started
    // from: it goes on until the edit made meanwhile is stored too.
    EXPECT_FALSE(estado.sucio());
    EXPECT_EQ(guardado()->titulo, QStringLiteral("Durante"));
}

TEST_F(GuardadoTest, UnCambioDuranteLaEscrituraNoSePierde)
{
    estado.cambiarTitulo(QStringLiteral("Antes"));
    Bloqueo bloqueo(db);
    const QCoro::Task<void> escritura = estado.guardarAhora();
    estado.cambiarTitulo(QStringLiteral("Durante"));
    bloqueo.soltar();
    esperar(escritura);
    // The write carried the board as it was when the save began. Its success must not clear the
    // dirty flag, because "Durante" is not stored yet; the 900 ms timer is what will write it.
    EXPECT_TRUE(estado.sucio());
    EXPECT_TRUE(estado.ultimoGuardado().has_value());
    EXPECT_EQ(guardado()->titulo, QStringLiteral("Antes"));
    EXPECT_EQ(estado.temporizadorGuardado().interval(), 900);

    vencerTemporizador();
    esperarHasta([&] { return !estado.sucio(); });
    EXPECT_EQ(guardado()->titulo, QStringLiteral("Durante"));
}

TEST_F(GuardadoTest, SoltarCancelaElAutoguardadoYCallaALosOyentes)
{
    estado.cambiarTitulo(QStringLiteral("Nunca"));
    estado.soltar();
    EXPECT_FALSE(estado.temporizadorGuardado().isActive());
    avisos.clear();
    // Selecting another panel normally sends one signal, so a count of 0 shows that soltar
    // silenced the state.
    estado.seleccionarPanel(1);
    EXPECT_EQ(avisos.count(), 0);
    // Runs past the full delay, with 300 ms to spare, so an autosave that was still armed would
    // have left a version.
    dejarCorrer(EstadoEditor::kEsperaTrasCambioMs + 300);
    EXPECT_EQ(versiones(), 0);
}

TEST_F(GuardadoTest, ElEstadoPuedeDesaparecerDuranteUnaEscritura)
{
    auto efimero = std::make_unique<EstadoEditor>(db);
    Bloqueo bloqueo(db);
    // The task is kept outside the state so that it can still be awaited once the state is gone.
    // It must end without error, without touching the destroyed object.
    QCoro::Task<void> escritura = efimero->guardarAhora();
    efimero.reset();
    bloqueo.soltar();
    EXPECT_FALSE(esperarError(std::move(escritura)));
    // The fixture's own board was opened but not saved, so the one project found is the one
    // written by the destroyed state.
    EXPECT_EQ(db.proyectos().result().size(), 1u);
}

TEST_F(GuardadoTest, AbrirEmpiezaDeCeroYLeeLasCabezas)
{
    // Leaves a selected panel, an undo step and a text edit behind, so that each check below has
    // something to be reset.
    estado.seleccionarPanel(1);
    estado.cambiarTitulo(QStringLiteral("Viejo"));
    estado.empezarEdicionTexto(QStringLiteral("a"));
    avisos.clear();
    const GuionPtr otro = Guion::nuevo(QStringLiteral("Otro"));
    abrir(otro);
    EXPECT_EQ(estado.guion(), otro);
    EXPECT_EQ(estado.panelSeleccionado(), 0);
    EXPECT_EQ(estado.capaSeleccionadaId(), std::nullopt);
    EXPECT_EQ(estado.capaEnEdicion(), std::nullopt);
    EXPECT_FALSE(estado.puedeDeshacer());
    EXPECT_EQ(avisos.count(), 1);
    ASSERT_EQ(estado.mapaCabezas().size(), 2u);
    EXPECT_EQ(estado.mapaCabezas()[0].first, QStringLiteral("ana"));
    EXPECT_EQ(estado.mapaCabezas()[0].second.size(), 3u);
}

TEST_F(GuardadoTest, UnTableroSinPanelesSeAbreConUnaFilaOColumna)
{
    // A side of 0 counts as 1 when the panels are filled in: 0 x 3 gives 1 x 3 = 3 panels, 2 x 0
    // gives 2, and 0 x 0 gives 1.
    for (const auto &[filas, columnas, esperado] : {std::tuple{0, 3, 3u}, {2, 0, 2u}, {0, 0, 1u}}) {
        const GuionPtr vacio = Guion::fromTexto(QStringLiteral(R"({"id":"g","filas":%1,"columnas":%2,"paneles":[]})")
                                                    .arg(filas)
                                                    .arg(columnas)
                                                    .toStdString());
        ASSERT_TRUE(vacio->paneles.empty());
        abrir(vacio);
        EXPECT_EQ(estado.guion()->paneles.size(), esperado);
        EXPECT_EQ(std::size_t(estado.guion()->filas * estado.guion()->columnas), esperado);
        estado.anadirActivo(activo(QStringLiteral("objeto")));
        estado.seleccionarPanel(7);
        // Two undos, one more than the step recorded by adding the piece, must not lead back to
        // the board without panels; panelActivo still needs one to return.
        estado.deshacer();
        estado.deshacer();
        EXPECT_TRUE(estado.panelActivo()->capas.empty());
    }
}

TEST_F(GuardadoTest, LosErroresDeAperturaLleganAlQueAbre)
{
    EXPECT_THROW(std::rethrow_exception(esperarError(estado.abrir(nullptr))), std::invalid_argument);
    // Opening reads the heads from this table, so without it the error must travel through the
    // awaited task to the caller.
    db.ejecutar([](Almacen &a) { a.abrir().ejecutar("DROP TABLE cabezas"); }).waitForFinished();
    const std::exception_ptr error = esperarError(estado.abrir(Guion::nuevo()));
    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), ErrorSqlite);
}
