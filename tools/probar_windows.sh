#!/usr/bin/env bash
# Zorbalín built for Windows with mingw-w64 from this tree and checked under
# Wine: every test program, the deployed program as a user meets it, the
# installer, and the start-up benchmark against a bare window.
#
# Needs the libraries built for Windows (tools/windows_prefijos.sh); without
# them it says so in one line, builds only the plain Win32 pieces and their
# tests, and ends successfully: the hour-long Qt build is never started here.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="
WINEPREFIX=$(mktemp -d /tmp/zorbalin-wine.XXXXXX)
export WINEPREFIX
trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT

preparar_wine() {
  echo "Preparing the Wine prefix $WINEPREFIX"
  timeout 300 "$wine" wineboot --init </dev/null >/dev/null 2>&1
  # A server left from here would keep a desktop without a display for the
  # programs started next.
  "$wineserver" -w
}

if ! prefijos=$("$raiz/tools/windows_prefijos.sh" 2>"$WINEPREFIX.motivo"); then
  echo "Windows build skipped: $(cat "$WINEPREFIX.motivo"); only the plain Win32 pieces are tested."
  rm -f "$WINEPREFIX.motivo"
  construccion="$raiz/build-windows-win32"
  cmake -S "$raiz/tests/win32" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_TOOLCHAIN_FILE="$raiz/tools/mingw-w64.cmake"
  cmake --build "$construccion"
  preparar_wine
  ctest --test-dir "$construccion" --output-on-failure --timeout 300
  exit 0
fi
rm -f "$WINEPREFIX.motivo"
inicio=$SECONDS
construccion="$raiz/build-windows"
bench=OFF
[[ $prefijos == *benchmark* ]] && bench=ON
giflib=$("$raiz/tools/giflib_fuente.sh")
cmake -S "$raiz" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$raiz/tools/mingw-w64.cmake" "-DZORBALIN_WINDOWS_PREFIJOS=$prefijos" \
  "-DZORBALIN_GIFLIB_FUENTE=$giflib" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DZORBALIN_BENCH=$bench
cmake --build "$construccion"
[[ $bench == ON ]] && cmake --build "$construccion" --target bench_inicio
echo "Windows build: $((SECONDS - inicio)) s"

preparar_wine
# The tests draw with the real Windows platform on a virtual X display, one
# program at a time: Wine's desktop lives on the first display its server
# meets, and two programs would take the focus from each other.
"$raiz/tools/windows/con_ventanas.sh" ctest --test-dir "$construccion" --output-on-failure --timeout 900
echo "Tests skipped under Wine, with their reasons:"
grep -B1 -E '^\[  SKIPPED \] .* \([0-9]+ ms\)$' "$construccion/Testing/Temporary/LastTest.log" |
  grep -v -E '^(--|.*: Skipped)$' | paste -d' ' - - | sed 's/^/  /' || true

echo "Deploying and packaging"
desplegado="$construccion/desplegado"
rm -rf "$desplegado"
cmake --install "$construccion" --prefix "$desplegado" >"$construccion/instalacion.log"
(cd "$construccion" && cpack -G NSIS -B "$construccion/paquetes")
instalador="$construccion/paquetes/Zorbalin-1.0.0+1-win64.exe"
[[ -f $instalador ]] || { echo "no installer at $instalador" >&2; exit 1; }
ventana_exe="$construccion/ventana.exe"
x86_64-w64-mingw32-g++-posix -std=c++20 -O1 -Wall -Wextra -municode -static -o "$ventana_exe" \
  "$raiz/tools/windows/ventana.cpp" -luser32

linux="$raiz/build-pruebas/host/Zorbalin"
ZORBALIN_LINUX=$([[ -x $linux ]] && echo "$linux" || true) \
  "$raiz/tools/probar_windows_programa.sh" "$desplegado" "$ventana_exe" "$instalador"

if [[ $bench == ON ]]; then
  echo "Start-up under Wine against a bare Qt window (the median of the pairs' ratios is 'proporcion')"
  carpetas="Z:${prefijos//;/;Z:}"
  carpetas=${carpetas//;Z:/\/bin;Z:}/bin
  WINEPATH=${carpetas//\//\\} "$raiz/tools/windows/con_ventanas.sh" \
    "$wine" "$construccion/bench/bench_inicio.exe" --benchmark_filter=BM_ArranqueHastaPrimerCuadro \
    --benchmark_counters_tabular=true
fi
echo "Windows: built and checked in $((SECONDS - inicio)) s"
