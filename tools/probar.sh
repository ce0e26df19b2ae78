#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once as
# a normal build (benchmarks compiled, not run) and once under
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails.
# Then the Windows-only pieces under Wine, and the normal build installed
# and packaged as a user gets it.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/tools/dependencias.sh"
"$raiz/tools/formato.sh"
export QT_QPA_PLATFORM=offscreen

cmake -S "$raiz" -B "$raiz/build-pruebas" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBALIN_BENCH=ON
cmake --build "$raiz/build-pruebas"
ctest --test-dir "$raiz/build-pruebas" --output-on-failure

cmake -S "$raiz" -B "$raiz/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORBALIN_SANITIZE=ON
cmake --build "$raiz/build-asan"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$raiz/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir "$raiz/build-asan" --output-on-failure

unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS QT_QPA_PLATFORM
"$raiz/tools/probar_windows.sh"
"$raiz/tools/probar_paquete.sh" "$raiz/build-pruebas"
