#!/usr/bin/env bash
# Builds, from source, the libraries the Windows build of Zorbalín needs, with
# Debian's mingw-w64 (x86_64-w64-mingw32, posix threads), into the cache that
# tools/windows_prefijos.sh reads ($ZORBALIN_CACHE_WINDOWS, by default
# ~/.cache/zorbalin-windows):
#
#   qt-6.4.2-mingw/  Qt 6.4.2 (Core, Gui, Widgets, Concurrent, Test, Svg,
#                    SvgWidgets, the qwindows platform plugin), the version of
#                    Debian's host Qt, which serves as QT_HOST_PATH
#   mingw-deps/      SQLite, QCoro, qpdf (with libjpeg-turbo and zlib),
#                    GoogleTest, nlohmann-json and the compiler's runtime DLLs
#   benchmark/       Google Benchmark
#
# Usage: construir_qt_windows.sh [qt] [deps] [benchmark]   (all three by default)
# Qt takes about an hour on 2 cores: the script runs at the lowest priority, so
# it can go on in the background (nohup ... &) while other work is done. Each
# part is built once; a finished part is marked with a file ".completo".
# Sources: Debian's source packages (a deb-src entry for bookworm is added);
# qtsvg's and QCoro's source tarballs, which Debian's pool does not serve here,
# come from $ZORBALIN_WINDOWS_COMPARTIDO (qtsvg-6.4.2-src.tar.xz,
# qcoro-0.8.0-src.tar.xz).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cache=${ZORBALIN_CACHE_WINDOWS:-${HOME:-$(cd ~ && pwd)}/.cache/zorbalin-windows}
trabajo="$cache/fuentes"
qt="$cache/qt-6.4.2-mingw"
deps="$cache/mingw-deps"
bench="$cache/benchmark"
compartido=${ZORBALIN_WINDOWS_COMPARTIDO:-$raiz/../shared/windows}
tc="$raiz/tools/mingw-w64.cmake"
despacio="nice -n 19"
mkdir -p "$trabajo"

fuentes_debian() { # package...
  local lista=/etc/apt/sources.list.d/zorbalin-fuentes.sources
  if [[ ! -f $lista ]]; then
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\n%s\n' \
      'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' > "$lista"
    apt-get update -q
  fi
  (cd "$trabajo" && for p in "$@"; do ls -d "$p"-*/ >/dev/null 2>&1 || apt-get source -q "$p"; done)
}

# CMake for Windows into a prefix, finding what is already built in the cache.
cmake_windows() { # source build prefix [cmake options...]
  local fuente=$1 construccion=$2 prefijo=$3
  shift 3
  $despacio cmake -S "$fuente" -B "$construccion" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$tc" "-DZORBALIN_WINDOWS_PREFIJOS=$qt;$deps" -DCMAKE_INSTALL_PREFIX="$prefijo" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@"
  $despacio cmake --build "$construccion"
  $despacio cmake --install "$construccion"
}

construir_qt() {
  [[ -f $qt/.completo ]] && return 0
  fuentes_debian qt6-base
  local base
  base=$(ls -d "$trabajo"/qt6-base-6.4.2*/ | head -1)
  # With Direct2D off, the platform plugin must not ask for the DirectWrite
  # font database either, which QtGui builds only together with Direct2D.
  sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
    "$base/src/plugins/platforms/windows/qwindowsintegration.cpp"
  # Debian's source leaves out src/3rdparty/wintab, so tablet events go.
  cmake_windows "$base" "$trabajo/construccion-qtbase" "$qt" \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_zstd=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF -DFEATURE_pkg_config=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  [[ -d $trabajo/qtsvg-6.4.2 ]] || tar -xJf "$compartido/qtsvg-6.4.2-src.tar.xz" -C "$trabajo"
  cmake_windows "$trabajo/qtsvg-6.4.2" "$trabajo/construccion-qtsvg" "$qt" \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  touch "$qt/.completo"
}

