# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Libraries that the programs open by name when first needed instead of
# linking them (core/OnDemandLibrary.h): the name each is opened by, and the
# Debian package that holds it, for the Depends that dpkg-shlibdeps cannot
# see in the binaries.

# The SONAME of the shared library file `library` (libpng16.so.16).
function(quorvane_soname_of library out)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
  if(failed OR NOT headers MATCHES "SONAME +([^\n]+)")
    message(FATAL_ERROR "cannot read the SONAME of ${library}")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# The dependency that the installed package's shlibs file gives for `soname`
# ("libpng16-16 (>= 1.6.2-1)"), the same line dpkg-shlibdeps would use.
function(quorvane_debian_dependency_of soname out)
  if(NOT soname MATCHES "^(.+)\\.so\\.([0-9]+)$")
    message(FATAL_ERROR "unexpected SONAME ${soname}")
  endif()
  set(key "${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ")
  file(GLOB shlibs_files /var/lib/dpkg/info/*.shlibs)
  foreach(shlibs IN LISTS shlibs_files)
    file(STRINGS ${shlibs} lines REGEX "^${key}")
    if(lines)
      list(GET lines 0 line)
      string(LENGTH "${key}" skip)
      string(SUBSTRING "${line}" ${skip} -1 dependency)
      set(${out} ${dependency} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no installed Debian package names ${soname} in its shlibs file")
endfunction()
