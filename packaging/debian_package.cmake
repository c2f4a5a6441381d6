# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# The Debian package, made by CPack's DEB generator from the install rules
# (packaging/build-deb.sh is the one command), and the test of its contents.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brimvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Brimvale developers <developers@brimvale.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://brimvale.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard tile puzzle game, with its level editor and tools")
set(CPACK_PACKAGE_DESCRIPTION
    "Walk your character to the exit of each level: a board of 15 x 15 tiles\n"
    "of walls, crates, switches and lasers, keys and doors, pipes, arrows, ice,\n"
    "mines, cannons, rocks, holes and enemies. The game comes with 31 levels.\n"
    "Levels are plain-text level sets that anyone can make: the package also\n"
    "holds the level editor and the designer's command-line tools.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "" CPACK_PACKAGE_DESCRIPTION)
# dpkg-shlibdeps finds the libraries the programs link (Qt, the C++ runtime);
# Qt finds its window-system plugins at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The game's own translations are built into its programs; Qt's, for the
# file dialog and the buttons of its boxes in German and French, come from
# Debian's package of them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)

# The package must hold every file of the manifest, and its programs, icons,
# desktop entries, metainfo and manual pages must agree with one another.
if(NOT BRIMVALE_SANITIZE)
  add_test(NAME packaging/package-contents
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-package.sh ${CMAKE_BINARY_DIR} ${package_manifest} ${PROJECT_VERSION})
  set_tests_properties(packaging/package-contents PROPERTIES TIMEOUT 600 RUN_SERIAL ON)
endif()
