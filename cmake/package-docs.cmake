# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# The documents a Debian system expects beside a program: the copyright in the
# machine-readable format, the changelog and the manual page, the latter two written for
# this release's version and date and compressed as Debian's tools do (-9, no name or time
# stamp, so the same tree gives the same bytes).

# The changelog's trailer line wants the date as RFC 5322 writes it.
execute_process(COMMAND date --utc --rfc-email --date=${LUMIDIP_RELEASE_DATE}
                OUTPUT_VARIABLE LUMIDIP_RELEASE_DATE_RFC5322 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

find_program(GZIP gzip REQUIRED)
set(documents ${PROJECT_BINARY_DIR}/doc)
set(compressed)
foreach(document changelog lumidip.1)
    configure_file(doc/${document}.in ${documents}/${document} @ONLY)
    add_custom_command(OUTPUT ${documents}/${document}.gz
        COMMAND ${GZIP} -9 --no-name --keep --force ${documents}/${document}
        DEPENDS ${documents}/${document}
        VERBATIM)
    list(APPEND compressed ${documents}/${document}.gz)
endforeach()
add_custom_target(lumidip_documents ALL DEPENDS ${compressed})

# Debian looks for them under the package's name, not the project's.
install(FILES doc/copyright ${documents}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumidip)
install(FILES ${documents}/lumidip.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
