#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sources of libpng and zlib that the browser module is built from:
# Debian's source packages (with Debian's patches), fetched once by apt into
# DIR/png and DIR/zlib. The page reads PNG files with the same libpng calls
# as the programs; emscripten's own ports would download from elsewhere.
#   bash scripts/web-sources.sh DIR
set -euo pipefail
dir=$1
if [ -f "$dir/png/png.c" ] && [ -f "$dir/zlib/inflate.c" ]; then
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/cache" "$dir"
# A list of source archives of its own, of the machine's Debian release:
# the machine's apt lists only binary packages, and its configuration is
# left as it is.
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
key=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$work/sources.list" <<EOF
deb-src [signed-by=$key] http://deb.debian.org/debian $suite main
deb-src [signed-by=$key] http://deb.debian.org/debian $suite-updates main
deb-src [signed-by=$key] http://deb.debian.org/debian-security $suite-security main
EOF
apt=(apt-get -qq -o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o APT::Sandbox::User="$(id -un)")
"${apt[@]}" update
(cd "$work" && "${apt[@]}" source --download-only libpng1.6 zlib)
rm -rf "$dir/png" "$dir/zlib"
# apt checked every file against the archive's signed lists; the uploader's
# own signature of the .dsc needs a keyring the machine does not have.
(cd "$work" && dpkg-source -q --no-check -x libpng1.6_*.dsc "$dir/png" &&
  dpkg-source -q --no-check -x zlib_*.dsc "$dir/zlib")
rm -f "$dir"/*.orig.tar.*
echo "libpng and zlib sources in $dir"
