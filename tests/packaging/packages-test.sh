#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the two Debian packages that scripts/package.sh made: their names and
# version, the Depends that dpkg-shlibdeps computed (the window's name Qt;
# quorvane-cli's name no Qt, X11 or other GUI library) and those of the
# libraries opened on demand, Recommends and Suggests, no file in both, and
# `lintian --pedantic` with no error or warning; then unpacks them into a
# temporary root, runs check-tree.sh there and `hardening-check` on both
# programs as packaged.
#   tests/packaging/packages-test.sh DIST_DIR
set -euo pipefail
dist=$(cd "${1:?usage: packages-test.sh DIST_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

one_package() { # the one .deb of package $1 in dist
  local found=("$dist/$1"_*.deb)
  [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || { echo "FAIL: not exactly one $1 package in $dist" >&2; exit 1; }
  echo "${found[0]}"
}
window=$(one_package quorvane)
cli=$(one_package quorvane-cli)
[ "$(dpkg-deb -f "$window" Package)" = quorvane ] || fail "$window is not the package quorvane"
[ "$(dpkg-deb -f "$cli" Package)" = quorvane-cli ] || fail "$cli is not the package quorvane-cli"
version=$(dpkg-deb -f "$window" Version)
[ "$(dpkg-deb -f "$cli" Version)" = "$version" ] || fail "the packages' versions differ"

window_depends=$(dpkg-deb -f "$window" Depends)
cli_depends=$(dpkg-deb -f "$cli" Depends)
echo "quorvane Depends: $window_depends"
echo "quorvane-cli Depends: $cli_depends"
names() { tr ',' '\n' <<<"$1" | sed 's/^ *//; s/[ (].*//'; } # package names of a Depends
window_names=$(names "$window_depends")
cli_names=$(names "$cli_depends")
# Computed from the binaries: both name the C library, the window the C++
# one too (quorvane-cli may carry its C++ run-time linked in).
grep -qxF libc6 <<<"$cli_names" || fail "quorvane-cli does not depend on libc6"
# Opened by name when first needed, so invisible to dpkg-shlibdeps: libpng
# for PNG files in both, libgettextpo for PO files in quorvane-cli.
grep -qxF libpng16-16 <<<"$window_names" || fail "quorvane does not depend on libpng16-16"
for lib in libpng16-16 libgettextpo0; do
  grep -qxF "$lib" <<<"$cli_names" || fail "quorvane-cli does not depend on $lib"
done
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qxF "$lib" <<<"$window_names" || fail "quorvane does not depend on $lib"
done
gui='^lib(qt|x11|xcb|xkbcommon|xext|xrender|xi[0-9]|egl|gl[0-9]|glx|opengl|gles|wayland|dbus|fontconfig|freetype|harfbuzz|gtk|gdk|cairo|pango|ice[0-9]|sm[0-9])'
if grep -E "$gui" <<<"$cli_names" >&2; then
  fail "quorvane-cli depends on the Qt, X11 or GUI libraries above"
fi

[ "$(dpkg-deb -f "$window" Recommends)" = "quorvane-cli, qt6-translations-l10n" ] ||
  fail "quorvane recommends '$(dpkg-deb -f "$window" Recommends)', not quorvane-cli, whose examples its manual uses, and Qt's own texts in the window's languages"
[ "$(dpkg-deb -f "$cli" Suggests)" = gettext ] ||
  fail "quorvane-cli suggests '$(dpkg-deb -f "$cli" Suggests)', not gettext, whose tools its manual uses"

overlap=$(comm -12 <(dpkg-deb --fsys-tarfile "$window" | tar -t | grep -v '/$' | sort) \
                   <(dpkg-deb --fsys-tarfile "$cli" | tar -t | grep -v '/$' | sort))
[ -z "$overlap" ] || fail "files in both packages: $overlap"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$window" "$root"
dpkg-deb -x "$cli" "$root"
bash "$here/check-tree.sh" "$root" "$version" || failures=$((failures + 1))

# Debian's own checks. Info tags may stay (the README lists them and why);
# an error or a warning fails.
echo "lintian --pedantic:"
lintian_status=0
lintian --pedantic --display-info --fail-on error,warning "$window" "$cli" >"$root/lintian.txt" 2>&1 ||
  lintian_status=$?
grep -v 'running with root privileges' "$root/lintian.txt" || true
[ "$lintian_status" -eq 0 ] || fail "lintian reports an error or a warning (exit status $lintian_status)"
# Control-flow protection: the code is built with it, but the ELF note that
# would say so needs every object linked to carry it, and Debian 12's C
# library start files (Scrt1.o, crti.o, crtn.o) do not; no Debian 12 program
# passes that line. So it is checked through the instructions instead: with
# -fcf-protection every function that may be reached indirectly begins with
# endbr64, and these outnumber the returns (2 to 1 in both programs); without
# it only the few of the static libraries linked in do (2 endbr64 to 512
# returns in the window, 300 to 685 in quorvane-cli).
echo "hardening-check:"
hardening-check --nocfprotection "$root/usr/bin/quorvane" "$root/usr/bin/quorvane-cli" || fail "hardening-check"
for program in quorvane quorvane-cli; do
  code=$(objdump -d --no-show-raw-insn "$root/usr/bin/$program")
  targets=$(grep -c $'\tendbr64' <<<"$code") || true
  returns=$(grep -cE $'\tret' <<<"$code") || true
  [ "$targets" -ge "$returns" ] ||
    fail "$program is built without -fcf-protection ($targets endbr64 to $returns returns)"
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed on the packages in $dist" >&2; exit 1; }
echo "both packages pass"
