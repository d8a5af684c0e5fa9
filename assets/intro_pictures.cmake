# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# The intro page shows intro.svg as pictures drawn here, at one and two pixels per point:
# drawing its text at start-up took most of the start-up's time. The SVG stays the one
# source; its words, read from it by intro_words.cmake, go into the same resource for
# screen readers. The picture is all
# greys, so a grey map (PGM) holds it exactly, and stored uncompressed it loads in a
# fraction of the time a PNG takes to inflate.
find_package(Qt6 REQUIRED COMPONENTS Core)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PNGTOPNM pngtopnm REQUIRED)
find_program(PPMTOPGM ppmtopgm REQUIRED)

set(intro_pictures)
set(intro_entries)
foreach(scale IN ITEMS 1 2)
    if(scale EQUAL 1)
        set(name intro.pgm)
    else()
        set(name intro@${scale}x.pgm)
    endif()
    set(picture ${CMAKE_CURRENT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${picture}
        COMMAND ${RSVG_CONVERT} --zoom=${scale} --background-color=white --output=${picture}.png
                ${CMAKE_CURRENT_SOURCE_DIR}/intro.svg
        COMMAND ${PNGTOPNM} ${picture}.png > ${picture}.ppm
        COMMAND ${PPMTOPGM} ${picture}.ppm > ${picture}
        DEPENDS intro.svg
        COMMENT "Drawing the intro picture at ${scale} pixel(s) per point")
    list(APPEND intro_pictures ${picture})
    string(APPEND intro_entries "        <file>${name}</file>\n")
endforeach()
include(intro_words.cmake)
string(APPEND intro_entries "        <file alias=\"intro_words.json\">${LUMIDIP_INTRO_WORDS}</file>\n")
file(CONFIGURE OUTPUT intro_pictures.qrc CONTENT
    "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/\">\n${intro_entries}    </qresource>\n</RCC>\n")

# rcc by hand: AUTORCC would not wait for the pictures drawn above, and would compress them.
set(intro_source ${CMAKE_CURRENT_BINARY_DIR}/qrc_intro_pictures.cpp)
add_custom_command(OUTPUT ${intro_source}
    COMMAND Qt6::rcc --no-compress --name intro_pictures --output ${intro_source}
            ${CMAKE_CURRENT_BINARY_DIR}/intro_pictures.qrc
    DEPENDS ${intro_pictures} ${LUMIDIP_INTRO_WORDS} ${CMAKE_CURRENT_BINARY_DIR}/intro_pictures.qrc
    COMMENT "Compiling the intro pictures and words into the window")
# The rule lives in this folder, the window's library in desktop/: the target makes it run first.
add_custom_target(intro_pictures DEPENDS ${intro_source})
add_dependencies(lumidip_window intro_pictures)
target_sources(lumidip_window PRIVATE ${intro_source})
set_source_files_properties(${intro_source} PROPERTIES SKIP_AUTOGEN ON)
