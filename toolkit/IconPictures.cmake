# tk_add_icon_pictures(<target> <name> <drawing.svg>): draws the SVG icon at the
# sides a window hands the X window system (16, 32, 64, 128) when the program is
# built, and builds the pictures into <target> as ":/icons/<name>-<side>.rgba" for
# tk::PicturedIcon (toolkit/PicturedIcon.h).
function(tk_add_icon_pictures target name drawing)
  set(sides 16 32 64 128)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/icon_pictures)
  set(pictures)
  foreach(side IN LISTS sides)
    list(APPEND pictures ${dir}/${name}-${side}.rgba)
  endforeach()
  # Offscreen: no display at build time; no leak report from a sanitized build.
  add_custom_command(OUTPUT ${pictures}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:tk_icon_pictures> ${drawing} ${dir}/${name} ${sides}
    DEPENDS tk_icon_pictures ${drawing}
    COMMENT "Drawing the ${name} icon at its window sizes"
    VERBATIM)
  # Uncompressed: the program reads the pixels where they lie.
  qt_add_resources(${target} ${name}_icon_pictures PREFIX /icons BASE ${dir} FILES ${pictures}
    OPTIONS --no-compress)
endfunction()
