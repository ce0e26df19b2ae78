#pragma once

#include <array>

// What the toolkit is handed of the command line: the program's name alone.
// The program reads no option, and the toolkit's own would change it unasked
// ("-reverse" mirrors every screen, "-stylesheet" replaces the theme). The
// toolkit keeps both references for its whole life: this outlives it.
class ArgumentosToolkit
{
public:
    explicit ArgumentosToolkit(char *programa)
        : lista{programa, nullptr}
    {
    }

    int &argc() { return cuenta; }
    char **argv() { return lista.data(); }

private:
    int cuenta = 1;
    std::array<char *, 2> lista;
};
