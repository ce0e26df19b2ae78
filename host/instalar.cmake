# What `cmake --install` lays out and what CPack packs.
#
# Windows: Zorbalin.exe with "data", the DLLs and the Qt plugins beside it;
# CPack makes an NSIS installer.
# Linux: bin/Zorbalin, share/zorbalin/data, the desktop entry, the icons of
# the hicolor theme and the AppStream metainfo; CPack makes a .deb.

file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/recursos/version.h linea_version REGEX "ZORBALIN_VERSION_TEXTO")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" ZORBALIN_VERSION "${linea_version}")
set(id_aplicacion org.zorbalin.Zorbalin)

set(CPACK_PACKAGE_NAME zorbalin)
set(CPACK_PACKAGE_VERSION ${ZORBALIN_VERSION})
set(CPACK_PACKAGE_VENDOR Zorbalin)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Guiones gráficos y tiras cómicas, sin conexión")
set(CPACK_PACKAGE_CONTACT "Zorbalín <equipo@zorbalin.org>")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  install(TARGETS Zorbalin RUNTIME DESTINATION .)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data DESTINATION .)
  # The DLLs of the imported libraries (Qt's, qpdf's) beside the program, and
  # those no imported target names: SQLite's, qpdf's own and the compiler's
  # runtime, wherever the build found its libraries.
  install(FILES $<TARGET_RUNTIME_DLLS:Zorbalin> DESTINATION .)
  foreach(dll sqlite3.dll zlib1.dll libjpeg-62.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    find_file(ZORBALIN_DLL_${dll} ${dll} PATHS ${CMAKE_PREFIX_PATH} ${CMAKE_FIND_ROOT_PATH} PATH_SUFFIXES bin lib
              NO_CMAKE_FIND_ROOT_PATH)
    if(ZORBALIN_DLL_${dll})
      install(FILES ${ZORBALIN_DLL_${dll}} DESTINATION .)
    endif()
  endforeach()
  # The Qt plugins the program loads, each in the folder of its kind beside
  # it, where Qt looks first.
  foreach(plugin QWindowsIntegrationPlugin QWindowsVistaStylePlugin QSvgPlugin QSvgIconPlugin QJpegPlugin QGifPlugin
                 QICOPlugin)
    if(TARGET Qt6::${plugin})
      get_target_property(clase Qt6::${plugin} QT_PLUGIN_TYPE)
      install(FILES $<TARGET_FILE:Qt6::${plugin}> DESTINATION ${clase})
    endif()
  endforeach()

  # Qt's own texts in Spanish (standard buttons, dialogs), which the program
  # looks for in "translations" beside it.
  set(traduccion_qt ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_es.qm)
  if(EXISTS ${traduccion_qt})
    install(FILES ${traduccion_qt} DESTINATION translations)
  endif()

  # A per-user installer by default, in Spanish, from our own template.
  set(CPACK_GENERATOR NSIS)
  set(CPACK_MODULE_PATH ${CMAKE_CURRENT_SOURCE_DIR}/recursos)
  set(CPACK_PACKAGE_FILE_NAME Zorbalin-${ZORBALIN_VERSION}-win64)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Zorbalin)
  set(CPACK_NSIS_PACKAGE_NAME "Zorbalín")
  set(CPACK_NSIS_DISPLAY_NAME "Zorbalín")
  set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
  set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/recursos/zorbalin.ico)
else()
  include(GNUInstallDirs)
  install(TARGETS Zorbalin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data DESTINATION ${CMAKE_INSTALL_DATADIR}/zorbalin)
  install(FILES recursos/${id_aplicacion}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(lado 16 24 32 48 64 128 256)
    install(FILES recursos/png/zorbalin-${lado}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps RENAME ${id_aplicacion}.png)
  endforeach()
  install(FILES recursos/zorbalin.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${id_aplicacion}.svg)
  configure_file(recursos/${id_aplicacion}.metainfo.xml.in ${id_aplicacion}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${id_aplicacion}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  # What a distributor's checks (lintian) ask of a package: the terms of
  # everything it ships in machine-readable form, a changelog, a manual page
  # and the reason for the one font it ships although Debian has it.
  set(deb ${CMAKE_CURRENT_SOURCE_DIR}/recursos/debian)
  set(docs ${CMAKE_INSTALL_DATADIR}/doc/zorbalin)
  install(FILES ${deb}/copyright DESTINATION ${docs})
  install(FILES ${deb}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zorbalin)
  # Compressed as Debian does: the most, and without a time stamp.
  function(instalar_comprimido fuente comprimido destino)
    configure_file(${deb}/${fuente} ${CMAKE_CURRENT_BINARY_DIR}/debian/${fuente} @ONLY)
    execute_process(COMMAND gzip -9nc ${CMAKE_CURRENT_BINARY_DIR}/debian/${fuente}
                    OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/debian/${comprimido} COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/debian/${comprimido} DESTINATION ${destino})
  endfunction()
  instalar_comprimido(changelog.in changelog.gz ${docs})
  instalar_comprimido(Zorbalin.1 Zorbalin.1.gz ${CMAKE_INSTALL_MANDIR}/man1)

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_DESCRIPTION "Zorbalín compone guiones gráficos y tiras cómicas cortas: un tablero
de viñetas, cada una con una escena de fondo y capas de personajes,
objetos y bocadillos tomados de una biblioteca de arte incluida, y una
nota para cada plano.

Todo se queda en el equipo, sin cuenta y sin conexión. El resultado se
exporta como imagen PNG del tablero o de una viñeta, o como documento
PDF con cuatro viñetas y sus notas por página.")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Loaded at run time, so no linker dependency names them: the X11/Wayland
  # platform plugins, Qt's Spanish texts for its own dialogs, and the reader
  # of WebP pictures to import.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, qt6-image-formats-plugins")
endif()
include(CPack)
