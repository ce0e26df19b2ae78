#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

// The longest argument Windows passes on a command line, in UTF-16 units.
constexpr std::size_t kMaximoArgumento = 32767;

// UTF-16 to UTF-8, reading at most kMaximoArgumento units; empty when the
// text is not valid UTF-16 (a lone surrogate, say).
std::string utf8DeUtf16(std::wstring_view texto);

// The program's arguments as UTF-8, the program's own name left out; an
// argument that cannot be converted is the empty text. Empty when the command
// line cannot be split.
std::vector<std::string> argumentosEntrada(const wchar_t *lineaComandos = GetCommandLineW());
