# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX thread model,
# which std::thread and std::mutex need); ctest runs the executables under Wine. VELMORA_QT_KIT
# names the Qt kit that scripts/build-qt-windows.sh builds, for the window program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from the MinGW tree and the kit only, never from the build
# machine's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(VELMORA_QT_KIT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${VELMORA_QT_KIT})
  set(ENV{PKG_CONFIG_LIBDIR} ${VELMORA_QT_KIT}/lib/pkgconfig)
  # The checks that CMake compiles read this file again, and see the kit too.
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VELMORA_QT_KIT)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(VELMORA_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMORA_WINE})
