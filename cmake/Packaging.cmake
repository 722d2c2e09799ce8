# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two Debian packages made by CPack (scripts/package.sh): quorvane, the window
# with its desktop files, and quorvane-cli, the command. Their Depends come
# from the binaries through dpkg-shlibdeps, never from a written list, and for
# the libraries opened on demand from those libraries' own shlibs files.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "The Quorvane developers")
set(CPACK_PACKAGE_CONTACT ${QUORVANE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DropComments.cmake)
set(CPACK_QUORVANE_OBJCOPY ${CMAKE_OBJCOPY})

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL cli)
if(QUORVANE_GUI)
  list(APPEND CPACK_COMPONENTS_ALL window)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/quorvane/quorvane)
# Both are built from one source tree, whose changelog they carry.
set(CPACK_DEBIAN_PACKAGE_SOURCE quorvane)

quorvane_debian_dependency_of(${PNG_SONAME} png_dependency)
quorvane_debian_dependency_of(${GETTEXTPO_SONAME} gettextpo_dependency)
# dpkg-shlibdeps adds what it finds to these.
set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS "${png_dependency}")
set(CPACK_DEBIAN_CLI_PACKAGE_DEPENDS "${png_dependency}, ${gettextpo_dependency}")
# The window's manual shows quorvane-cli at work; quorvane-cli's shows the
# gettext tools (msginit, msgmerge, msgfmt) at work on its PO files.
# Qt's own texts (the file dialog's) in the window's languages.
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "quorvane-cli, qt6-translations-l10n")
set(CPACK_DEBIAN_CLI_PACKAGE_SUGGESTS gettext)

set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME quorvane)
string(CONCAT CPACK_COMPONENT_WINDOW_DESCRIPTION
    "change the pictures and texts of a device library\n"
    "Quorvane changes the pictures and the texts (up to five languages) inside\n"
    "the .dfu library file of a family of devices, and saves it with a fresh\n"
    "CRC-32. This package holds the desktop program with its menu entry, icon\n"
    "and file type.")
set(CPACK_DEBIAN_CLI_PACKAGE_NAME quorvane-cli)
string(CONCAT CPACK_COMPONENT_CLI_DESCRIPTION
    "change the pictures and texts of a device library in scripts\n"
    "quorvane-cli does the work of the desktop program Quorvane in batch and in\n"
    "scripts: pictures out to BMP and PNG files and back, texts out as plain\n"
    "text or PO files and back, checksum check and repair.")

include(CPack)
