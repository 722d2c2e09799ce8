#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed tree of both packages, ROOT/usr as the prefix: the exact
# list of files, the desktop entry, metainfo, MIME type and icons as desktop
# tools read them, the manual pages, the bash completion, and both programs
# run from there. Nothing outside ROOT and a temporary folder is touched.
#   tests/packaging/check-tree.sh ROOT VERSION
set -euo pipefail
root=$(cd "${1:?usage: check-tree.sh ROOT VERSION}" && pwd)
version=${2:?usage: check-tree.sh ROOT VERSION}
here=$(cd "$(dirname "$0")" && pwd)
id=io.github.quorvane.Quorvane
type=application/x-quorvane-library
share=$root/usr/share
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { # check WHAT COMMAND...: runs COMMAND, failing WHAT when it fails
  local what=$1
  shift
  "$@" >"$work/out" 2>&1 || { fail "$what"; cat "$work/out" >&2; }
}

# The installed files, no more and no fewer.
icon_sizes=(16 24 32 48 64 128 256 512)
expected=(
  usr/bin/quorvane
  usr/bin/quorvane-cli
  usr/share/applications/$id.desktop
  usr/share/bash-completion/completions/quorvane-cli
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/quorvane-cli.1.gz
  usr/share/man/man1/quorvane.1.gz
  usr/share/man/de/man1/quorvane.1.gz
  usr/share/man/es/man1/quorvane.1.gz
  usr/share/man/fr/man1/quorvane.1.gz
  usr/share/metainfo/$id.metainfo.xml
  usr/share/mime/packages/$id.xml
)
for size in "${icon_sizes[@]}"; do expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png"); done
for package in quorvane quorvane-cli; do
  for doc in copyright changelog.gz README.md.gz; do expected+=("usr/share/doc/$package/$doc"); done
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
  fail "the installed files differ from the list above (< expected, > installed)"

# Each PNG has the size its folder names, rendered from the one SVG.
for size in "${icon_sizes[@]}"; do
  png=$share/icons/hicolor/${size}x$size/apps/$id.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png is not a $size x $size PNG: $(file -b "$png")"
done

check "desktop-file-validate" desktop-file-validate "$share/applications/$id.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
check "the MIME XML is well-formed" xmllint --noout "$share/mime/packages/$id.xml"

# Both manual pages render without a warning, and name the version.
for page in quorvane quorvane-cli; do
  if ! MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1.gz" >"$work/$page.txt" 2>"$work/warnings" ||
     [ -s "$work/warnings" ]; then
    fail "man $page renders with warnings"
    cat "$work/warnings" >&2
  fi
  grep -q "Quorvane $version" "$work/$page.txt" || fail "man $page does not name version $version"
done
# The window's translated manual pages too, each in its language: what man
# shows with LANG set to it.
for language in de fr es; do
  if ! LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/$language/man1/quorvane.1.gz" >"$work/quorvane.$language.txt" \
       2>"$work/warnings" || [ -s "$work/warnings" ]; then
    fail "man quorvane in $language renders with warnings"
    cat "$work/warnings" >&2
  fi
  grep -q "Quorvane $version" "$work/quorvane.$language.txt" || fail "man quorvane in $language does not name version $version"
done
for title in "Commandes de l'utilisateur" "Benutzerbefehle" "Órdenes del usuario"; do
  grep -qF "$title" "$work"/quorvane.??.txt || fail "no translated manual page is titled $title"
done
# The desktop entry and the metainfo speak the three languages.
for language in de fr es; do
  grep -q "^Comment\[$language\]=" "$share/applications/$id.desktop" || fail "the desktop entry has no Comment[$language]"
  grep -q "<summary xml:lang=\"$language\">" "$share/metainfo/$id.metainfo.xml" || fail "the metainfo has no summary in $language"
