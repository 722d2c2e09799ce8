#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` of a build tree into a temporary root, with the packages'
# prefix, then the checks of check-tree.sh on it; and the metainfo shows the
# README's screenshots, all of them in the same order.
#   tests/packaging/install-test.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source=$1 build=$2 version=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
status=0
bash "$(dirname "$0")/check-tree.sh" "$root" "$version" || status=1
# The desktop window's pictures in the README are the metainfo's; the
# browser page's (docs/web-*.png) show another program.
if ! diff <(grep -o 'docs/window-[^)]*\.png' "$source/README.md") \
          <(grep -o 'docs/[^<]*\.png' "$root/usr/share/metainfo/io.github.quorvane.Quorvane.metainfo.xml"); then
  echo "FAIL: the metainfo's screenshots are not the README's (< README, > metainfo)" >&2
  status=1
fi
exit $status
