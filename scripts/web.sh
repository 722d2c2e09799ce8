#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser page into build-web/site and serves it on
# http://127.0.0.1:8080/ (Ctrl+C stops it). The page is a folder of static
# files: any static host can serve build-web/site.
#   bash scripts/web.sh [--build-only] [--port N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_only=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --build-only) build_only=1 ;;
    --port) port=$2; shift ;;
    *) echo "usage: bash scripts/web.sh [--build-only] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
bash "$root/scripts/install-deps.sh"

out="$root/build-web"
# Debian's emscripten finds its own JavaScript modules only through NODE_PATH
# when the machine's node is not Debian's.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
bash "$root/scripts/web-sources.sh" "$out/sources"
emcmake cmake -S "$root/web" -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release -DQUORVANE_WEB_SOURCES="$out/sources" >/dev/null
cmake --build "$out/wasm" -j2

site="$out/site"
rm -rf "$site"
mkdir -p "$site/js"
cp "$root"/web/index.html "$root"/web/style.css "$root"/web/sw.js "$root"/web/manifest.webmanifest "$site/"
cp "$root"/web/js/*.js "$site/js/"
# The page's words in German, French and Spanish: the window's .ts files.
python3 "$root/scripts/web-translations.py" tables "$root/ui/translations" "$site/js/Translations.js"
# The notice of a page that cannot start, for the script that runs without them.
python3 "$root/scripts/web-translations.py" start-texts "$root/ui/translations" "$site/js/StartTexts.js"
cp "$out/wasm/quorvane.js" "$out/wasm/quorvane.wasm" "$site/"
cp "$root/data/io.github.quorvane.Quorvane.svg" "$site/icon.svg"
# The icon in the sizes the platforms ask an installed page for (Android
# and Chromium 48 to 512, iOS 180, Windows 44 to 310 by scaling these),
# rendered from the one drawing; the README's pictures of the page are its
# screenshots in the install dialog.
mkdir -p "$site/icons" "$site/screenshots"
for size in 48 72 96 128 144 152 180 192 256 384 512; do
  rsvg-convert --width=$size --height=$size --output="$site/icons/icon-$size.png" "$root/data/io.github.quorvane.Quorvane.svg"
done
cp "$root/docs/web-images.png" "$site/screenshots/wide.png"
cp "$root/docs/web-phone.png" "$site/screenshots/narrow.png"
echo "the page is in $site"

if [ "$build_only" -eq 1 ]; then
  exit 0
fi
exec python3 "$root/scripts/web-server.py" "$site" "$port"
