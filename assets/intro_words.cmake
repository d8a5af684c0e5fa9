# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# The intro picture's words, with their lines, paragraphs and diagrams, as JSON in
# LUMIDIP_INTRO_WORDS, read from intro.svg once by the core's own rules (ui/intro_words.h):
# the desktop compiles the file in for its screen reader, and the page's assembly writes
# its heading and paragraphs from it, so that neither face reads the picture for words.
# In the web tree the tool is WebAssembly like the rest and runs under node.
add_executable(print_intro_words ${PROJECT_SOURCE_DIR}/ui/print_intro_words.cpp)
target_link_libraries(print_intro_words PRIVATE lumidip_intro_words)
set(intro_words_runner)
if(EMSCRIPTEN)
    target_link_options(print_intro_words PRIVATE
        "SHELL:-s ENVIRONMENT=node"
        "SHELL:-s NODERAWFS=1"
        "SHELL:-s SINGLE_FILE=1"
    )
    set(intro_words_runner ${LUMIDIP_NODE})
endif()
set(LUMIDIP_INTRO_WORDS ${CMAKE_BINARY_DIR}/intro_words.json)
add_custom_command(
    OUTPUT ${LUMIDIP_INTRO_WORDS}
    COMMAND ${intro_words_runner} $<TARGET_FILE:print_intro_words> ${PROJECT_SOURCE_DIR}/assets/intro.svg
            ${LUMIDIP_INTRO_WORDS}
    DEPENDS print_intro_words ${PROJECT_SOURCE_DIR}/assets/intro.svg
    COMMENT "Reading the intro picture's words into ${LUMIDIP_INTRO_WORDS}"
    VERBATIM
)
