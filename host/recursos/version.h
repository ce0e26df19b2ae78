#pragma once

// The program's version, read by the resource script and by the build, which
// gives it to the packages.
#define ZORBALIN_VERSION_NUMEROS 1, 0, 0, 1
#define ZORBALIN_VERSION_TEXTO "1.0.0+1"