construir_deps() {
  [[ -f $deps/.completo ]] && return 0
  [[ -f $qt/.completo ]] || { echo "Qt for Windows comes first" >&2; exit 1; }
  apt-get install -y -q libz-mingw-w64-dev
  fuentes_debian sqlite3 nlohmann-json3 qpdf googletest libjpeg-turbo
  [[ -d $trabajo/qcoro-0.8.0 ]] || tar -xJf "$compartido/qcoro-0.8.0-src.tar.xz" -C "$trabajo"
  cmake_windows "$trabajo"/nlohmann-json3-*/ "$trabajo/construccion-json" "$deps" -DJSON_BuildTests=OFF
  cmake_windows "$trabajo"/googletest-*/ "$trabajo/construccion-gtest" "$deps" -DBUILD_SHARED_LIBS=OFF
  # SQLite's amalgamation is generated on the host, then compiled for Windows.
  local s="$trabajo/construccion-sqlite"
  mkdir -p "$s" "$deps/include" "$deps/lib" "$deps/bin"
  if [[ ! -f $s/sqlite3.c ]]; then
    (cd "$s" && $despacio "$(ls -d "$trabajo"/sqlite3-*/)configure" >/dev/null && $despacio make sqlite3.c >/dev/null)
  fi
  $despacio x86_64-w64-mingw32-gcc-posix -O2 -DSQLITE_THREADSAFE=1 -shared -o "$s/sqlite3.dll" "$s/sqlite3.c" \
    -Wl,--out-implib,"$s/libsqlite3.dll.a"
  cp "$s/sqlite3.h" "$s/sqlite3ext.h" "$deps/include/"
  cp "$s/libsqlite3.dll.a" "$deps/lib/"
  cp "$s/sqlite3.dll" "$deps/bin/"
  cmake_windows "$trabajo/qcoro-0.8.0" "$trabajo/construccion-qcoro" "$deps" -DUSE_QT_VERSION=6 \
    -DBUILD_TESTING=OFF -DQCORO_BUILD_EXAMPLES=OFF -DQCORO_WITH_QTDBUS=OFF -DQCORO_WITH_QTNETWORK=OFF \
    -DQCORO_WITH_QTWEBSOCKETS=OFF -DQCORO_WITH_QTQUICK=OFF -DQCORO_WITH_QML=OFF
  # No nasm here: libjpeg-turbo without SIMD.
  cmake_windows "$trabajo"/libjpeg-turbo-*/ "$trabajo/construccion-jpeg" "$deps" \
    -DWITH_SIMD=OFF -DENABLE_STATIC=OFF -DWITH_TURBOJPEG=OFF
  # qpdf's checks link "Advapi32", which mingw's case-sensitive file names
  # spell advapi32; its DLL-copying step looks for the runtime in LIB.
  local q
  q=$(ls -d "$trabajo"/qpdf-*/)
  sed -i 's/CMAKE_REQUIRED_LIBRARIES Advapi32)/CMAKE_REQUIRED_LIBRARIES advapi32)/' "$q/CMakeLists.txt"
  LIB="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"):$deps/bin:/usr/x86_64-w64-mingw32/lib" \
    cmake_windows "$q" "$trabajo/construccion-qpdf" "$deps" -DUSE_IMPLICIT_CRYPTO=OFF -DREQUIRE_CRYPTO_NATIVE=ON \
    -DBUILD_STATIC_LIBS=OFF -DINSTALL_EXAMPLES=OFF -DBUILD_DOC=OFF
  cp /usr/x86_64-w64-mingw32/lib/zlib1.dll /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$deps/bin/"
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)" "$deps/bin/"
  done
  touch "$deps/.completo"
}

construir_benchmark() {
  [[ -f $bench/.completo ]] && return 0
  fuentes_debian benchmark
  # Debian turned off reading the version from git: it is given here.
  cmake_windows "$trabajo"/benchmark-*/ "$trabajo/construccion-benchmark" "$bench" \
    -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF \
    -DBENCHMARK_ENABLE_INSTALL=ON -DBUILD_SHARED_LIBS=OFF -DGIT_VERSION=1.7.1
  touch "$bench/.completo"
}

[[ $# -eq 0 ]] && set -- qt deps benchmark
for parte in "$@"; do
  case $parte in
    qt) construir_qt ;;
    deps) construir_deps ;;
    benchmark) construir_benchmark ;;
    *) echo "unknown part: $parte" >&2; exit 2 ;;
  esac
done
