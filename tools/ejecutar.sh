#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/tools/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBALIN_TESTS=OFF
cmake --build "$raiz/build" --target Zorbalin
exec "$raiz/build/host/Zorbalin"
