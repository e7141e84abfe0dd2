# velmora.exe carries the program's icon, which Explorer, the Start menu and the installer
# show: an icon file of 16 to 256 pixels, drawn from the PNG icons when the program is built.
find_program(VELMORA_IMAGEMAGICK convert REQUIRED)
set(icon ${CMAKE_CURRENT_BINARY_DIR}/velmora.ico)
add_custom_command(OUTPUT ${icon}
                   DEPENDS icons/velmora-256.png icons/velmora-48.png
                   COMMAND ${VELMORA_IMAGEMAGICK} ${CMAKE_CURRENT_SOURCE_DIR}/icons/velmora-256.png
                           ( -clone 0 -resize 32x32 ) ( -clone 0 -resize 16x16 )
                           ${CMAKE_CURRENT_SOURCE_DIR}/icons/velmora-48.png ${icon}
                   VERBATIM)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/velmora.rc CONTENT "1 ICON \"${icon}\"\n")
target_sources(velmora PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/velmora.rc ${icon})
