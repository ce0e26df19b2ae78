# Cross-compiling for 64-bit Windows with Debian's mingw-w64; programs run under Wine.
# ZORBALIN_WINDOWS_PREFIJOS names the prefixes of the libraries built for Windows
# (Qt, SQLite, QCoro, ...); tools/windows_prefijos.sh makes them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# The POSIX thread model: the win32 one of GCC 12 has no std::mutex, which GoogleTest needs.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR x86_64-w64-mingw32-ar)
set(CMAKE_RANLIB x86_64-w64-mingw32-ranlib)
# Try-compiles read the toolchain again and need the same prefixes.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZORBALIN_WINDOWS_PREFIJOS)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${ZORBALIN_WINDOWS_PREFIJOS})
list(APPEND CMAKE_PREFIX_PATH ${ZORBALIN_WINDOWS_PREFIJOS})
# pkg-config sees only the Windows libraries, never the host's.
set(_pc /usr/x86_64-w64-mingw32/lib/pkgconfig)
foreach(_prefijo IN LISTS ZORBALIN_WINDOWS_PREFIJOS)
  string(APPEND _pc ":${_prefijo}/lib/pkgconfig")
endforeach()
set(ENV{PKG_CONFIG_LIBDIR} ${_pc})
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
find_program(ZORBALIN_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(ZORBALIN_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZORBALIN_WINE})
endif()
