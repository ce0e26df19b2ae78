# GIF encoding: giflib (MIT). Debian's package where it is installed; the
# Windows libraries lack it, so there its encoder files are built in from the
# source tools/giflib_fuente.sh unpacks and checks.
set(ZORBALIN_GIFLIB_FUENTE "" CACHE PATH "giflib's source folder, built in when no installed giflib is found")
find_package(GIF 5)
if(NOT GIF_FOUND)
  if(NOT ZORBALIN_GIFLIB_FUENTE)
    message(FATAL_ERROR "giflib not found: install libgif-dev, or pass -DZORBALIN_GIFLIB_FUENTE=$(tools/giflib_fuente.sh)")
  endif()
  enable_language(C)
  set(_gif ${ZORBALIN_GIFLIB_FUENTE})
  # The encoder, and the decoder the tests read the files back with; the
  # quantiser and the tools stay out.
  add_library(zorbalin_giflib STATIC ${_gif}/egif_lib.c ${_gif}/dgif_lib.c ${_gif}/gif_err.c ${_gif}/gif_hash.c
    ${_gif}/gifalloc.c ${_gif}/openbsd-reallocarray.c)
  target_include_directories(zorbalin_giflib SYSTEM PUBLIC ${_gif})
  set_target_properties(zorbalin_giflib PROPERTIES C_STANDARD 99 POSITION_INDEPENDENT_CODE ON)
  target_compile_options(zorbalin_giflib PRIVATE -w)
  add_library(GIF::GIF ALIAS zorbalin_giflib)
endif()