done
# The manual describes every command the program lists, with the options of
# its usage line.
cli=$root/usr/bin/quorvane-cli
for command in $("$cli" --help | sed -n '/^commands:/,$p' | awk 'NR > 1 { print $1 }'); do
  grep -Eq "^ {7}$command( |$)" "$work/quorvane-cli.txt" || fail "man quorvane-cli has no entry for $command"
  for option in $("$cli" "$command" --help | head -n 1 | grep -oE -- '--?[a-z][a-z-]*'); do
    grep -qF -- "$option" "$work/quorvane-cli.txt" || fail "man quorvane-cli does not name $command's option $option"
  done
done

# Each package's documents: the copyright in Debian's machine-readable
# format, a changelog dpkg reads whose newest entry is this version, the README.
for package in quorvane quorvane-cli; do
  doc=$root/usr/share/doc/$package
  head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$doc/copyright is not in the machine-readable format"
  grep -q '^License: GPL-3+$' "$doc/copyright" || fail "$doc/copyright does not give the licence GPL-3+"
  zcat "$doc/changelog.gz" >"$work/changelog"
  got=$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>"$work/warnings") || true
  [ "$got" = "$version" ] || fail "$doc/changelog.gz: the newest entry is '$got', not $version"
  [ ! -s "$work/warnings" ] || { fail "dpkg-parsechangelog warns about $doc/changelog.gz"; cat "$work/warnings" >&2; }
  # Read whole before grep: grep -q would stop zcat early, and pipefail then counts its SIGPIPE.
  zcat "$doc/README.md.gz" >"$work/readme"
  grep -q '^# Quorvane$' "$work/readme" || fail "$doc/README.md.gz is not the README"
done

check "the bash completion parses" bash -n "$share/bash-completion/completions/quorvane-cli"

# Both programs run from the tree, with no display, and print the version.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/quorvane" --version)" = "quorvane $version" ] ||
  fail "quorvane --version does not print 'quorvane $version'"
[ "$("$root/usr/bin/quorvane-cli" --version)" = "quorvane-cli $version" ] ||
  fail "quorvane-cli --version does not print 'quorvane-cli $version'"
check "quorvane-cli make-sample" "$root/usr/bin/quorvane-cli" make-sample --variant 15 "$work/sample.dfu"
check "quorvane-cli verify" "$root/usr/bin/quorvane-cli" verify "$work/sample.dfu"
grep -q "^checksum ok 0x" "$work/out" || fail "verify said: $(cat "$work/out")"

# The desktop's view: with the tree's data folder as XDG_DATA_HOME (after the
# two databases are built into it, as the packages' triggers do), a ".dfu"
# file is our type, our entry opens it, and the same bytes under another name
# are not claimed. Both ways xdg-mime asks: a desktop without its own tools
# (File::MimeInfo) and GNOME (gio).
check "update-mime-database" update-mime-database "$share/mime"
check "update-desktop-database" update-desktop-database "$share/applications"
cp "$work/sample.dfu" "$work/other.bin"
mkdir -p "$work/home" "$work/config" "$work/system-data"
xdg() { # xdg DESKTOP ARGS...: xdg-mime as run in that desktop ("" for none)
  local desktop=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
    -u GNOME_DESKTOP_SESSION_ID HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$share" \
    XDG_DATA_DIRS="$work/system-data" ${desktop:+XDG_CURRENT_DESKTOP=$desktop} xdg-mime "$@"
}
for desktop in "" GNOME; do
  got=$(xdg "$desktop" query filetype "$work/sample.dfu") || true
  [ "$got" = "$type" ] || fail "${desktop:-no desktop}: xdg-mime query filetype sample.dfu gives '$got', not $type"
  got=$(xdg "$desktop" query filetype "$work/other.bin") || true
  [ "$got" != "$type" ] || fail "${desktop:-no desktop}: a library not named .dfu is taken for $type"
  got=$(xdg "$desktop" query default "$type") || true
  [ "$got" = "$id.desktop" ] || fail "${desktop:-no desktop}: xdg-mime query default $type gives '$got', not $id.desktop"
done

# The completion, driven as bash drives it.
check "the completion completes" bash "$here/completion-test.sh" "$share/bash-completion/completions/quorvane-cli" \
  "$root/usr/bin" "$work/sample.dfu"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed on the tree in $root" >&2
  exit 1
fi
echo "all checks passed on the tree in $root"
