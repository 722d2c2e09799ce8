#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and makes the two Debian packages, quorvane (the window) and
# quorvane-cli (the command), into OUT_DIR:
#   scripts/package.sh [BUILD_DIR [OUT_DIR]]   (defaults: build, dist)
# Install them with: apt install ./dist/*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
out=${2:-"$root/dist"}
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" "$build"
# CPack stages in the build tree; only the packages go to OUT_DIR.
rm -rf "$build/packages"
cpack --config "$build/CPackConfig.cmake" -B "$build/packages" >"$build/cpack.log" ||
  { cat "$build/cpack.log" >&2; exit 1; }
mkdir -p "$out"
rm -f "$out"/quorvane_*.deb "$out"/quorvane-cli_*.deb
mv "$build"/packages/*.deb "$out"/
ls -1 "$out"/quorvane_*.deb "$out"/quorvane-cli_*.deb
