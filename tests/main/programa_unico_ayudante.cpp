#include "programa_unico.h"

#include <QCoreApplication>

#include <cstdio>

// A program on the store named first on its command line, as the real one
// starts: it tells what came of its claim ("primero", "entregado",
// "sin respuesta"); the first one stays and tells every start handed to it
// ("llegada:" and the arguments joined by "|") until it is ended.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList argumentos = app.arguments().mid(1);
    if (argumentos.isEmpty())
        return 2;
    ProgramaUnico unico(argumentos.takeFirst());
    QObject::connect(&unico, &ProgramaUnico::otroArranque, [](const QStringList &recibidos) {
        std::printf("llegada:%s\n", recibidos.join(QLatin1Char('|')).toUtf8().constData());
        std::fflush(stdout);
    });
    switch (unico.reclamar(argumentos)) {
    case ProgramaUnico::Resultado::entregado: std::puts("entregado"); return 0;
    case ProgramaUnico::Resultado::sinRespuesta: std::puts("sin respuesta"); return 1;
    case ProgramaUnico::Resultado::primero: break;
    }
    std::puts("primero");
    std::fflush(stdout);
    return app.exec();
}
