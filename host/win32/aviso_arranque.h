#pragma once

#include <string>

// What the user reads when the program cannot start before it has a window
// of its own (the toolkit's display plug-in is missing or broken): a system
// message box with the reason in Spanish and the toolkit's own words below.
std::wstring textoFalloArranque(const std::string &detalle);

// The folder the program runs from.
std::wstring carpetaPrograma();

// Shows the text in a system message box titled with the program's name and
// waits until the user closes it.
void avisarFalloArranque(const std::wstring &texto);
