# The build settings every Velmora target shares, and the include roots that keep each layer
# to what it links.

# Warnings and sanitizers reach each target of ours through this one interface target, so
# that they never apply to code that is not ours. Its link options reach every executable
# that links it, directly or through a static library.
add_library(velmora_build_flags INTERFACE)
target_compile_options(velmora_build_flags INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${VELMORA_WERROR}>:-Werror>)
# GCC 12 at -O3 reports std::string copies inlined from libstdc++ as overlapping memcpy
# calls (-Wrestrict), which they are not; the Release build would stop on them.
target_compile_options(
  velmora_build_flags
  INTERFACE $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
if(VELMORA_SANITIZE)
  target_compile_options(velmora_build_flags INTERFACE -fsanitize=address,undefined
                         -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(velmora_build_flags INTERFACE -fsanitize=address,undefined)
endif()

# On Windows a program without Qt carries libstdc++, libgcc and winpthread inside, so it needs
# no DLL beside it. One whose VELMORA_QT_PROGRAM property is on shares the DLLs of the C++
# runtime with Qt's: two runtimes in one process would each keep their own heap and their own
# exception tables.
if(WIN32)
  target_link_options(velmora_build_flags INTERFACE
                      $<$<NOT:$<BOOL:$<TARGET_PROPERTY:VELMORA_QT_PROGRAM>>>:-static>)
endif()

# Gives `target` the shared build settings.
function(velmora_target target)
  target_link_libraries(${target} PRIVATE velmora_build_flags)
endfunction()

# velmora_layer(<target> <folder>...) gives `target` an include root of its own that holds
# only a link to each folder (a path from the project root, such as engine or tests/ui),
# and the shared build settings unless it is headers alone. Includes are written from the
# project root ("engine/FileTable.h"); a library hands its root on to what links it, so a
# target can include the headers of its own folders and of the libraries it links, and no
# other. A new library folder is one line after its add_library:
#   velmora_layer(velmora_platform platform)
function(velmora_layer target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    set(link ${root}/${folder})
    # A link to a folder cannot be made over an existing one: it is kept when it still points
    # at this source tree and made again otherwise.
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} linked)
      if(NOT linked STREQUAL source)
        file(REMOVE ${link})
      endif()
    endif()
    if(NOT IS_SYMLINK ${link})
      cmake_path(GET link PARENT_PATH parent)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${source} ${link} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    # Headers alone: they are compiled with the settings of the targets that include them.
    target_include_directories(${target} INTERFACE ${root})
    return()
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
  velmora_target(${target})
endfunction()
