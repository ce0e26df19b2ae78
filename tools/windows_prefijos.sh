#!/usr/bin/env bash
# Prints the prefixes of the libraries built for Windows (Qt, then SQLite, QCoro,
# qpdf, GoogleTest, ..., then Google Benchmark), separated by ';', as the Windows build takes them;
# fails with one line on standard error when they are missing.
#
# They live in a cache outside the tree ($ZORBALIN_CACHE_WINDOWS, by default
# ~/.cache/zorbalin-windows), filled from the ready builds in the shared
# folder (../shared/windows beside the checkout, or $ZORBALIN_WINDOWS_COMPARTIDO)
# or built from source by tools/construir_qt_windows.sh.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cache=${ZORBALIN_CACHE_WINDOWS:-${HOME:-$(cd ~ && pwd)}/.cache/zorbalin-windows}
qt="$cache/qt-6.4.2-mingw"
deps="$cache/mingw-deps"

compartido=""
for carpeta in "${ZORBALIN_WINDOWS_COMPARTIDO:-}" "$raiz/../shared/windows" /work/shared/windows; do
  if [[ -n "$carpeta" && -f "$carpeta/qt-6.4.2-mingw.tar.xz" ]]; then
    compartido=$carpeta
    break
  fi
done

desempaquetar() { # folder tarball
  [[ -f "$1/.completo" ]] && return 0
  [[ -n "$compartido" && -f "$compartido/$2" ]] || return 0
  rm -rf "$1"
  mkdir -p "$cache"
  tar -xJf "$compartido/$2" -C "$cache"
  touch "$1/.completo"
}
desempaquetar "$qt" qt-6.4.2-mingw.tar.xz
desempaquetar "$deps" mingw-deps.tar.xz

if [[ ! -f "$qt/.completo" || ! -f "$deps/.completo" ]]; then
  echo "No Qt for Windows in $cache: run tools/construir_qt_windows.sh (about an hour on 2 cores)" >&2
  exit 1
fi
# Qt's Spanish texts are the same file on every platform: the host's serve
# the Windows Qt, as an installation of Qt for Windows carries them.
if [[ ! -f "$qt/translations/qtbase_es.qm" && -f /usr/share/qt6/translations/qtbase_es.qm ]]; then
  mkdir -p "$qt/translations"
  cp /usr/share/qt6/translations/qtbase_es.qm "$qt/translations/"
fi

# Google Benchmark is small and built on demand; without it only the
# benchmarks are left out.
if [[ ! -f "$cache/benchmark/.completo" ]]; then
  "$raiz/tools/construir_qt_windows.sh" benchmark >"$cache/benchmark.log" 2>&1 ||
    echo "Google Benchmark for Windows could not be built (see $cache/benchmark.log)" >&2
fi
if [[ -f "$cache/benchmark/.completo" ]]; then
  echo "$qt;$deps;$cache/benchmark"
else
  echo "$qt;$deps"
fi
