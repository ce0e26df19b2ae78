#include "argumentos_toolkit.h"
#include "arranque.h"
#include "engine_window.h"
#include "guardia_cierre.h"
#include "programa_unico.h"
#include "senal_terminar.h"
#include "ventana_error_arranque.h"

#include "datos/base_datos.h"
#include "exportar/dialogo_nativo.h"
#include "recursos/recursos.h"
#include "tema/renderizador_svg.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QPointer>
#include <QSessionManager>

#ifdef Q_OS_WIN
#include "aviso_arranque.h"
#include "consola.h"

#include <cstdio>
#include <cstdlib>

#include <windows.h>

#include <shellapi.h>
#endif

namespace {

// The store as start-up leaves it: a store that cannot be read is set aside
// and replaced by an empty one only when the user asks for it.
std::optional<EstadoAlmacen> abrirAlmacen(QApplication &app, BaseDatos &baseDatos, const Recursos &recursos)
{
    try {
        EstadoAlmacen estado = prepararArranque(app, baseDatos, recursos);
        if (estado.uso != EstadoAlmacen::Uso::ilegible)
            return estado;
        VentanaErrorArranque pregunta(estado);
        pregunta.exec();
        if (!pregunta.apartarElegido())
            return std::nullopt;
        return empezarDeNuevo(baseDatos);
    } catch (const std::exception &e) {
        VentanaErrorArranque(baseDatos.ruta(), e).exec();
        return std::nullopt;
    }
}

// The command line after the program's name, as the user typed it: on
// Windows from the wide command line, since the narrow one loses what the
// code page cannot hold.
QStringList argumentosDelPrograma(int argc, char *argv[])
{
    QStringList argumentos;
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    int cuenta = 0;
    if (LPWSTR *lista = CommandLineToArgvW(GetCommandLineW(), &cuenta)) {
        for (int i = 1; i < cuenta; ++i)
            argumentos << QString::fromWCharArray(lista[i]);
        LocalFree(lista);
    }
#else
    for (int i = 1; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
#endif
    return argumentos;
}

// Another start handed this program its turn: what the user sees of it comes
// to the front, a question being asked before the main window.
void traerAlFrente(QWidget *principal)
{
    QWidget *frente = QApplication::activeModalWidget();
    if (!frente)
        frente = principal;
    if (!frente)
        return;
    if (frente->isMinimized())
        frente->showNormal();
    frente->raise();
    frente->activateWindow();
}

#ifdef Q_OS_WIN
// Without its display plug-in Qt tells the user in English and ends with
// code 3: the program looks for it first, where Qt would find it.
bool hayComplementoPantalla()
{
    const QString complemento = QStringLiteral("/platforms/qwindows.dll");
    return QFileInfo::exists(QString::fromStdWString(carpetaPrograma()) + complemento)
        || QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) + complemento);
}

// Until the toolkit is up, a fatal error of its own (its display plug-in
// missing or broken) would end the program silently with code 3: the user is
// told why, and the program ends with 1.
void falloAntesDeLaVentana(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensaje)
{
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, mensaje)));
    if (tipo != QtFatalMsg)
        return;
    avisarFalloArranque(textoFalloArranque(mensaje.toStdString()));
    std::_Exit(1);
}
#endif

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    prepararConsola();
    if (!hayComplementoPantalla()) {
        std::fputs("platforms\\qwindows.dll is missing beside the program\n", stderr);
        avisarFalloArranque(textoFalloArranque({}));
        return 1;
    }
    const QtMessageHandler anterior = qInstallMessageHandler(falloAntesDeLaVentana);
#endif
    ArgumentosToolkit soloPrograma(argv[0]);
    QApplication app(soloPrograma.argc(), soloPrograma.argv());
    nombrarPrograma(app);
#ifdef Q_OS_WIN
    qInstallMessageHandler(anterior);
#endif
#ifndef Q_OS_WIN
    // Ties the window to the installed desktop entry and its icon; on Windows
    // the icon comes from the executable's resources.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorbalin.Zorbalin"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.zorbalin.Zorbalin")));
#endif
    // Without its resources the program has neither art nor icons to show.
    const Recursos recursos = Recursos::paraPrograma(QCoreApplication::applicationDirPath());
    if (!QFileInfo(recursos.raiz()).isDir()) {
        VentanaErrorArranque(FaltanRecursos{recursos.raiz()}).exec();
        return 1;
    }
    // The run's one store and one SVG service, handed to whoever needs them.
    // The store outlives the window: its connection closes after the last write.
    BaseDatos baseDatos({}, recursos);
    // Two programs on one store would write over each other's saves: a later
    // start hands its command line to the program that has the store.
    ProgramaUnico unico(baseDatos.ruta());
    switch (unico.reclamar(argumentosDelPrograma(argc, argv))) {
    case ProgramaUnico::Resultado::entregado: return 0;
    case ProgramaUnico::Resultado::sinRespuesta:
        VentanaErrorArranque(AlmacenOcupado{baseDatos.ruta()}).exec();
        return 1;
    case ProgramaUnico::Resultado::primero: break;
    }
    QPointer<QWidget> principal;
    QObject::connect(&unico, &ProgramaUnico::otroArranque, [&principal] { traerAlFrente(principal); });
    const std::optional<EstadoAlmacen> estado = abrirAlmacen(app, baseDatos, recursos);
    if (!estado)
        return 1;
    RenderizadorSvg svg(recursos);
    // Imported pictures live in the store; each is read once, when first drawn.
    svg.setFuenteImagenes([&baseDatos](const QString &hash) -> std::optional<QByteArray> {
        try {
            return baseDatos.datosImagen(hash).result();
        } catch (const std::exception &) {
            return std::nullopt;
        }
    });
    DialogoNativo::delPrograma().recordarEn(baseDatos);

    EngineWindow ventana(baseDatos, svg, *estado);
    if (!ventana.create(QStringLiteral("Zorbalín"), QPoint(10, 10), QSize(1440, 900)))
        return 1;
    ventana.setQuitOnClose(true);
    principal = &ventana;
    QObject::connect(&app, &QGuiApplication::commitDataRequest, ventana.guardia(),
                     [&ventana](QSessionManager &sesion) { ventana.guardia()->terminarSesion(sesion); });
    const SenalTerminar senal([&ventana] { ventana.close(); });
    ventana.show();
    const int codigo = app.exec();
    baseDatos.detener();
    return codigo;
}
