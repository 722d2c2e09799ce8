# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on its staging tree, after the programs were stripped and
# before they are packed: drops the .comment section (the compilers' version
# strings) that CMake's strip leaves and Debian's dh_strip removes.
# One staging folder per component (cli/, window/).
file(GLOB programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/usr/bin/*")
if(NOT programs)
  message(FATAL_ERROR "no program in the staging folders under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND "${CPACK_QUORVANE_OBJCOPY}" --remove-section=.comment "${program}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot drop the .comment section of ${program}")
  endif()
endforeach()
