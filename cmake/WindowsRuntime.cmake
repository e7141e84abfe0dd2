# velmora.exe runs from its folder with the DLLs it loads beside it (Qt's, mpg123's and the C++
# runtime's, stripped), Qt's platform and style plugins and its Russian texts in folders of
# their own there, as Windows programs are shipped: in the build folder, and where it is
# installed. The tests of the window load the C++ runtime from there.
find_program(VELMORA_MINGW_STRIP x86_64-w64-mingw32-strip REQUIRED)
set(shipped_files)

# Copies `file` to `folder` beside velmora.exe (. for its own folder), a DLL stripped, and
# installs it.
function(velmora_ship file folder)
  cmake_path(GET file FILENAME name)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${folder}/${name})
  if(name MATCHES "[.]dll$")
    set(copy_command ${VELMORA_MINGW_STRIP} --strip-unneeded -o ${copy} ${file})
  else()
    set(copy_command ${CMAKE_COMMAND} -E copy ${file} ${copy})
  endif()
  add_custom_command(OUTPUT ${copy} DEPENDS ${file}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/${folder}
                     COMMAND ${copy_command})
  install(FILES ${copy} DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
  set(shipped_files ${shipped_files} ${copy} PARENT_SCOPE)
endfunction()

# Ships the DLL of the imported Qt target `target`.
function(velmora_ship_qt target folder)
  get_target_property(dll ${target} IMPORTED_LOCATION_RELEASE)
  velmora_ship(${dll} ${folder})
  set(shipped_files ${shipped_files} PARENT_SCOPE)
endfunction()

foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE dll OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  velmora_ship(${dll} .)
endforeach()
pkg_get_variable(mpg123_prefix libmpg123 prefix)
velmora_ship(${mpg123_prefix}/bin/libmpg123-0.dll .)
foreach(module Core Gui Widgets Network Multimedia)
  velmora_ship_qt(Qt6::${module} .)
endforeach()
velmora_ship_qt(Qt6::QWindowsIntegrationPlugin platforms)
velmora_ship_qt(Qt6::QWindowsVistaStylePlugin styles)
velmora_ship(${VELMORA_QT_KIT}/translations/qtbase_ru.qm translations)
# Qt's folders are the program's own: its translations beside it, not in a Qt installation.
velmora_ship(${PROJECT_SOURCE_DIR}/cmake/qt.conf .)

add_custom_target(velmora_windows_runtime DEPENDS ${shipped_files})
add_dependencies(velmora velmora_windows_runtime)
