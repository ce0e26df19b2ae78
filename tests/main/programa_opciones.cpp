#include "argumentos_toolkit.h"

#include <QApplication>

#include <cstdio>

// Starts the toolkit as the program does and tells what came of the command
// line: the layout's direction, then the style sheet in force.
int main(int, char **argv)
{
    ArgumentosToolkit soloPrograma(argv[0]);
    QApplication app(soloPrograma.argc(), soloPrograma.argv());
    std::printf("%s\n%s\n", QApplication::isRightToLeft() ? "derecha" : "izquierda", qPrintable(app.styleSheet()));
    return 0;
}
