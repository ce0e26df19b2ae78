#!/usr/bin/env bash
# Builds the Windows-only pieces of the program with mingw-w64 and runs their
# tests under Wine, in a Wine prefix of its own that is thrown away afterwards.
# Needs no display: the tests are console programs.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
construccion="$raiz/build-windows"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

WINEPREFIX=$(mktemp -d /tmp/zorbalin-wine.XXXXXX)
export WINEPREFIX WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT

cmake -S "$raiz/tests/win32" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_TOOLCHAIN_FILE="$raiz/tools/mingw-w64.cmake"
cmake --build "$construccion"

echo "Preparing the Wine prefix $WINEPREFIX"
# One server for every test program instead of one per start.
"$wineserver" -p
timeout 300 "$wine" wineboot --init </dev/null
ctest --test-dir "$construccion" --output-on-failure --timeout 300
