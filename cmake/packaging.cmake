# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Lumidip-Team
# A Debian package of the program with its desktop entry, icons, AppStream data, manual
# page, copyright and changelog, and the web edition's folder: `cpack -G DEB` in a build
# tree writes lumidip_<version>_<architecture>.deb.
include(${CMAKE_CURRENT_LIST_DIR}/package-docs.cmake)

# The web edition's folder, for a school's administrator to copy onto a web server or into
# a learning platform. The web tree (Debian's emscripten) writes it; it is built first.
set(LUMIDIP_WEB_FOLDER "${PROJECT_SOURCE_DIR}/build/web/lumidip" CACHE PATH
    "The web edition's folder the package installs (built by the web preset)")
install(CODE "if(NOT EXISTS \"${LUMIDIP_WEB_FOLDER}/index.html\")
    message(FATAL_ERROR \"the web edition's folder ${LUMIDIP_WEB_FOLDER} is missing: build it with \\\"cmake --preset web && cmake --build --preset web\\\" (or set LUMIDIP_WEB_FOLDER)\")
endif()")
install(DIRECTORY ${LUMIDIP_WEB_FOLDER}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/lumidip/web)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumidip)
set(CPACK_PACKAGE_CONTACT "${LUMIDIP_MAINTAINER}")
# The summary line comes from the project's description.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Lumidip shows how the light of a star dims while a planet passes in front\n"
    "of it, and how limb darkening changes that transit light curve compared\n"
    "with a star of uniform brightness. It is made for teaching: pick a built-in\n"
    "planet or type the coefficients, then stretch the plot with the zoom bars.\n"
    "The window's captions are German.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends from the libraries the program links, as dpkg-shlibdeps (dpkg-dev) finds them;
# CPack picks the programs among the files with file.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's icon is an SVG, drawn by Qt's SVG plugins, which the program loads at run
# time rather than links, so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
# The window and the intro picture ask for these faces; without them Qt falls back to others.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
