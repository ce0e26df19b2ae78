// Figures for the store (issues 2 and 3). Every comparison runs its bare
// SQLite baseline in the same run, on a file of the same schema in the same
// kind of folder, so the ratios hold on any machine.
//
//   build-bench/bench/bench_datos --benchmark_counters_tabular=true

#include "datos/almacen.h"
#include "datos/consultas_activos.h"
#include "datos/fondos_documento.h"
#include "datos/guiones_guardados.h"
#include "datos/importador_catalogo.h"
#include "datos/marca_tiempo.h"
#include "dominio/guion.h"

#include "pares.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

// ---------------------------------------------------------------- helpers

GuionPtr guionDePrueba(int capasPorPanel, int indice = 0)
{
    // Builds twelve panels of capasPorPanel layers on top of a fresh document. The loop indexes
    // base->paneles from 0 to 11, so the 3 by 4 layout has to give it twelve panels; change one
    // and the other must follow.
    const GuionPtr base = Guion::nuevo(QStringLiteral("Guion de prueba %1").arg(indice))->conDistribucion(3, 4);
    std::vector<PanelPtr> paneles;
    for (int p = 0; p < 12; ++p) {
        std::vector<CapaPtr> capas;
        for (int c = 0; c < capasPorPanel; ++c) {
            auto capa = std::make_shared<Capa>();
            capa->id = Capa::nuevoId(QStringLiteral("per"));
            // The kinds rotate with c % 3. With 40 layers a panel gets 14 characters (c = 0, 3 ...
            // 39), 13 objects and 13 balloons, 480 layers in the whole document.
            capa->tipo = c % 3 == 0 ? TipoCapa::personaje : (c % 3 == 1 ? TipoCapa::objeto : TipoCapa::bocadillo);
            // c % 6 + 1 runs from 1 to 6 and starts again, so layer 7 gets pose 02. The same
            // expression feeds activoId and nombre, which keeps the three in agreement.
            capa->ruta = QStringLiteral("assets/personajes/nina/pose_0%1.svg").arg(c % 6 + 1);
            capa->activoId = QStringLiteral("nina-0%1").arg(c % 6 + 1);
            // The head path goes to character layers alone, so the three kinds do not serialise to
            // the same length.
            if (capa->tipo == TipoCapa::personaje)
                capa->rutaCabeza = QStringLiteral("assets/personajes/nina/exp_neutral.svg");
            // Moves right by a hundredth per layer: with 40 layers x goes from 0.1 to 0.49.
            capa->x = 0.1 + 0.01 * c;
            capa->y = 0.68;
            capa->ancho = 0.3;
            capa->alto = 0.45;
            capa->rotacion = c * 1.5;
            capa->voltear = c % 2 == 1;
            capa->z = c + 1;
            // Balloons alone carry text, and it holds characters outside ASCII, so its UTF-8 form
            // has more bytes than characters.
            capa->texto =
                capa->tipo == TipoCapa::bocadillo ? QStringLiteral("¡Mira! No son luciérnagas...") : QString();
            capa->nombre = QStringLiteral("nina · pose 0%1").arg(c % 6 + 1);
            capas.push_back(std::move(capa));
        }
        // The layers are moved into the panel's copy. That leaves capas spent, which is fine
        // because the next turn of the loop declares a new one.
        paneles.push_back(base->paneles[p]->copia({.fondoRuta = QStringLiteral("assets/escenas/bosque-%1.svg").arg(p),
                                                   .fondoActivoId = QStringLiteral("esc-bosque-%1").arg(p),
                                                   .capas = std::move(capas),
                                                   .nota = QStringLiteral("Plano general del bosque.")}));
    }
    return base->copia({.paneles = std::move(paneles)});
}

