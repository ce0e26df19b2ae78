# What `cmake --install` lays out and what CPack packs.
#
# Windows: Zorbalin.exe with "data" beside it and the Qt libraries that Qt's
# deployment script copies; CPack makes an NSIS installer.
# Linux: bin/Zorbalin, share/zorbalin/data, the desktop entry, the icons of
# the hicolor theme and the AppStream metainfo; CPack makes a .deb.

file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/recursos/version.h linea_version REGEX "ZORBALIN_VERSION_TEXTO")
string(REGEX REPLACE ".*\"(.*)\".*" "\\1" ZORBALIN_VERSION "${linea_version}")
set(id_aplicacion org.zorbalin.Zorbalin)

set(CPACK_PACKAGE_NAME zorbalin)
set(CPACK_PACKAGE_VERSION ${ZORBALIN_VERSION})
set(CPACK_PACKAGE_VENDOR Zorbalin)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Guiones gráficos y tiras cómicas, sin conexión")
set(CPACK_PACKAGE_CONTACT "Zorbalin <zorbalin@localhost>")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  install(TARGETS Zorbalin RUNTIME DESTINATION .)
  # The DLLs of the other libraries (vcpkg's SQLite and the like), which Qt's tool leaves out.
  install(FILES $<TARGET_RUNTIME_DLLS:Zorbalin> DESTINATION .)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data DESTINATION .)
  # Qt's script runs windeployqt on the installed program: Qt DLLs and plugins beside it.
  install(CODE "set(QT_DEPLOY_BIN_DIR .)")
  if(Qt6_VERSION VERSION_LESS 6.5)
    qt_generate_deploy_app_script(TARGET Zorbalin FILENAME_VARIABLE despliegue)
  else()
    qt_generate_deploy_app_script(TARGET Zorbalin OUTPUT_SCRIPT despliegue)
  endif()
  install(SCRIPT ${despliegue})

  set(CPACK_GENERATOR NSIS)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Zorbalin)
  set(CPACK_PACKAGE_EXECUTABLES Zorbalin "Zorbalín")
  set(CPACK_NSIS_DISPLAY_NAME "Zorbalín")
  set(CPACK_NSIS_PACKAGE_NAME "Zorbalín")
  set(CPACK_NSIS_MUI_ICON ${CMAKE_CURRENT_SOURCE_DIR}/recursos/zorbalin.ico)
  set(CPACK_NSIS_INSTALLED_ICON_NAME Zorbalin.exe)
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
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

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # Loaded at run time, so no linker dependency names them: the X11/Wayland
  # platform plugins, and Qt's Spanish texts for its own dialogs.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
endif()
include(CPack)
