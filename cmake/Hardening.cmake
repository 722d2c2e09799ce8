# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Both programs read files from anywhere (libraries, BMP, PNG and PO files),
# so they are built as Debian hardens its own packages: what
# `DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags` gives on Debian 12,
# with the stack clash protection that later releases add, and with PIE and
# control-flow protection said aloud although Debian's g++ makes them by
# default. hardening-check verifies the result (tests/packaging).
# The sanitizer and fuzz builds leave this out: their run-time libraries
# intercept the C library calls that fortification would replace.
add_compile_options(
  -fstack-protector-strong
  -fstack-clash-protection
  -fcf-protection
  -fPIE
  -Wformat -Werror=format-security -Wdate-time)
# The fortified functions need the optimiser to know the sizes of objects.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(-pie -Wl,-z,relro -Wl,-z,now)
