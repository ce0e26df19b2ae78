#include "argumentos_toolkit.h"
#include "arranque.h"
#include "engine_window.h"
#include "guardia_cierre.h"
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
#include <QSessionManager>

#ifdef Q_OS_WIN
#include "aviso_arranque.h"
#include "consola.h"

#include <cstdio>
#include <cstdlib>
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
        VentanaErrorArranque(baseDatos.ruta(), QString::fromUtf8(e.what())).exec();
        return std::nullopt;
    }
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

int main(int, char *argv[])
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
    const std::optional<EstadoAlmacen> estado = abrirAlmacen(app, baseDatos, recursos);
    if (!estado)
        return 1;
    RenderizadorSvg svg(recursos);
    DialogoNativo::delPrograma().recordarEn(baseDatos);

    EngineWindow ventana(baseDatos, svg, *estado);
    if (!ventana.create(QStringLiteral("Zorbalín"), QPoint(10, 10), QSize(1440, 900)))
        return 1;
    ventana.setQuitOnClose(true);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, ventana.guardia(),
                     [&ventana](QSessionManager &sesion) { ventana.guardia()->terminarSesion(sesion); });
    const SenalTerminar senal([&ventana] { ventana.close(); });
    ventana.show();
    const int codigo = app.exec();
    baseDatos.detener();
    return codigo;
}