// A raw connection for the baselines, opened as Conexion opens its file.
class Crudo
{
public:
    // Makes no tables. Although SQLITE_OPEN_CREATE would make an empty file, the statements used
    // here need the schema, so callers construct a Tienda first and pass its archivo(). Failure to
    // open throws, which ends the benchmark run instead of timing nothing.
    explicit Crudo(const QString &ruta)
    {
        if (sqlite3_open_v2(ruta.toUtf8().constData(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr)
            != SQLITE_OK)
            throw std::runtime_error("open");
    }
    // sqlite3_close refuses to close while a statement is still alive, so whatever preparar
    // returned has to be finalized before this object goes.
    ~Crudo() { sqlite3_close(db_); }
    // The caller owns the returned statement and must pass it to sqlite3_finalize. The -1 makes
    // SQLite read sql up to its terminating null.
    sqlite3_stmt *preparar(const char *sql)
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        return s;
    }
    void ejecutar(const char *sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    // Runs a statement that yields no rows: a SELECT with a result would stop at SQLITE_ROW and
    // throw. The reset readies the statement for another run but keeps its bound values, so a loop
    // must bind again whatever changes, NULLs included.
    static void paso(sqlite3_stmt *s)
    {
        if (sqlite3_step(s) != SQLITE_DONE)
            throw std::runtime_error("step");
        sqlite3_reset(s);
    }

private:
    sqlite3 *db_ = nullptr;
};

// Binds parameter i, counted from 1. The length travels with the pointer, so v needs no
// terminating null, and SQLITE_TRANSIENT has SQLite copy the bytes before returning, so a
// temporary may be passed. That copy is part of what the baselines measure.
void texto(sqlite3_stmt *s, int i, std::string_view v)
{
    sqlite3_bind_text64(s, i, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// A store with the schema, in its own folder.
struct Tienda
{
    // The order of these members matters. almacen needs the folder's path and db comes from
    // almacen, and since destruction runs backwards the store goes before QTemporaryDir removes
    // the folder under it.
    QTemporaryDir dir;
    std::unique_ptr<Almacen> almacen = std::make_unique<Almacen>(dir.path());
    Conexion &db = almacen->abrir();
    // Path of the store's database file, for a Crudo that opens a second connection on it.
    QString archivo() const { return dir.path() + QLatin1String(Almacen::kNombreArchivo); }
};

// ---------------------------------------------------------------- documents and the store

void BM_Guion_aTexto(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(40);
    for (auto _ : state) {
        std::string texto = g->aTexto();
        benchmark::DoNotOptimize(texto);
    }
    // Serialises once more after the loop, outside the timing, to report the document's size next
    // to its speed.
    state.counters["bytes"] = double(g->aTexto().size());
}
BENCHMARK(BM_Guion_aTexto)->Unit(benchmark::kMicrosecond);

void BM_Guion_aTexto_fromTexto(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(40);
    for (auto _ : state) {
        // The text is made again in each pass, so this figure is the round trip. Take
        // BM_Guion_aTexto's away to estimate the parsing.
        GuionPtr leido = Guion::fromTexto(g->aTexto());
        benchmark::DoNotOptimize(leido);
    }
}
BENCHMARK(BM_Guion_aTexto_fromTexto)->Unit(benchmark::kMicrosecond);

void BM_guardar(benchmark::State &state)
{
    // The document and the store are made before the loop, and one document is saved over and
    // over, so after the first pass each save meets a project that already exists.
    const GuionPtr g = guionDePrueba(40);
    Tienda t;
    GuionesGuardados guiones(t.db);
    for (auto _ : state)
        guiones.guardar(*g);
}
BENCHMARK(BM_guardar)->Unit(benchmark::kMicrosecond);

// The proyecto row's parameters, bound the way guardar binds them.
void enlazarFilaProyecto(sqlite3_stmt *s, const Guion &g, const std::string &id, const std::string &titulo,
                         const std::string &datos, const std::string &ahora)
{
    // Parameter numbers follow the column list of both INSERT statements that use this function:
    // id, titulo, sinopsis, filas, columnas, datos, creado, actualizado. Reordering the columns in
    // either one means reordering here. The one timestamp serves for both creado and actualizado.
    texto(s, 1, id);
    texto(s, 2, titulo);
    texto(s, 3, std::string());
    sqlite3_bind_int(s, 4, g.filas);
    sqlite3_bind_int(s, 5, g.columnas);
    texto(s, 6, datos);
    texto(s, 7, ahora);
    texto(s, 8, ahora);
}

// The proyecto row's INSERT with the same bytes, bare: what guardar costs at least.
void BM_guardar_crudo_insert(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(40);
    // Serialised before the loop, so the timing holds no document work, unlike BM_guardar.
    const std::string datos = g->aTexto();
    Tienda t;
    Crudo crudo(t.archivo());
    sqlite3_stmt *s =
        crudo.preparar("INSERT OR REPLACE INTO proyecto (id, titulo, sinopsis, filas, columnas, datos, creado, "
                       "actualizado) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    const std::string id = g->id.toStdString(), titulo = g->titulo.toStdString(), ahora = "2026-01-01T10:00:00.000";
    for (auto _ : state) {
        // With no BEGIN around it, each step is its own transaction and pays for its own commit.
        // The id never changes, so from the second pass on REPLACE removes the previous row before
        // inserting.
        enlazarFilaProyecto(s, *g, id, titulo, datos, ahora);
        Crudo::paso(s);
    }
    // Has to come before crudo is destroyed, since its connection cannot close with a live
    // statement.
    sqlite3_finalize(s);
}
BENCHMARK(BM_guardar_crudo_insert)->Unit(benchmark::kMicrosecond);

// guardar's statements done bare with the text already made, each committed
// alone: what a save costs at least.
class GuardadoCrudo
{
public:
    // Serialises the document here, once, so that guardar() times SQLite alone. The document is
    // kept by reference and must outlive this object.
    GuardadoCrudo(const QString &archivo, const Guion &g)
        : crudo_(archivo)
        , g_(g)
        , datos_(g.aTexto())
        , id_(g.id.toStdString())
    {
    }

    void guardar()
    {
        // The row is fetched and dropped: the read is here for its cost, and the INSERT below
        // binds ahora_ as the creation time whatever it found.
        sqlite3_stmt *sel = crudo_.preparar("SELECT creado FROM proyecto WHERE id = ? LIMIT 1");
        texto(sel, 1, id_);
        sqlite3_step(sel);
        sqlite3_finalize(sel);
        // Prepared and finalized again on each call, so compiling the SQL counts towards this
        // floor; BM_guardar_crudo_insert prepares its statement once.
        sqlite3_stmt *s =
            crudo_.preparar("INSERT OR REPLACE INTO proyecto (id, titulo, sinopsis, filas, columnas, datos, "
                            "creado, actualizado) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        enlazarFilaProyecto(s, g_, id_, titulo_, datos_, ahora_);
        Crudo::paso(s);
        sqlite3_finalize(s);
        sqlite3_stmt *v = crudo_.preparar("INSERT INTO version (proyecto_id, datos, creada) VALUES (?, ?, ?)");
        texto(v, 1, id_);
        texto(v, 2, datos_);
        texto(v, 3, ahora_);
        Crudo::paso(v);
        sqlite3_finalize(v);
        // Keeps the 24 highest ids of this project. On the 25th save the subquery lists the newest
        // 24 and the one left over is deleted; before that nothing matches. The two question marks
        // are separate parameters, hence the id bound twice.
        sqlite3_stmt *d = crudo_.preparar("DELETE FROM version WHERE proyecto_id = ? AND id NOT IN "
                                          "(SELECT id FROM version WHERE proyecto_id = ? ORDER BY id DESC LIMIT 24)");
        texto(d, 1, id_);
        texto(d, 2, id_);
        Crudo::paso(d);
        sqlite3_finalize(d);
    }

private:
    Crudo crudo_;
    // Must stay declared above titulo_, whose initializer reads it: members are initialized in
    // order of declaration, not in the order of the constructor's list.
    const Guion &g_;
    const std::string datos_, id_;
    const std::string titulo_ = g_.titulo.toStdString(), ahora_ = "2026-01-01T10:00:00.000";
};

void BM_guardar_crudo_mismas_sentencias(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(40);
    Tienda t;
    GuardadoCrudo crudo(t.archivo(), *g);
    for (auto _ : state)
        crudo.guardar();
}
BENCHMARK(BM_guardar_crudo_mismas_sentencias)->Unit(benchmark::kMicrosecond);

// A save and its bare floor alternated, each on a store of its own: the disk's
// wait for a sync drifts between seconds, and pairs meet it alike. Reports the
// median of each and of the pairs' ratios.
void BM_guardar_frente_a_crudo(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(40);
    // Two stores, so neither side's rows or file growth weigh on the other's saves.
    Tienda propia, cruda;
    GuionesGuardados guiones(propia.db);
    GuardadoCrudo crudo(cruda.archivo(), *g);
    Pares pares;
    for (std::int64_t i = 0; auto _ : state) {
        // Which goes first alternates, so neither always follows the other's sync.
        const bool propioPrimero = i++ % 2 == 0;
        double propio = 0;
        if (propioPrimero)
            propio = milisegundos([&] { guiones.guardar(*g); });
        const double bare = milisegundos([&] { crudo.guardar(); });
        if (!propioPrimero)
            propio = milisegundos([&] { guiones.guardar(*g); });
        // The library wants seconds: a save of 12 ms is passed as 0.012. The time reported is the
        // store's own save, without the bare one.
        state.SetIterationTime(propio / 1000);
        pares.anotar(propio, bare);
    }
    pares.informar(state, "propio_ms", "crudo_ms");
}
// UseManualTime makes the library take the value given to SetIterationTime instead of the loop's
// length, which would add both saves. The fixed 200 passes give 100 pairs in each order.
BENCHMARK(BM_guardar_frente_a_crudo)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(200);

// A clock that moves on a fixed step at each reading, for histories of many
// days made in seconds.
class RelojSimulado
{
public:
    explicit RelojSimulado(std::chrono::system_clock::time_point inicio)
        : ahora_(inicio)
    {
    }
    // The returned clock holds a pointer to this object, which must outlive it and stay where it
    // is. All clocks taken from one object advance the same instant, so a history can go on at
    // another step without going back in time.
    Reloj reloj(std::chrono::seconds paso)
    {
        // Advances before answering: the first reading is inicio plus one step, and no two
        // readings are equal while the step is positive.
        return [this, paso] { return ahora_ += paso; };
    }

private:
    std::chrono::system_clock::time_point ahora_;
};

std::int64_t contarVersiones(Conexion &db)
{
    // Counts the versions of the whole store, not of one project. The stores it is asked about
    // here hold a single storyboard, so the two are the same.
    Sentencia s = db.preparar("SELECT COUNT(*) FROM version");
    return s.paso() ? s.entero(0) : 0;
}

// A storyboard with n kept versions: an hourly save for sixty days and named
// saves for the rest, so the thinning reads every kind of row it meets.
void historiaDe(Tienda &t, const Guion &g, RelojSimulado &tiempo, int conservadas)
{
    // Filling the history takes over a thousand saves, and without waiting for the disk they
    // finish quickly. The last line of this function turns the waiting back on, so that the timed
    // saves pay for it.
    t.db.ejecutar("PRAGMA synchronous = OFF");
    GuionesGuardados porHoras(t.db, tiempo.reloj(std::chrono::hours(1)));
    // conservadas does not change in the loop, so its test is a switch: 1,440 hourly saves for a
    // target of 400, none for a target of 24.
    for (int i = 0; i < 60 * 24 && conservadas > 24; ++i)
        porHoras.guardar(g);
    // Takes its clock from the same RelojSimulado, so these saves follow the hourly ones, two
    // seconds apart.
    GuionesGuardados alMomento(t.db, tiempo.reloj(std::chrono::seconds(2)));
    for (int i = 0; i < 24; ++i)
        alMomento.guardar(g);
    // The number of saves is not worked out beforehand: the table is counted before each one,
    // since saving may thin the history as well as add to it. The loop ends at the first count
    // that reaches conservadas, and adds nothing if the target is already met.
    for (int n = 0; contarVersiones(t.db) < conservadas; ++n)
        alMomento.guardarConNombre(g, QStringLiteral("Versión %1").arg(n));
    t.db.ejecutar("PRAGMA synchronous = FULL");
}

// A save over a history of 400 kept versions against one over the newest 24,
// paired as above; both stores' clocks move two seconds per save.
void BM_guardar_400_frente_a_24(benchmark::State &state)
{
    const GuionPtr g = guionDePrueba(10);
    // Begins 61 days back. At one reading per save the hourly ones use up sixty days, which leaves
    // a day for the two-second saves, so the simulated time stays behind the real one.
    const auto inicio = std::chrono::system_clock::now() - std::chrono::hours(24 * 61);
    RelojSimulado tiempoLargo(inicio), tiempoCorto(inicio);
    Tienda larga, corta;
    historiaDe(larga, *g, tiempoLargo, 400);
    historiaDe(corta, *g, tiempoCorto, 24);
    // These go on with the clocks that made the histories, so the first timed save is later than
    // any stored version.
    GuionesGuardados guardarLarga(larga.db, tiempoLargo.reloj(std::chrono::seconds(2)));
    GuionesGuardados guardarCorta(corta.db, tiempoCorto.reloj(std::chrono::seconds(2)));
    Pares pares;
    for (std::int64_t i = 0; auto _ : state) {
        const bool largaPrimero = i++ % 2 == 0;
        double propio = 0;
        if (largaPrimero)
            propio = milisegundos([&] { guardarLarga.guardar(*g); });
        // The short history plays the part of the bare floor, so the ratio reported is what the
        // longer one adds to a save.
        const double suelo = milisegundos([&] { guardarCorta.guardar(*g); });
        if (!largaPrimero)
            propio = milisegundos([&] { guardarLarga.guardar(*g); });
        state.SetIterationTime(propio / 1000);
        pares.anotar(propio, suelo);
    }
    pares.informar(state, "400_ms", "24_ms");
    // Counted after the timed saves, to show how long the history still was at the end of the run.
    state.counters["conservadas"] = double(contarVersiones(larga.db));
}
BENCHMARK(BM_guardar_400_frente_a_24)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(200);

// 1,000 stored storyboards of 12 panels x 30 layers, each with the version
// its save wrote, as a store the program has written holds them; made once.
Tienda &tiendaDeMil()
{
    // Destroyed at exit, so its 100-odd MB folder goes with the run.
    static const std::unique_ptr<Tienda> t = [] {
        // Runs at the first call, from whichever benchmark gets there first, and later calls reuse
        // the result. The benchmark library may enter a function several times while it settles
        // the number of passes, so a local store would be rebuilt each time. Callers ask for it
        // before their loop, which keeps the building out of the timing.
        auto nueva = std::make_unique<Tienda>();
        GuionesGuardados guiones(nueva->db);
        const GuionPtr modelo = guionDePrueba(30);
        // One transaction around the thousand saves, so that the disk is awaited at its commit and
        // not after each save.
        Transaccion tx(nueva->db);
        // All the copies share the model's panels and differ in id and title. The new id is what
        // makes each save a row of its own instead of replacing the last.
        for (int i = 0; i < 1000; ++i)
            guiones.guardar(*modelo->copia(
                {.id = Capa::nuevoId(QStringLiteral("guion")), .titulo = QStringLiteral("Guion %1").arg(i)}));
        tx.confirmar();
        // VACUUM fails inside an open transaction, so it comes after confirmar(). It rewrites the
        // file compactly, and the reads then meet pages without gaps.
        nueva->db.ejecutar("VACUUM");
        return nueva;
    }();
    return *t;
}

void BM_proyectos_1000(benchmark::State &state)
{
    GuionesGuardados guiones(tiendaDeMil().db);
    std::size_t n = 0;
    for (auto _ : state) {
        auto lista = guiones.proyectos();
        n = lista.size();
        benchmark::DoNotOptimize(lista);
    }
    state.counters["filas"] = double(n);
}
BENCHMARK(BM_proyectos_1000)->Unit(benchmark::kMillisecond);

// The bare read of the same rows: every column of every row fetched as SQLite gives it.
std::size_t leerFilas(Crudo &crudo, const char *sql)
{
    sqlite3_stmt *s = crudo.preparar(sql);
    std::size_t bytes = 0, n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            // Text is asked for before the byte count, because that call may convert the value and
            // the count then refers to the converted text. Numbers are turned into text too.
            benchmark::DoNotOptimize(sqlite3_column_text(s, c));
            bytes += std::size_t(sqlite3_column_bytes(s, c));
        }
        ++n;
    }
    sqlite3_finalize(s);
    // Keeps the sum, and with it the loop's work, from being optimized away.
    benchmark::DoNotOptimize(bytes);
    return n;
}

void leerCrudo(benchmark::State &state, const char *sql)
{
    // A second connection to the shared store, opened before timing. The statement itself is
    // prepared inside each pass by leerFilas.
    Crudo crudo(tiendaDeMil().archivo());
    std::size_t n = 0;
    for (auto _ : state)
        n = leerFilas(crudo, sql);
    state.counters["filas"] = double(n);
}

void BM_proyectos_1000_crudo_select(benchmark::State &state)
{
    // Unordered, so it shows the cost of reading the rows alone; the two ordered variants below
    // add their sorting to it.
    leerCrudo(state, "SELECT * FROM proyecto");
}
BENCHMARK(BM_proyectos_1000_crudo_select)->Unit(benchmark::kMillisecond);

// The listing and its bare read alternated, so that both meet the machine
// (and the file's pages in the system's cache) in the same state.
void BM_proyectos_1000_frente_a_crudo(benchmark::State &state)
{
    GuionesGuardados guiones(tiendaDeMil().db);
    Crudo crudo(tiendaDeMil().archivo());
    Pares pares;
    for (auto _ : state) {
        const double propio = milisegundos([&] { benchmark::DoNotOptimize(guiones.proyectos()); });
        const double bare = milisegundos([&] { leerFilas(crudo, "SELECT * FROM proyecto"); });
        state.SetIterationTime(propio / 1000);
        pares.anotar(propio, bare);
    }
    pares.informar(state, "propio_ms", "crudo_ms");
}
BENCHMARK(BM_proyectos_1000_frente_a_crudo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// The listing's own statement, bare: the sorter copies every whole row, documents included.
void BM_proyectos_1000_crudo_select_ordenado(benchmark::State &state)
{
    leerCrudo(state, "SELECT * FROM proyecto ORDER BY actualizado DESC");
}
BENCHMARK(BM_proyectos_1000_crudo_select_ordenado)->Unit(benchmark::kMillisecond);

// The same order sorting only row ids, then reading each row by its id.
void BM_proyectos_1000_crudo_select_ordenado_por_rowid(benchmark::State &state)
{
    // SQLite never reorders the tables of a CROSS JOIN. The sorted ids therefore stay as the outer
    // loop and the rows come out in their order; with a plain JOIN the planner could walk proyecto
    // first and lose it.
    leerCrudo(state,
              "SELECT p.* FROM (SELECT rowid AS r, actualizado AS a FROM proyecto ORDER BY a DESC) o "
              "CROSS JOIN proyecto p ON p.rowid = o.r");
}
BENCHMARK(BM_proyectos_1000_crudo_select_ordenado_por_rowid)->Unit(benchmark::kMillisecond);

// Where the listing's time goes: primerosFondos alone over the same 1,000 documents, in memory.
void BM_proyectos_1000_soloPrimerosFondos(benchmark::State &state)
{
    std::vector<std::string> documentos;
    {
        // The texts are copied out within a block of their own, so the statement is gone before
        // timing starts and the loop touches memory alone.
        Sentencia s = tiendaDeMil().db.preparar("SELECT datos FROM proyecto");
        while (s.paso())
            documentos.emplace_back(s.utf8(0));
    }
    for (auto _ : state) {
        for (const std::string &d : documentos) {
            auto fondos = primerosFondos(d);
            benchmark::DoNotOptimize(fondos);
        }
    }
    // The size of the first document stands for the rest, which are copies of one model with other
    // ids and titles. The test avoids calling front() on an empty vector.
    state.counters["bytes_doc"] = double(documentos.empty() ? 0 : documentos.front().size());
}
BENCHMARK(BM_proyectos_1000_soloPrimerosFondos)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- the art catalog

constexpr int kGenericos = 10000;
constexpr int kPersonajes = 500;

// A pack with the two catalogs only (no SVG files: the import never opens them).
struct PaqueteGenerado
{
    QTemporaryDir dir;
    std::optional<FilasCatalogo> genericas;
    // Both are optional because the parse can fail. The constructor throws if either is empty, so
    // once a pack exists they can be dereferenced without a check.
    std::optional<FilasCatalogo> dePersonajes;
    // All rows of both catalogs, for the bare baseline.
    std::vector<FilaActivo> filas;

    PaqueteGenerado()
    {
        const char *tipos[] = {"escena", "objeto", "texto"};
        const char *palabras[] = {"aula",  "mesa",  "feliz", "bosque", "noche",
                                  "libro", "calle", "playa", "fiesta", "perro"};
        nlohmann::json generico = nlohmann::json::array();
        // The remainders mix the words so that entries differ in a repeatable way. Entry 7 is an
        // "objeto" (7 % 3 = 1) in grupo7, category "aula" (7 % 7 = 0), named "Pieza playa 7",
        // labelled playa, aula and etiqueta, 407 wide. As 3, 7 and 10 share no factor, a mix of
        // kind, category and word returns after 210 entries.
        for (int i = 0; i < kGenericos; ++i) {
            const std::string n = std::to_string(i);
            generico.push_back({{"id", "obj-" + n},
                                {"tipo", tipos[i % 3]},
                                {"ruta", "assets/objetos/grupo" + std::to_string(i % 50) + "/obj-" + n + ".svg"},
                                {"categoria", std::string("Categoría ") + palabras[i % 7]},
                                {"nombre", std::string("Pieza ") + palabras[i % 10] + " " + n},
                                {"etiquetas", {palabras[i % 10], palabras[(i + 3) % 10], "etiqueta"}},
                                {"ancho", 400 + i % 200},
                                {"alto", 300.5}});
        }
        nlohmann::json personajes = nlohmann::json::array();
        // The text "fel", searched for by the last benchmark, is in the name of fifty characters
        // (i % 10 == 0, "Felipe") and in the label "feliz" of fifty others (i % 10 == 2). Changing
        // the words or the remainders changes how much that search can find.
        for (int i = 0; i < kPersonajes; ++i) {
            const std::string n = std::to_string(i);
            personajes.push_back(
                {{"id", "pj" + n},
                 {"baseRuta", "assets/personajes/pj" + n + "/"},
                 {"nombre", std::string(i % 10 == 0 ? "Felipe " : "Personaje ") + n},
                 {"categoria", i % 2 ? "Familia" : "Colegio"},
                 {"etiquetas", {palabras[i % 10], "persona"}},
                 {"ancho", 400},
                 {"alto", 600},
                 {"posiciones", {"01", "02", "03", "04", "05", "06"}},
                 {"expresiones", {"neutral", "feliz", "triste", "sorprendido", "enfadado", "dormido"}}});
        }
        // These paths must agree with kCatalogoGenerico and kCatalogoPersonajes, which the reading
        // benchmarks look up below the same folder.
        escribir("assets/catalogo.json", generico.dump());
        escribir("assets/personajes/catalogo-personajes.json", personajes.dump());

        // The rows the import makes.
        Tienda t;
        ImportadorCatalogo imp(t.db, recursos());
        genericas = imp.filasGenericas(QByteArray::fromStdString(generico.dump()));
        dePersonajes = imp.filasPersonajes(QByteArray::fromStdString(personajes.dump()));
        if (!genericas || !dePersonajes)
            throw std::runtime_error("catalog");
        // Copied, not moved: genericas and dePersonajes must stay whole, because the benchmark of
        // the writing alone passes them to subir separately.
        filas = genericas->activos;
        filas.insert(filas.end(), dePersonajes->activos.begin(), dePersonajes->activos.end());
    }

    Recursos recursos() const { return Recursos(dir.path()); }

    void escribir(const char *relativa, const std::string &texto)
    {
        const QString ruta = dir.filePath(QString::fromLatin1(relativa));
        // QFile creates the file but not the folders above it, so they are made first.
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QFile f(ruta);
        // A short write counts as a failure too, since a truncated catalog would not parse.
        if (!f.open(QIODevice::WriteOnly) || f.write(texto.data(), qint64(texto.size())) != qint64(texto.size()))
            throw std::runtime_error("write");
    }
};

PaqueteGenerado &paquete()
{
    static const auto p = std::make_unique<PaqueteGenerado>();
    return *p;
}

void BM_sincronizarCatalogo(benchmark::State &state)
{
    // Called for its effect: it generates the pack now, so that the first timed pass does not pay
    // for it.
    paquete();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new store for each pass, so the import always starts from empty tables. Making and
        // destroying it happen with the timer stopped.
        auto t = std::make_unique<Tienda>();
        state.ResumeTiming();
        n = ImportadorCatalogo(t->db, paquete().recursos()).sincronizar();
        state.PauseTiming();
        // Destroyed by hand while the timer is paused; left to the end of the scope, deleting the
        // folder would be timed.
        t.reset();
        state.ResumeTiming();
    }
    state.counters["filas"] = n;
}
BENCHMARK(BM_sincronizarCatalogo)->Unit(benchmark::kMillisecond);

// The same rows, already made, inserted bare: one prepared statement per
// table, one transaction.
void BM_sincronizarCatalogo_crudo(benchmark::State &state)
{
    const PaqueteGenerado &p = paquete();
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Tienda>();
        auto crudo = std::make_unique<Crudo>(t->archivo());
        state.ResumeTiming();
        // Begin, commit and the preparing of both statements fall within the timed stretch, as
        // part of the least a bulk write costs.
        crudo->ejecutar("BEGIN");
        sqlite3_stmt *s =
            crudo->preparar("INSERT OR REPLACE INTO activos (id, tipo, categoria, nombre, ruta, etiquetas, "
                            "grupo, ancho, alto) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const FilaActivo &f : p.filas) {
            texto(s, 1, f.id);
            texto(s, 2, f.tipo);
            texto(s, 3, f.categoria);
            texto(s, 4, f.nombre);
            texto(s, 5, f.ruta);
            texto(s, 6, f.etiquetas);
            // NULL has to be bound explicitly: the reset in paso keeps old bindings, so a piece
            // without a group would otherwise be stored with the group of the piece before it.
            if (f.grupo)
                texto(s, 7, *f.grupo);
            else
                sqlite3_bind_null(s, 7);
            sqlite3_bind_double(s, 8, f.ancho);
            sqlite3_bind_double(s, 9, f.alto);
            Crudo::paso(s);
        }
        sqlite3_finalize(s);
        sqlite3_stmt *c = crudo->preparar("INSERT OR REPLACE INTO cabezas (grupo, expresion, ruta) VALUES (?, ?, ?)");
        for (const FilaCabeza &f : p.dePersonajes->cabezas) {
            texto(c, 1, f.grupo);
            texto(c, 2, f.expresion);
            texto(c, 3, f.ruta);
            Crudo::paso(c);
        }
        sqlite3_finalize(c);
        crudo->ejecutar("COMMIT");
        state.PauseTiming();
        // The raw connection closes before the store goes and takes the folder with it.
        crudo.reset();
        t.reset();
        state.ResumeTiming();
    }
    state.counters["filas"] = double(p.filas.size());
}
BENCHMARK(BM_sincronizarCatalogo_crudo)->Unit(benchmark::kMillisecond);

// Where the import's time goes: reading the catalogs, then parsing them into rows.
void BM_sincronizarCatalogo_soloLectura(benchmark::State &state)
{
    paquete();
    for (auto _ : state) {
        auto g = paquete().recursos().leer(QString::fromLatin1(ImportadorCatalogo::kCatalogoGenerico));
        auto p = paquete().recursos().leer(QString::fromLatin1(ImportadorCatalogo::kCatalogoPersonajes));
        benchmark::DoNotOptimize(g);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_sincronizarCatalogo_soloLectura)->Unit(benchmark::kMillisecond);

void BM_sincronizarCatalogo_soloFilas(benchmark::State &state)
{
    const Recursos recursos = paquete().recursos();
    // Both catalogs are read before the loop, which leaves the parsing into rows as the work being
    // timed.
    const QByteArray g = *recursos.leer(QString::fromLatin1(ImportadorCatalogo::kCatalogoGenerico));
    const QByteArray p = *recursos.leer(QString::fromLatin1(ImportadorCatalogo::kCatalogoPersonajes));
    Tienda t;
    for (auto _ : state) {
        ImportadorCatalogo imp(t.db, recursos);
        auto a = imp.filasGenericas(g);
        auto b = imp.filasPersonajes(p);
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
}
BENCHMARK(BM_sincronizarCatalogo_soloFilas)->Unit(benchmark::kMillisecond);

// The import's writing alone, through our wrapper, against the bare baseline above.
void BM_sincronizarCatalogo_soloSubir(benchmark::State &state)
{
    const PaqueteGenerado &p = paquete();
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<Tienda>();
        state.ResumeTiming();
        ImportadorCatalogo imp(t->db, p.recursos());
        // Adding the two results keeps both calls in use. C++ does not fix which operand is
        // evaluated first, so either list may be written before the other.
        benchmark::DoNotOptimize(imp.subir(p.genericas->activos)
                                 + imp.subir(p.dePersonajes->activos, p.dePersonajes->cabezas));
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_sincronizarCatalogo_soloSubir)->Unit(benchmark::kMillisecond);

void BM_activos_personaje_fel(benchmark::State &state)
{
    // Imported once and kept for later entries into this function, because the search is what is
    // timed and it needs a filled catalog.
    static const std::unique_ptr<Tienda> t = [] {
        auto nueva = std::make_unique<Tienda>();
        ImportadorCatalogo(nueva->db, paquete().recursos()).sincronizar();
        return nueva;
    }();
    paquete();
    ConsultasActivos consultas(t->db);
    std::size_t n = 0;
    for (auto _ : state) {
        auto lista = consultas.activos(QStringLiteral("personaje"), QStringLiteral("fel"));
        n = lista.size();
        benchmark::DoNotOptimize(lista);
    }
    state.counters["piezas"] = double(n);
}
BENCHMARK(BM_activos_personaje_fel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
