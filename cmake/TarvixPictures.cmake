# tarvix_add_pictures(<target> <name> <svg>|<W>x<H>|<resource path> ...)
# Draws each SVG at the given pixel size into a pixel file at build time
# (report/DrawPictures.cpp) and compiles them into <target> as the resource file <name> under
# the given paths (register it with Q_INIT_RESOURCE(<name>); read them with DrawnPicture()).
# The program then shows these pictures without drawing SVG or decoding images at start; the
# SVGs stay the one source of every picture.
function(tarvix_add_pictures target name)
    set(outdir ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set(arguments)
    set(files)
    set(svgs)
    set(entries)
    foreach(picture IN LISTS ARGN)
        string(REPLACE "|" ";" parts "${picture}")
        list(GET parts 0 svg)
        list(GET parts 1 size)
        list(GET parts 2 path)
        get_filename_component(svg ${svg} ABSOLUTE)
        string(MAKE_C_IDENTIFIER "${path}" file)
        set(pixels ${outdir}/${file}.argb32)
        list(APPEND arguments ${svg} ${size} ${pixels})
        list(APPEND files ${pixels})
        list(APPEND svgs ${svg})
        string(APPEND entries "    <file alias=\"${path}\">${pixels}</file>\n")
    endforeach()
    list(REMOVE_DUPLICATES svgs)
    add_custom_command(OUTPUT ${files}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:tarvix_draw_pictures> ${arguments}
        DEPENDS tarvix_draw_pictures ${svgs}
        COMMENT "Drawing the ${name} pictures"
        VERBATIM)
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")
    set_source_files_properties(${qrc} PROPERTIES SKIP_AUTORCC ON)
    qt_add_resources(sources ${qrc})
    target_sources(${target} PRIVATE ${sources})
endfunction()
