#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built quorvane started as a user starts it from a terminal, with no
# display: --help and --version answer, usage errors and the missing display
# are one line on stderr with their exit status, and nothing aborts.
#   tests/app/start-test.sh QUORVANE VERSION
set -uo pipefail
quorvane=${1:?usage: start-test.sh QUORVANE VERSION}
version=${2:?usage: start-test.sh QUORVANE VERSION}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# starts STATUS STDOUT_LINES STDERR_LINES [VAR=VALUE ...] -- ARGS...: runs
# quorvane without a display (and with the variables given) and checks its
# exit status and how many lines it wrote where.
starts() {
  local status=$1 out_lines=$2 err_lines=$3
  shift 3
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${vars[@]}" timeout 20 "$quorvane" "$@" \
    >"$work/out" 2>"$work/err"
  local got=$? what="${vars[*]} quorvane $*"
  [ "$got" = "$status" ] || fail "$what: exit status $got, not $status; stderr: $(head -c 300 "$work/err")"
  [ "$out_lines" = any ] || [ "$(wc -l <"$work/out")" -eq "$out_lines" ] ||
    fail "$what: $(wc -l <"$work/out") lines on stdout, not $out_lines"
  [ "$(wc -l <"$work/err")" -eq "$err_lines" ] || fail "$what: $(wc -l <"$work/err") lines on stderr, not $err_lines"
}

starts 0 any 0 -- --help
grep -q '^Usage: quorvane \[FILE\]' "$work/out" || fail "--help prints no usage line"
grep -q 'man quorvane' "$work/out" || fail "--help does not say where the manual is"
grep -q 'Ctrl+Shift+Z' "$work/out" || fail "--help does not name the keys"
starts 0 1 0 -- --version
[ "$(cat "$work/out")" = "quorvane $version" ] || fail "--version prints '$(cat "$work/out")'"

starts 2 0 1 -- --bogus
grep -q "^quorvane: unknown option '--bogus'" "$work/err" || fail "unknown option says: $(cat "$work/err")"
starts 2 0 1 -- one.dfu two.dfu
grep -q "'two.dfu' is one file too many" "$work/err" || fail "a second file says: $(cat "$work/err")"
# A usage error is found before the display is looked for, on any platform.
starts 2 0 1 QT_QPA_PLATFORM=offscreen -- --bogus

starts 1 0 1 -- one.dfu
grep -q '^quorvane: no display to open the window on' "$work/err" || fail "no display says: $(cat "$work/err")"
starts 1 0 1 QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0 --
grep -q "'xcb' needs DISPLAY" "$work/err" || fail "xcb without DISPLAY says: $(cat "$work/err")"

[ "$failures" -eq 0 ]
